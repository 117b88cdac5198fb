// SPDX-License-Identifier: GPL-3.0-or-later
#include "pin/OnTopOffer.h"

#include "pin/KeepOnTop.h"
#include "pin/OnTop.h"
#include "ui/UiTexts.h"

#include <QGuiApplication>
#include <QToolTip>

namespace quorvane {

bool keepingOnTopOffered(const QString &platformName)
{
    // Any platform name beginning with "wayland" counts, "wayland-egl" as well as "wayland"; every
    // other platform is offered keeping on top.
    return !platformName.startsWith(QLatin1String("wayland"));
}

bool keepingOnTopOffered()
{
    return keepingOnTopOffered(QGuiApplication::platformName());
}

QString onTopNotOfferedNote()
{
    return OnTopNotOfferedNote();
}

void fitPinToDesktop(OnTop *pin)
{
    // Each call appends the note once more, after a line break.
    if (!keepingOnTopOffered())
        pin->setToolTip(pin->toolTip() + u'\n' + onTopNotOfferedNote());
}

void answerPinClick(OnTop *pin, QWidget *window)
{
    if (keepingOnTopOffered()) {
        toggleOnTop(pin, window);
        return;
    }
    // Below the pin's corner, where the pointer leaves it readable.
    QToolTip::showText(pin->mapToGlobal(QPoint(0, pin->height())), onTopNotOfferedNote(), pin);
}

} // namespace quorvane
