// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/core/SelectionList.h"

namespace quorvane {

// The arrows step through the entries in exactly this order, so moving or inserting an entry
// changes what its neighbours step to, and the 47 in the type must match the count.
const std::array<const char *, 47> SelectionList = {
    "0-0", "1-1",  "2-2",  "3-3",  "1-0",  "2-0",  "2-1",  "3-0",  "3-1",  "3-2",  "4-0",  "4-1",
    "4-2", "4-3",  "5-0",  "5-1",  "5-2",  "5-3",  "5-4",  "0-1",  "0-2",  "1-2",  "0-3",  "1-3",
    "2-3", "0-4",  "1-4",  "2-4",  "3-4",  "0-5",  "1-5",  "2-5",  "3-5",  "4-5",  "1",    "X",
    "2",   "o0,5", "u0,5", "o1,5", "u1,5", "o2,5", "u2,5", "o3,5", "u3,5", "o4,5", "u4,5",
};

namespace {
// Compares whole texts exactly, so a label with other spacing or case counts as not listed and
// gives -1.
int positionOf(const QString &label)
{
    for (int k = 0; k < int(SelectionList.size()); ++k) {
        if (label == QLatin1String(SelectionList[k]))
            return k;
    }
    return -1;
}

QString step(const QString &label, int direction)
{
    const int k = positionOf(label);
    // An unlisted label becomes the empty text rather than staying as it was.
    if (k < 0)
        return QString();
    const int next = k + direction;
    // For example, "0-0" sits at index 0, so stepping back gives next = -1 and the same label
    // returns.
    if (next < 0 || next >= int(SelectionList.size()))
        return label; // no wrapping at either end
    return QLatin1String(SelectionList[next]);
}
} // namespace

QString selectionStepBack(const QString &label)
{
    return step(label, -1);
}
QString selectionStepForward(const QString &label)
{
    return step(label, +1);
}

} // namespace quorvane
