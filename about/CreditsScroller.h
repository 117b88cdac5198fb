// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "about/CreditsScrollerState.h"

#include <QList>
#include <QString>

class QPainter;
class QWidget;

namespace quorvane {

class PicturePanel;

// The credits scroller's routines. They keep their state in the program-level
// variables of CreditsScrollerState and work on whichever panel they are given.

// Alignment codes of DrawLine and the routines above it; any other code is
// drawn flush left.
enum ScrollAlignment : int { AlignLeftCode = 1, AlignCentreCode = 2, AlignRightCode = 3 };

// Replaces ScrollLines and ScrollLastLine by the lines of `text`. A line
// counts only when CR LF follows it: text after the last CR LF is dropped,
// and a text without any CR LF gives one empty line.
void SetScrollText(const QString &text);

// Keeps the panel's picture, cut to `rect`, as the background of every frame.
// Does nothing while the panel is not visible.
void CaptureBackground(const PicturePanel *panel, const PixelRect &rect);
void ReleaseBackground();

// Draws one frame at ScrollPos, then moves ScrollPos up by `step` twips, or
// back to the panel's bottom edge once the whole text is above the top edge.
void ScrollStep(PicturePanel *panel, const PixelRect &rect, qint16 step, int alignment);

// Moves ScrollPos as `steps` calls of ScrollStep would, wraps included, but
// draws nothing: the steps that fell due while nothing was shown.
void ScrollAdvance(const PicturePanel *panel, qint64 steps, qint16 step);

// Composes one frame with the top of line 0 at `y` pixels (the background,
// then the lines that reach into the panel) and puts it on the panel in one
// piece. Returns the indices of the lines drawn; composes nothing and returns
// none while the panel is not visible.
QList<int> DrawFrame(PicturePanel *panel, const PixelRect &rect, qint32 y, int alignment);

// Draws one line of text into `dc` across `width` pixels with its top at `y`,
// in the panel's font and text colour, transparently over what is there. The
// line's glyphs are drawn once into pictures (ScrollLinePictures) that every
// later call only blends, with the pixels that drawing the text gives.
// Returns whether anything was drawn (not for an empty text or a hidden panel).
bool DrawLine(const PicturePanel *panel, const QString &text, QPainter &dc, int alignment, int width, qint32 y);

// Twips per pixel of the screen the widget is on (15 at 96 dots per inch).
double TwipsPerPixelX(const QWidget *widget);
double TwipsPerPixelY(const QWidget *widget);
// The height of one line of text in the panel's font, in twips.
double LineHeightTwips(const PicturePanel *panel);
// The panel's inner size in twips.
double InnerWidthTwips(const PicturePanel *panel);
double InnerHeightTwips(const PicturePanel *panel);
// Nearest integer, ties to even.
qint32 RoundToInt(double value);

} // namespace quorvane
