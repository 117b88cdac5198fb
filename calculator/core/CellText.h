// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

namespace quorvane {

// The most characters a cell holds, however they arrive (typed, pasted, read
// from the saved grid); it is also a line edit's own default. The saved
// grid's line limit follows from it, as Windows-1253 stores one byte per
// character.
inline constexpr qsizetype CellCharacterLimit = 32767;

// A cell is one line: the place of the first CR or LF in text[from, to), or
// -1 when there is none.
qsizetype firstLineBreak(QStringView text, qsizetype from, qsizetype to);

// What a cell keeps of `text`: the part before its first line break, cut at
// CellCharacterLimit characters (never inside a surrogate pair).
QString cellText(const QString &text);

// Where to cut `text` so that at most `room` characters are kept from it,
// without splitting a surrogate pair.
qsizetype cutPosition(QStringView text, qsizetype room);

} // namespace quorvane
