// SPDX-License-Identifier: GPL-3.0-or-later
#include "about/CreditsScrollerState.h"

namespace quorvane {

// Starts with one empty entry, as SetScrollText does, so ScrollLines[0] exists while
// ScrollLastLine is 0.
QStringList ScrollLines{QString()};
qint16 ScrollLastLine = 0;
qint32 ScrollPos = 0;
// While false, the next ScrollStep or ScrollAdvance first puts ScrollPos at the panel's inner
// height, its bottom edge.
bool ScrollPosSet = false;
QImage ScrollBackground;
QHash<QString, QList<ScrollLinePicture>> ScrollLinePictures;
ScrollLineLook ScrollLinesLook;
QImage ScrollFrame;

void ResetScrollState()
{
    ScrollLines = QStringList{QString()};
    ScrollLastLine = 0;
    ScrollPos = 0;
    ScrollPosSet = false;
    ScrollBackground = QImage();
    ScrollLinePictures.clear();
    ScrollLinesLook = ScrollLineLook();
    ScrollFrame = QImage();
}

} // namespace quorvane
