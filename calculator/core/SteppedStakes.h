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

// "Alternative", "Dutch" and "Tolvan" with stakes in whole steps of `step`
// (above 0); each expects the input check to have passed.
PressOutcome steppedAlternative(CalculatorGrid &grid, const Exact &step);
PressOutcome steppedDutch(CalculatorGrid &grid, const Exact &step);
PressOutcome steppedFixedReturns(CalculatorGrid &grid, const Exact &step);

} // namespace quorvane
