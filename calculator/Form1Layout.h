#pragma once

#include <QRect>
#include <QSize>

namespace quorvane {

// The window is laid out in twips, 1/1440 inch: 15 twips make one pixel at
// 96 dots per inch. Qt's device-independent pixels are 96-dpi pixels, so on
// denser screens Qt scales the result.
constexpr int twipsToPixels(int twips)
{
    return twips >= 0 ? (twips + 7) / 15 : -((-twips + 7) / 15);
}

struct TwipRect {
    int left;
    int top;
    int width;
    int height;
};

constexpr QRect twipsToPixels(TwipRect r)
{
    return QRect(twipsToPixels(r.left), twipsToPixels(r.top), twipsToPixels(r.width), twipsToPixels(r.height));
}

// The main window's outer size, frame included, held by its resize rule.
inline constexpr int Form1OuterWidthTwips = 7950;
inline constexpr int Form1OuterHeightTwips = 4800;
constexpr QSize form1OuterSize()
{
    return QSize(twipsToPixels(Form1OuterWidthTwips), twipsToPixels(Form1OuterHeightTwips));
}

// The client area as laid out: what a classic frame leaves of the outer size,
// and so the size the window asks for before its frame is known.
inline constexpr int Form1ClientWidthTwips = 7830;
inline constexpr int Form1ClientHeightTwips = 4290;

} // namespace quorvane
