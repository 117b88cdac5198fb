// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The saved grid's file format: "xKelt9.txt", 59 lines ending in CR LF, in
// Windows-1253; its codec, its lines, and reading and writing it on any
// device. Where the file lies is FilePlaces.h; reading it from disk, moving
// it aside and saving it in one step is SavedGrid.h.

#include "calculator/core/CalculatorGrid.h"
#include "calculator/core/CellText.h"
#include "calculator/core/FileProblem.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <iterator>
#include <optional>

class QIODevice;

namespace quorvane {

// The layout, written once for writing and reading: the header, then the
// lines of RowLines for each row from 0 to 7, then TailLines.
enum class SavedLine { Odds, WantedReturn, Commission, Stake, Profit, Label, Tick, RequiredCapital, Capital };
inline constexpr SavedLine RowLines[]
    = {SavedLine::Odds,   SavedLine::WantedReturn, SavedLine::Commission, SavedLine::Stake,
       SavedLine::Profit, SavedLine::Label,        SavedLine::Tick};
inline constexpr SavedLine TailLines[] = {SavedLine::RequiredCapital, SavedLine::Capital};
inline constexpr int StateFileLineCount = 1 + RowCount * int(std::size(RowLines)) + int(std::size(TailLines));

// How much reading takes at most: what the program writes at most, 59 lines
// of at most one cell each, a byte per character, with their CR LF. A larger
// file, or a longer line among the 59, counts as damaged: nothing of it is
// restored.
struct StateFileLimits {
    qint64 fileBytes = StateFileLineCount * (CellCharacterLimit + 2);
    qint64 lineBytes = CellCharacterLimit; // without the line end
};

// What reading gave: the grid, and, when the file exists but was refused as a
// whole (over the limits, unreadable, a link not followed), why. A missing
// file, or a short one, is no refusal.
struct StateFileReading {
    CalculatorGrid grid;
    std::optional<FileReason> refusal;
};

// Restores what `source` holds over `grid` (at most 59 lines are read from
// it); anything not read keeps its value. A short or damaged file restores
// less, one over the limits nothing at all.
StateFileReading readStateFromChecked(QIODevice &source, const CalculatorGrid &grid,
                                      const StateFileLimits &limits = {});
// The complete file contents for `grid`. Every cell is written as cellText()
// keeps it, so the reader restores the file.
QByteArray encodeStateFile(const CalculatorGrid &grid);

// Text <-> Windows-1253 bytes. A character the code page cannot hold becomes
// "?"; every byte decodes to some character.
QByteArray toWindows1253(const QString &text);
QString fromWindows1253(QByteArrayView bytes);

// One line with its line end, but at most `maxBytes` bytes of it; read in
// pieces, so memory follows what the file holds, not the bound. For every
// file the program keeps.
QByteArray readLineUpTo(QIODevice &source, qint64 maxBytes);

} // namespace quorvane
