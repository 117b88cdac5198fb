// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/placement/NoMinimise.h"

#include "calculator/placement/X11Window.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace quorvane {

namespace {

class MinimiseWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = qobject_cast<QWidget *>(watched);
        if (!window)
            return false;
        if (event->type() == QEvent::Show) {
            chooseWindowType(window);
            if (window->isMinimized())
                window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        }
        if (event->type() == QEvent::WindowStateChange && window->isMinimized()) {
            // After the state change has run its course. The window keeps
            // its minimised state until it is shown again: leaving it earlier
            // would map the window at once.
            QTimer::singleShot(0, window, [window] { window->close(); });
        }
        return false;
    }

private:
    // Before the native window is mapped (Qt sends the show event first),
    // when the window manager reads the type.
    static void chooseWindowType(QWidget *window)
    {
        if (!window->internalWinId() || x11::windowManagerName() != QLatin1String("Openbox"))
            return;
        x11::setAtoms(x11::Window(window->internalWinId()), x11::atom("_NET_WM_WINDOW_TYPE"),
                      {x11::atom("_NET_WM_WINDOW_TYPE_TOOLBAR"), x11::atom("_NET_WM_WINDOW_TYPE_NORMAL")});
    }
};

} // namespace

void offerNoMinimise(QWidget *window)
{
    if (window)
        window->installEventFilter(new MinimiseWatcher(window));
}

} // namespace quorvane
