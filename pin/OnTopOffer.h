// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace quorvane {

class OnTop;

// Whether the desktop lets a program keep its window on top. Wayland gives
// programs no say over the stacking of windows, so on Qt's Wayland platform
// the pin cannot keep anything on top.
bool keepingOnTopOffered(const QString &platformName);
bool keepingOnTopOffered();

// The short note that says so.
QString onTopNotOfferedNote();

// Where keeping on top is not offered, the pin's tooltip says so, after its
// own text.
void fitPinToDesktop(OnTop *pin);

// The host's answer to a click on the pin: where keeping on top is offered,
// the pin turns and the window's stacking follows (toggleOnTop); elsewhere
// the pin stays and the note shows at the pin, as a tooltip.
void answerPinClick(OnTop *pin, QWidget *window);

} // namespace quorvane
