// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The calculations with a stake step: every stake a whole number of steps.
// Only the core sees this header.

#include "calculator/core/Calculations.h"
#include "calculator/core/NumberRules.h"
#include "calculator/core/StakeStep.h"

#include <vector>

namespace quorvane {

// The step's amount; nothing for as typed.
std::optional<Exact> stepAmount(const StakeStep &step);

// How many steps each row stakes when `steps` steps are shared over rows
// whose return per step is `perStep[i]` (each above 0): the lowest return is
// as high as any sharing reaches, each row takes the fewest steps that reach
// it, and every step left over goes, one at a time, to the row whose return
// is then lowest (ties: the lower row). All steps are used unless there is
// no row.
std::vector<mpz_class> shareSteps(const std::vector<Exact> &perStep, const mpz_class &steps);

// The steps a row may take: at least `least`, at most `most` (nothing: no
// maximum).
struct StepBounds {
    mpz_class least = 0;
    std::optional<mpz_class> most;
};

// shareSteps within bounds (the least of every row together at most
// `steps`): each row takes the fewest steps that reach the level, but never
// fewer than its least nor more than its most; the level is the highest that
// the steps cover that way, and the steps left over go one at a time to the
// row below its most whose return is then lowest (ties: the lower row).
// Steps stay unused only when every row holds its most.
std::vector<mpz_class> shareStepsWithin(const std::vector<Exact> &perStep, const std::vector<StepBounds> &bounds,
                                        const mpz_class &steps);

// "Alternative", "Dutch" and "Tolvan" with stakes in whole steps of `step`
// (above 0); each expects the input check to have passed.
PressOutcome steppedAlternative(CalculatorGrid &grid, const Exact &step);
PressOutcome steppedDutch(CalculatorGrid &grid, const Exact &step);
PressOutcome steppedFixedReturns(CalculatorGrid &grid, const Exact &step);

} // namespace quorvane
