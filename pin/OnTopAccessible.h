// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quorvane {

class OnTop;

// Lets screen readers see the pin as what it is, a check box: checked while
// Display is on, its state change told at every redraw, and toggled through
// the reader as by a click (the host turns it). Installs the accessibility
// factory once and follows `pin` from now on.
void makePinAccessible(OnTop *pin);

} // namespace quorvane
