// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a bookmaker imposes on a row's stake: a minimum and a maximum, and a
// stake already placed that the calculation keeps. Texts as typed, with the
// user's decimal separator; an empty text is no limit. Only "Dutch" and
// "Tolvan" take them; with none given they calculate exactly as without.

#include "calculator/core/Calculations.h"
#include "calculator/core/CalculatorGrid.h"

#include <QString>
#include <array>
#include <vector>

namespace quorvane {

struct StakeLimits {
    std::array<QString, RowCount> minimum;
    std::array<QString, RowCount> maximum;
    std::array<QString, RowCount> locked;
    // Whether any row has a limit or a locked stake.
    bool any() const;
    bool operator==(const StakeLimits &) const = default;
};

// Why the limits leave no stakes to write.
enum class StakeLimitProblem {
    None,
    NotANumber,           // a limit that is no number, or below 0 (`rows`: its row; `field`)
    MinimumAboveMaximum,  // no whole step between a row's minimum and maximum
    MinimumsAboveCapital, // the minimums of the rows to share exceed what is left of the capital
    LockedAboveCapital,   // the locked stakes exceed the capital
    ReturnAboveMaximum,   // "Tolvan": a fixed row's wanted return needs more than its maximum
};
enum class StakeLimitField { None, Minimum, Maximum, Locked };

// What a press with limits ends with: the press's own outcome, or a problem
// with the rows it is about and by how much they miss (a cell text: the
// amount over the maximum, over the capital, or short of the minimums).
struct LimitedPressResult {
    PressResult press;
    StakeLimitProblem problem = StakeLimitProblem::None;
    StakeLimitField field = StakeLimitField::None;
    std::vector<int> rows;
    QString amount;
};

// "Dutch" and "Tolvan" with limits: each locked row keeps its stake as
// typed, every other stake stays within its row's minimum and maximum
// (whole steps of the step, the cent when the step is as typed), and the rest
// of the capital is shared by the stepped rules over the rows without a lock
// (in "Tolvan", those without a tick). Without any limit: the presses of
// Calculations.h. On a problem the outputs are cleared.
LimitedPressResult pressDutch(CalculatorGrid &grid, const StakeStep &step, const StakeLimits &limits);
LimitedPressResult pressFixedReturns(CalculatorGrid &grid, const StakeStep &step, const StakeLimits &limits);

} // namespace quorvane
