// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace quorvane {

// Keeps a top-level window above others under an X11 window manager by the
// window manager's own state, _NET_WM_STATE_ABOVE, without touching Qt's
// stays-on-top flag: Qt's X11 platform gives a window whose flag changed a
// new native window at its next showing, and the window manager forgets
// whatever it kept for the old one. The state is asked for at once while the
// window is shown, and written into the window again before each showing.
//
// Returns false, doing nothing, where the program does not run on X11.
bool keepAboveOnX11(QWidget *topLevel, bool above);

} // namespace quorvane
