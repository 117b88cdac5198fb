// SPDX-License-Identifier: GPL-3.0-or-later
#include "pin/TransparentCopy.h"

namespace quorvane {

void transparentCopy(QImage &destination, QPoint at, const QImage &source, const QRect &from, QRgb transparent)
{
    const QRect readable = from.intersected(source.rect());
    const QRgb key = transparent & RGB_MASK;
    for (int y = readable.top(); y <= readable.bottom(); ++y) {
        for (int x = readable.left(); x <= readable.right(); ++x) {
            // Offsets count from the corner of from, not the clipped corner, so clipping by the
            // source never shifts where a pixel lands.
            const QPoint target = at + QPoint(x - from.left(), y - from.top());
            if (!destination.rect().contains(target))
                continue;
            const QRgb pixel = source.pixel(x, y);
            // Alpha is ignored on both sides: a pixel is left out when its RGB equals the key, and
            // otherwise written fully opaque.
            if ((pixel & RGB_MASK) != key)
                destination.setPixel(target, pixel | ~RGB_MASK);
        }
    }
}

} // namespace quorvane
