// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QSize>

#include <cmath>

namespace quorvane {

// The windows are laid out in twips, 1/1440 inch: 15 twips make one pixel at
// 96 dots per inch. Qt's device-independent pixels are 96-dpi pixels, so on
// denser screens Qt scales the result.
inline constexpr int TwipsPerInch = 1440;
inline constexpr int StandardDotsPerInch = 96;
inline constexpr int TwipsPerPixel = TwipsPerInch / StandardDotsPerInch;

// Twips per pixel at a screen's own dots per inch, for what follows the
// screen's density as the text in it does (the About window). A screen that
// tells no density (none, or not yet) counts as a standard one.
constexpr double twipsPerPixelAt(double dotsPerInch)
{
    return TwipsPerInch / (dotsPerInch > 0.0 ? dotsPerInch : double(StandardDotsPerInch));
}

// The nearest whole pixel; a layout in twips has no halves at 15 twips each.
constexpr int twipsToPixels(int twips)
{
    constexpr int half = TwipsPerPixel / 2;
    return twips >= 0 ? (twips + half) / TwipsPerPixel : -((-twips + half) / TwipsPerPixel);
}

struct TwipSize {
    int width;
    int height;
};

struct TwipRect {
    int left;
    int top;
    int width;
    int height;
};

constexpr QSize twipsToPixels(TwipSize s)
{
    return QSize(twipsToPixels(s.width), twipsToPixels(s.height));
}

constexpr QRect twipsToPixels(TwipRect r)
{
    return QRect(twipsToPixels(r.left), twipsToPixels(r.top), twipsToPixels(r.width), twipsToPixels(r.height));
}

// At a screen's own twips per pixel, for what follows the screen's dots per
// inch as the text in it does (the About window): the nearest whole pixel,
// ties to even.
inline QSize twipsToPixels(TwipSize s, double twipsPerPixelX, double twipsPerPixelY)
{
    return QSize(int(std::lrint(s.width / twipsPerPixelX)), int(std::lrint(s.height / twipsPerPixelY)));
}

} // namespace quorvane
