// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculator/core/CalculatorGrid.h"
#include "calculator/core/StakeStep.h"

namespace quorvane {

// What a press of a calculation button ends with, and so which message the
// window shows afterwards.
enum class PressOutcome {
    Done,        // results written (or a silent stop): no message
    InputErrorA, // " ΛΑΘΟΣ" with prompt A ("Alternative")
    InputErrorB, // " ΛΑΘΟΣ" with prompt B ("Dutch", "Tolvan")
    NoResult,    // " ΛΑΘΟΣ" with the no-result prompt ("Tolvan")
};

enum class CheckMode { Alternative, Dutch, FixedRows };

// What the input check found: passed, or the first cell the user must mend.
struct CheckResult {
    bool passed = false;
    InputCell faultyCell;
};

// What a press ends with; after an input error, the cell to mend first.
struct PressResult {
    PressOutcome outcome = PressOutcome::Done;
    InputCell faultyCell;
};

// Empties stakes, profits (white again), capitalCell and requiredCapitalCell.
void clearGrid(CalculatorGrid &grid);
// The input check. Writes "0" into empty commissions of the filled rows it
// visits. Refuses an empty, non-numeric or negative capital (Dutch, fixed
// rows), a non-numeric or negative odds, wanted return or commission in a
// filled row, no filled row at all, and effective odds of 0 or below in a
// filled row, before anything is calculated.
CheckResult checkInput(CalculatorGrid &grid, CheckMode mode);

// The calculation methods; each expects the input check to have passed.
PressOutcome alternativeStakes(CalculatorGrid &grid); // "Alternative": the stake that pays each wanted return
PressOutcome dutchStakes(CalculatorGrid &grid);       // "Dutch": the capital shared for about equal returns
PressOutcome fixedReturnStakes(CalculatorGrid &grid); // "Tolvan": fixed rows first, the rest as Dutch

// The presses of "Alternative" (alternativeButton), "Dutch" (dutchButton) and "Tolvan"
// (fixedReturnsButton): entry sequence, input check, calculation.
PressResult pressAlternative(CalculatorGrid &grid);
PressResult pressDutch(CalculatorGrid &grid);
PressResult pressFixedReturns(CalculatorGrid &grid);
// The same with a stake step: as typed runs the presses above; any other
// step makes every stake a whole number of steps.
PressResult pressAlternative(CalculatorGrid &grid, const StakeStep &step);
PressResult pressDutch(CalculatorGrid &grid, const StakeStep &step);
PressResult pressFixedReturns(CalculatorGrid &grid, const StakeStep &step);

// The confirmed "Clear" (clearButton): inputs and outputs emptied, labels and
// ticks kept.
void clearAll(CalculatorGrid &grid);

} // namespace quorvane
