// SPDX-License-Identifier: GPL-3.0-or-later
#include "pin/X11KeepAbove.h"

#include "calculator/placement/X11Window.h"

#include <QEvent>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace quorvane {

namespace {

// The wanted state, kept on the window itself.
constexpr const char *KeptAboveProperty = "quorvaneKeptAbove";

// On a window that is not shown the state is the window's own property, which
// the window manager reads when the window is shown.
void writeStateProperty(x11::Window window, bool above)
{
    const x11::Atom state = x11::atom("_NET_WM_STATE");
    const x11::Atom aboveAtom = x11::atom("_NET_WM_STATE_ABOVE");
    std::vector<x11::Atom> states = x11::atomsOf(window, state);
    std::erase(states, aboveAtom);
    if (above)
        states.push_back(aboveAtom);
    x11::setAtoms(window, state, states);
}

// Writes the state into a window that is about to be shown: Qt sends the show
// event before it maps the native window.
class ShowWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = qobject_cast<QWidget *>(watched);
        if (event->type() == QEvent::Show && window && window->internalWinId())
            writeStateProperty(x11::Window(window->internalWinId()), window->property(KeptAboveProperty).toBool());
        return false;
    }
};

} // namespace

bool keepAboveOnX11(QWidget *topLevel, bool above)
{
    if (!topLevel || !x11::available())
        return false;
    if (topLevel->property(KeptAboveProperty).isNull())
        topLevel->installEventFilter(new ShowWatcher(topLevel));
    topLevel->setProperty(KeptAboveProperty, above);
    // Qt's record of the flag follows, without reaching the native window.
    Qt::WindowFlags flags = topLevel->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, above);
    topLevel->overrideWindowFlags(flags);
    if (const WId id = topLevel->internalWinId()) {
        if (topLevel->isVisible()) {
            // The window manager owns the state of a shown window: asked to
            // add (1) or remove (0) it, as an application (1).
            x11::askWindowManager(x11::Window(id), x11::atom("_NET_WM_STATE"),
                                  {above ? 1u : 0u, x11::atom("_NET_WM_STATE_ABOVE"), 0, 1, 0});
        } else {
            writeStateProperty(x11::Window(id), above);
        }
    }
    return true;
}

} // namespace quorvane
