// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

namespace quorvane {

// The margins of the frame that the window manager draws around the top-level
// `window`, as far as Qt knows them now: none before the window manager has
// told them, as before the window is first shown, and often for a while
// after it is shown again.
QMargins frameMarginsOf(const QWidget *window);

// Puts the top-level `window`'s client area at `client` on the screen. The
// place goes to the window system as the client area's, so it does not hang
// on what Qt knows of the frame at that moment; and the native window is told
// that its place is the program's, not the window manager's to choose, even
// where the geometry does not change.
void placeClientArea(QWidget *window, const QRect &client);

// Puts the top-level `window`'s frame at `outer`, `frame` being the margins of
// that frame: by its client area where the frame is known, else by the
// frame's corner alone, which Qt places once the window manager tells it.
// Where the screen's pixels are not the program's and the window's outer size
// is held (HeldOuterSize), the client area goes where the frame in the
// screen's pixels puts the frame's corner at `outer`'s, or a screen pixel
// before it where no place of the program's pixels does, unless that leaves
// the screen's available area.
void placeFrame(QWidget *window, const QRect &outer, QMargins frame);

} // namespace quorvane
