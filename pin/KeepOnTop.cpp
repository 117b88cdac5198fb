// SPDX-License-Identifier: GPL-3.0-or-later
#include "pin/KeepOnTop.h"

#include "pin/OnTop.h"
#include "pin/X11KeepAbove.h"

#include <QWidget>
#include <QWindow>

namespace quorvane {

void setKeptOnTop(QWidget *window, bool onTop)
{
    if (!window)
        return;
    QWidget *topLevel = window->window();
    if (keepAboveOnX11(topLevel, onTop))
        return;
    Qt::WindowFlags flags = topLevel->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
    if (QWindow *handle = topLevel->windowHandle()) {
        // QWidget::setWindowFlags would recreate and hide a shown window;
        // the QWindow changes the flag in place.
        handle->setFlags(flags);
        topLevel->overrideWindowFlags(flags);
    } else {
        topLevel->setWindowFlags(flags);
    }
}

void toggleOnTop(OnTop *pin, QWidget *window)
{
    if (!pin)
        return;
    pin->setDisplay(!pin->Display());
    // The pin is the only record of the state: read it back each time.
    if (pin->Display())
        setKeptOnTop(window, true);
    if (!pin->Display())
        setKeptOnTop(window, false);
}

} // namespace quorvane
