#pragma once

#include <QImage>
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
// The rectangle given to the last capture.
extern PixelRect ScrollCaptureRect;

// Puts the state back to how the program starts.
void ResetScrollState();

} // namespace quorvane
