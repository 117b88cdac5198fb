// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace quorvane {

class OnTop;

// Keeps the top-level window of `window` above all other windows, or lets it
// stack normally again, without hiding, moving or resizing it.
void setKeptOnTop(QWidget *window, bool onTop);

// The host's answer to a click on the pin: turns the pin over and makes the
// window's stacking follow the pin's new Display.
void toggleOnTop(OnTop *pin, QWidget *window);

} // namespace quorvane
