// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The grid as a table for the clipboard: copied out as tab-separated text, and
// a pasted block of lines and tab-separated fields spread over the input cells.

#include "calculator/core/CalculatorGrid.h"
#include "calculator/core/StakeStep.h"
#include "calculator/core/TableHeading.h"

#include <QString>
#include <vector>

namespace quorvane {

// The filled rows as tab-separated text for a spreadsheet: a heading line,
// one line per filled row (label, odds, wanted return, commission, stake,
// profit, each cell as shown, then the return the stake really pays, as the
// analysis has it, and the fixed-return tick, 1 or 0), a line with the
// required capital as shown, then the book percentage, the stake step when
// one is chosen, the capital as typed and the capital left unspent, each as
// heading and value. `headings` words them; runs of blanks inside a heading
// count as one blank; lines end with LF.
QString gridAsTable(const CalculatorGrid &grid, const TableHeadings &headings, const StakeStep &step = StakeStep{});

// Where a paste of `text` into the input cell `target` puts its pieces: one
// line per row from the target's row down to the last row, and the
// tab-separated fields of a line into the input cells to the right, in the
// order odds, wanted return, commission. Every piece replaces the whole text
// of its cell. A piece for a number cell written with the other decimal mark
// is converted (withDecimalSeparator); labels stay as they are. A paste into
// the capital, or of a single field, fills only the target, with the first
// line of the text.
//
// Into a label cell the fields of a line are label, odds, wanted return,
// commission, stake and profit, as the copied table has them; stakes and
// profits are left to the calculations. A block whose first line is the
// copied table's heading (worded by `headings`) is read as that table: the heading is skipped, and
// so is everything from the first line on that is no row of six fields (the
// required capital and the lines after it). A block pasted into an odds cell
// whose first field is not a number is read the same way, from that row's
// label on. A table with the real returns and the ticks (rows of eight
// fields) gives back the ticks of its rows and, from its closing lines, the
// capital too; one of six fields (as copied before they were added) leaves
// the ticks and the capital as they are.
struct PastePiece {
    InputCell cell;
    QString text;
};
struct PasteTick {
    int row;
    bool ticked;
};
struct PastePlan {
    std::vector<PastePiece> pieces;
    std::vector<PasteTick> ticks; // fixedReturnBoxes, from a copied table
    int linesLeftOut = 0;         // lines past the last row
    int fieldsLeftOut = 0;        // fields past the commission (past the profit, from a label)
};
// `alsoKnown`: the headings of another language whose tables are known too.
PastePlan spreadPaste(InputCell target, const QString &text, const TableHeadings &headings,
                      const TableHeadings *alsoKnown = nullptr);

} // namespace quorvane
