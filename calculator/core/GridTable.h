#pragma once

// The grid as a table for the clipboard: copied out as tab-separated text, and
// a pasted block of lines and tab-separated fields spread over the input cells.

#include "CalculatorGrid.h"
#include "StakeStep.h"

#include <QString>
#include <vector>

namespace quorvane {

// The cells that the user types into and the input check reads.
enum class InputColumn { Capital, Odds, WantedReturn, Commission };
struct InputCell {
    InputColumn column = InputColumn::Odds;
    int row = 0; // 0 for the capital
    bool operator==(const InputCell &) const = default;
};

// The filled rows as tab-separated text for a spreadsheet: a heading line,
// one line per filled row (label, odds, wanted return, commission, stake,
// profit), a line with the required capital, each cell as shown, then the
// book percentage and, when one is chosen, the stake step, each as heading
// and value. Runs of blanks inside a heading count as one blank; lines end
// with LF.
QString gridAsTable(const CalculatorGrid &grid, const StakeStep &step = StakeStep{});

// Where a paste of `text` into the input cell `target` puts its pieces: one
// line per row from the target's row down to the last row (further lines are
// dropped), and the tab-separated fields of a line into the input cells to
// the right, in the order odds, wanted return, commission (further fields are
// dropped). The first piece goes where the cursor is; the others replace the
// whole cell. A paste into the capital, or of a single field, fills only the
// target, with the first line of the text.
struct PastePiece {
    InputCell cell;
    QString text;
};
std::vector<PastePiece> spreadPaste(InputCell target, const QString &text);

} // namespace quorvane
