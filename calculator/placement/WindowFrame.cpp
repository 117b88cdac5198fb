// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/placement/WindowFrame.h"

#include <QWidget>
#include <QWindow>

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

void placeFrame(QWidget *window, const QRect &outer, QMargins frame)
{
    if (frame.isNull())
        window->move(outer.topLeft());
    else
        placeClientArea(window, outer.marginsRemoved(frame));
}

} // namespace quorvane
