// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>

namespace quorvane {

// The 47 labels that the arrows beside each selection label step through.
extern const std::array<const char *, 47> SelectionList;

// What the left arrow (leftArrows) makes of a label: the entry before it, the
// same text at the first entry, and the empty text for anything not listed.
QString selectionStepBack(const QString &label);
// What the right arrow (rightArrows) makes of a label, likewise.
QString selectionStepForward(const QString &label);

} // namespace quorvane
