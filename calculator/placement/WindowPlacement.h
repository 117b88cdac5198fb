// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace quorvane {

// Where a window's frame goes so that it lies wholly within `area` (the
// available part of a screen): where it is, if it fits there; else moved,
// along each axis, just far enough. A frame larger than the area keeps its
// top and left edges, the caption and the window's corner, inside.
QPoint cornerWithin(const QRect &frame, const QRect &area);

// A window whose contents need `contents` pixels at full size, inside a frame
// with `frame` margins, fitted into `area`: at full size where the area has
// room, else with its contents scaled down evenly until the whole frame fits.
struct FittedWindow {
    QRect outer;      // the frame's rectangle, frame included
    QSize client;     // the client area
    double scale = 1; // the contents' scale; 1 means full size
};
FittedWindow fitWindow(QPoint wantedCorner, QSize contents, QMargins frame, const QRect &area);

} // namespace quorvane
