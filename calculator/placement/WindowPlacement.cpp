// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/placement/WindowPlacement.h"

#include <algorithm>
#include <cmath>

namespace quorvane {

namespace {

// Clamps one axis, e.g. start 900, length 200 in area 0..1000 gives 800; length 1200 gives 0, not
// -200.
int within(int start, int length, int areaStart, int areaLength)
{
    // The far edge first, so that a window too large ends at the near edge.
    return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

} // namespace

QPoint cornerWithin(const QRect &frame, const QRect &area)
{
    return QPoint(within(frame.x(), frame.width(), area.x(), area.width()),
                  within(frame.y(), frame.height(), area.y(), area.height()));
}

FittedWindow fitWindow(QPoint wantedCorner, QSize contents, QMargins frame, const QRect &area)
{
    const QSize frameSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    // Room for the client area, which is negative where the frame alone outgrows the area.
    const QSize room = area.size() - frameSize;
    FittedWindow fit;
    fit.client = contents;
    if (contents.width() > room.width() || contents.height() > room.height()) {
        // The smaller ratio, so both axes fit: contents 800×600 in room 400×600 give 0.5 and a
        // client of 400×300.
        fit.scale = std::min(double(room.width()) / contents.width(), double(room.height()) / contents.height());
        // No smaller than one pixel, whatever the area.
        fit.scale = std::max(fit.scale, 1.0 / std::max(contents.width(), contents.height()));
        // Rounding could overshoot the room by a pixel; the clamp keeps each side between 1 and
        // the room.
        fit.client = QSize(std::clamp(int(std::lround(contents.width() * fit.scale)), 1, std::max(1, room.width())),
                           std::clamp(int(std::lround(contents.height() * fit.scale)), 1, std::max(1, room.height())));
    }
    const QSize outer = fit.client + frameSize;
    // The frame is fitted after scaling, so its corner moves only as far as the final size needs.
    fit.outer = QRect(cornerWithin(QRect(wantedCorner, outer), area), outer);
    return fit;
}

} // namespace quorvane
