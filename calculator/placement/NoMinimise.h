// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace quorvane {

// For a window that must not be lost while the main window is hidden (About,
// Help): the window manager offers no minimise and no maximise for it, and
// should one minimise it all the same, the window is closed instead, as by
// its close box, which brings the main window back.
//
// Most window managers (xfwm4, metacity) take the buttons away by the Motif
// hints that Qt sets for a window without them. Openbox ignores those hints
// for these two buttons and takes them away only from a few window types; a
// toolbar keeps its frame, its caption and its close box, so under openbox
// the window is shown as one.
void offerNoMinimise(QWidget *window);

} // namespace quorvane
