// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace quorvane {

// A pasted field for a cell that takes a number. Odds and amounts copied from
// pages written for other regional settings use the other decimal mark: a
// field that is a number written with the other mark ("." where the user's
// separator is ",", and the other way round), used once and alone, comes
// back written with `separator` ("2.10" -> "2,10"). Blanks around the number
// and one currency sign (€, $, £) before or after it go first (" €2.10 " ->
// "2,10", "3,40 " -> "3,40"). Everything else comes back as it is, for the
// input check to judge: two marks ("1.000,5", "2.1.0"), blanks inside,
// letters, and three digits after the mark behind a whole
// part other than 0 ("1.000"), which may just as well be a thousand written
// with a group separator and is never guessed.
QString withDecimalSeparator(const QString &field, const QString &separator);

// A cell text that is no number, but would be one of 0 or more with the other
// decimal mark in place of the user's ("2.10" under a comma): the input check
// refuses it, and the message names the user's mark.
bool holdsOtherDecimalMark(const QString &text);

} // namespace quorvane
