// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/placement/WindowFrame.h"

#include "calculator/placement/HeldOuterSize.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <cmath>

namespace quorvane {

QMargins frameMarginsOf(const QWidget *window)
{
    const QRect outer = window->frameGeometry();
    const QRect client = window->geometry();
    return QMargins(client.left() - outer.left(), client.top() - outer.top(), outer.right() - client.right(),
                    outer.bottom() - client.bottom());
}

void placeClientArea(QWidget *window, const QRect &client)
{
    window->setGeometry(client);
    // An unchanged geometry sends nothing to the window system.
    if (QWindow *native = window->windowHandle())
        native->setGeometry(client);
}

namespace {

// Where the client area starts along one axis, in the program's pixels, for a
// frame that starts at `outerStart` with a side of `side` screen pixels
// before the client area, the screen's pixels being `ratio` of the program's.
// Where no place puts the frame exactly there (an odd side at a scale of 2),
// the frame starts a screen pixel before, unless that leaves the screen's
// available area, which starts at `areaStart`; then a pixel after.
int clientStart(int outerStart, qreal side, qreal ratio, int areaStart)
{
    const qreal exact = (outerStart * ratio + side) / ratio;
    const int before = int(std::floor(exact + 1e-9));
    if (before * ratio - side >= areaStart * ratio - 1e-9)
        return before;
    return int(std::ceil(exact - 1e-9));
}

} // namespace

void placeFrame(QWidget *window, const QRect &outer, QMargins frame)
{
    if (frame.isNull()) {
        window->move(outer.topLeft());
        return;
    }
    QRect client = outer.marginsRemoved(frame);
    // Qt rounds each side of the frame to the program's pixels on its own:
    // where the window's outer size is held, the frame in the screen's pixels
    // places the client area.
    const qreal ratio = window->devicePixelRatioF();
    const auto *held = window->findChild<HeldOuterSize *>(QString(), Qt::FindDirectChildrenOnly);
    if (ratio != 1 && held && held->frame() == frame) {
        const QMarginsF device = held->frameInScreenPixels();
        const QScreen *screen = QGuiApplication::screenAt(outer.center());
        const QRect area = (screen ? screen : window->screen())->availableGeometry();
        client.moveTopLeft(QPoint(clientStart(outer.x(), device.left(), ratio, area.x()),
                                  clientStart(outer.y(), device.top(), ratio, area.y())));
    }
    placeClientArea(window, client);
}

} // namespace quorvane
