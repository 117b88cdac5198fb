// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QStringList>
#include <QtGlobal>

namespace quorvane {

// A rectangle by its edges, in pixels; right and bottom lie just outside it.
struct PixelRect {
    qint32 left = 0;
    qint32 top = 0;
    qint32 right = 0;
    qint32 bottom = 0;

    qint32 width() const { return right - left; }
    qint32 height() const { return bottom - top; }
    friend bool operator==(const PixelRect &, const PixelRect &) = default;
};

// The credits scroller's state. It belongs to the program, not to the About
// window: it lives for the whole run, also while that window is hidden.

// The lines of the current text; never empty (one empty entry at least).
extern QStringList ScrollLines;
// Index of the last entry of ScrollLines.
extern qint16 ScrollLastLine;
// Top of line 0 below the panel's top edge, in twips; meaningful only once
// ScrollPosSet is true.
extern qint32 ScrollPos;
extern bool ScrollPosSet;
// The panel's picture as captured once; null while there is none.
extern QImage ScrollBackground;

// One picture of a line of text: some of its glyphs, drawn once in the
// panel's font and text colour onto transparency (premultiplied) at the
// panel's density, placed at `at` device pixels in the line's rectangle.
struct ScrollLinePicture {
    QPoint at;
    QImage image;
};

// What the line pictures were drawn for: a change of any of these draws
// them again.
struct ScrollLineLook {
    QFont font;
    QRgb colour = 0;
    int alignment = 0;
    int width = 0;
    int height = 0;
    qreal density = 1;
    friend bool operator==(const ScrollLineLook &, const ScrollLineLook &) = default;
};

// The pictures of every line drawn so far, by its text, in the look
// ScrollLinesLook. Most lines are one picture; glyphs that overlap an earlier
// glyph go into a later picture, so that blending the pictures in order
// blends the glyphs in order, as drawing the text does.
extern QHash<QString, QList<ScrollLinePicture>> ScrollLinePictures;
extern ScrollLineLook ScrollLinesLook;
// The memory surface that frames are composed on, kept from frame to frame.
extern QImage ScrollFrame;

// Puts the state back to how the program starts.
void ResetScrollState();

} // namespace quorvane
