// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/core/StakeLimits.h"

#include "calculator/core/NumberRules.h"
#include "calculator/core/SteppedStakes.h"

namespace quorvane {

// Looks only at whether the texts are empty, over every row whether filled or not, so a text that
// is no number still sends the press through pressWithin, where readLimits reports it.
bool StakeLimits::any() const
{
    for (int i = 0; i < RowCount; ++i) {
        if (!minimum[i].isEmpty() || !maximum[i].isEmpty() || !locked[i].isEmpty())
            return true;
    }
    return false;
}

namespace {

enum class Calculation { Dutch, Tolvan };

struct RowLimits {
    std::optional<Exact> minimum;
    std::optional<Exact> maximum;
    std::optional<Exact> locked;
};

LimitedPressResult pressed(const PressResult &press)
{
    LimitedPressResult result;
    result.press = press;
    return result;
}

// The amount stays empty for NotANumber, whose callers pass 0; for every other problem it is the
// shortfall or excess written as a cell text.
LimitedPressResult problemOf(StakeLimitProblem problem, StakeLimitField field, std::vector<int> rows,
                             const Exact &amount)
{
    LimitedPressResult result;
    result.problem = problem;
    result.field = field;
    result.rows = std::move(rows);
    if (problem != StakeLimitProblem::NotANumber)
        result.amount = writeNumber(amount);
    return result;
}

// The limits of the filled rows; a text that is no number, or below 0, is
// a problem of its row.
std::optional<LimitedPressResult> readLimits(const CalculatorGrid &grid, const StakeLimits &limits,
                                             std::array<RowLimits, RowCount> &read)
{
    for (int i = 0; i < RowCount; ++i) {
        // Limits typed on an empty row are never read, so even a text that is no number there
        // raises no problem.
        if (!grid.isFilled(i))
            continue;
        const std::tuple<StakeLimitField, const QString &, std::optional<Exact> &> fields[] = {
            {StakeLimitField::Minimum, limits.minimum[i], read[i].minimum},
            {StakeLimitField::Maximum, limits.maximum[i], read[i].maximum},
            {StakeLimitField::Locked, limits.locked[i], read[i].locked},
        };
        for (const auto &[field, text, value] : fields) {
            if (text.isEmpty())
                continue;
            value = readNumber(text);
            // Zero is accepted as a limit. Reading stops at the first bad text, going row by row
            // and, within a row, minimum, maximum, locked.
            if (!value || sgn(*value) < 0)
                return problemOf(StakeLimitProblem::NotANumber, field, {i}, 0);
        }
    }
    return std::nullopt;
}

// A row's bounds in whole steps; nothing when no step lies between them.
std::optional<StepBounds> boundsOf(const RowLimits &limits, const Exact &step)
{
    // The minimum rounds up to whole steps and the maximum down. With a step of 0.5, a minimum of
    // 1.2 and a maximum of 1.4, least is 3 and most is 2, so no step fits.
    StepBounds bounds;
    if (limits.minimum)
        bounds.least = unitsIn(*limits.minimum, step, Rounding::Up);
    if (limits.maximum) {
        bounds.most = unitsIn(*limits.maximum, step, Rounding::Down);
        if (bounds.least > *bounds.most)
            return std::nullopt;
    }
    return bounds;
}

// Works in four stages: locked rows first, then in "Tolvan" the ticked rows, then the rest of the
// capital shared over the remaining rows, and finally the cells are written. Each stage skips rows
// whose stake an earlier stage set.
LimitedPressResult calculateWithin(CalculatorGrid &grid, Calculation calculation, const Exact &step,
                                   const std::array<RowLimits, RowCount> &limits)
{
    const Exact capital = readCell(grid.capitalCell);
    std::array<std::optional<Exact>, RowCount> stakes;

    // Locked rows keep their stake as typed.
    Exact lockedSum = 0;
    std::vector<int> lockedRows;
    for (int i = 0; i < RowCount; ++i) {
        // A locked stake counts only on a filled row and is kept as typed, not rounded to the
        // step.
        if (grid.isFilled(i) && limits[i].locked) {
            stakes[i] = limits[i].locked;
            lockedSum += *limits[i].locked;
            lockedRows.push_back(i);
        }
    }
    if (lockedSum > capital)
        return problemOf(StakeLimitProblem::LockedAboveCapital, StakeLimitField::Locked, lockedRows,
                         lockedSum - capital);

    // "Tolvan": fixed rows take the fewest steps that pay their wanted return,
    // at least their minimum.
    Exact fixedSum = 0;
    // "Dutch" shares over every filled row, "Tolvan" only over the free ones, since its fixed rows
    // are staked in the loop below.
    const RowSet shared = calculation == Calculation::Dutch ? RowSet::Filled : RowSet::Free;
    for (int i = 0; i < RowCount; ++i) {
        // A locked fixed row is skipped here; it keeps its locked stake, and its wanted return is
        // later overwritten with what that stake pays.
        if (calculation != Calculation::Tolvan || !grid.isFixed(i) || stakes[i])
            continue;
        const std::optional<StepBounds> bounds = boundsOf(limits[i], step);
        if (!bounds)
            return problemOf(StakeLimitProblem::MinimumAboveMaximum, StakeLimitField::Minimum, {i},
                             roundTo(*limits[i].minimum, step, Rounding::Up) - *limits[i].maximum);
        mpz_class count
            = unitsIn(divide(readCell(grid.wantedReturnCells[i]), effectiveOdds(grid, i).e), step, Rounding::Up);
        if (bounds->most && count > *bounds->most)
            return problemOf(StakeLimitProblem::ReturnAboveMaximum, StakeLimitField::Maximum, {i},
                             count * step - *limits[i].maximum);
        if (count < bounds->least)
            count = bounds->least;
        stakes[i] = count * step;
        fixedSum += *stakes[i];
    }
    const Exact remaining = capital - lockedSum - fixedSum;
    // A shortfall here is no limit problem but a press without a result, and pressWithin clears
    // the outputs for it.
    if (sgn(remaining) < 0) {
        LimitedPressResult result;
        result.press.outcome = PressOutcome::NoResult;
        return result;
    }

    // The rest in whole steps over the shared rows, within their bounds.
    std::vector<int> rows;
    std::vector<Exact> perStep;
    std::vector<StepBounds> bounds;
    std::vector<int> withMinimum;
    mpz_class leastOfAll = 0;
    for (int i = 0; i < RowCount; ++i) {
        if (!grid.isIn(shared, i) || stakes[i])
            continue;
        const std::optional<StepBounds> rowBounds = boundsOf(limits[i], step);
        if (!rowBounds)
            return problemOf(StakeLimitProblem::MinimumAboveMaximum, StakeLimitField::Minimum, {i},
                             roundTo(*limits[i].minimum, step, Rounding::Up) - *limits[i].maximum);
        rows.push_back(i);
        // perStep is what one step pays on the row; shareStepsWithin receives it in the same order
        // as rows and bounds.
        perStep.push_back(step * effectiveOdds(grid, i).e);
        bounds.push_back(*rowBounds);
        leastOfAll += rowBounds->least;
        if (sgn(rowBounds->least) > 0)
            withMinimum.push_back(i);
    }
    // Only whole steps of what is left are shared. If the minimums alone need more, the problem
    // names every row with a minimum and gives the missing amount.
    const mpz_class steps = unitsIn(remaining, step, Rounding::Down);
    if (leastOfAll > steps)
        return problemOf(StakeLimitProblem::MinimumsAboveCapital, StakeLimitField::Minimum, withMinimum,
                         leastOfAll * step - remaining);
    const std::vector<mpz_class> counts = shareStepsWithin(perStep, bounds, steps);
    // counts follows the order of rows, so counts[n] is the count for row rows[n].
    for (std::size_t n = 0; n < rows.size(); ++n)
        stakes[rows[n]] = counts[n] * step;

    // Stakes, the returns they pay (the fixed rows keep their wanted return),
    // their sum, and each row's profit against that sum.
    Exact staked = 0;
    for (int i = 0; i < RowCount; ++i) {
        if (!stakes[i])
            continue;
        grid.stakeCells[i] = writeNumber(*stakes[i]);
        staked += *stakes[i];
        // A ticked, unlocked row in "Tolvan" keeps its wanted return as typed; every other staked
        // row shows the return its stake actually pays.
        if (!(calculation == Calculation::Tolvan && grid.isFixed(i) && !limits[i].locked))
            grid.wantedReturnCells[i] = writeNumber(realReturn(*stakes[i], effectiveOdds(grid, i).e));
    }
    grid.requiredCapitalCell = writeNumber(staked);
    // With nothing staked the profit cells stay as clearOutputs left them.
    if (sgn(staked) != 0) {
        for (int i = 0; i < RowCount; ++i) {
            if (grid.isFilled(i))
                writeProfitOf(grid, i, realReturn(readCell(grid.stakeCells[i]), effectiveOdds(grid, i).e));
        }
    }
    return {};
}

LimitedPressResult pressWithin(CalculatorGrid &grid, Calculation calculation, const StakeStep &step,
                               const StakeLimits &limits)
{
    const SeparatorHold separator;
    // The entry sequence and the input check of the presses without limits.
    const QString capitalText = grid.capitalCell;
    const auto clearOutputs = [&] {
        clearGrid(grid);
        grid.capitalCell = capitalText;
    };
    clearOutputs();
    // Before the input check, "Dutch" sets every wanted return to "0" and clears every tick.
    if (calculation == Calculation::Dutch) {
        grid.wantedReturnCells.fill(QStringLiteral("0"));
        grid.fixedReturnBoxes.fill(false);
    }
    const CheckResult check
        = checkInput(grid, calculation == Calculation::Dutch ? CheckMode::Dutch : CheckMode::FixedRows);
    if (!check.passed)
        return pressed({PressOutcome::InputErrorB, check.faultyCell});
    std::array<RowLimits, RowCount> read;
    // Limits are read only after the input check passes, so an input error is reported before any
    // limit problem.
    if (std::optional<LimitedPressResult> problem = readLimits(grid, limits, read))
        return *problem;
    // A step given as typed has no amount, so the cent is used.
    LimitedPressResult result = calculateWithin(grid, calculation, stepAmount(step).value_or(cent()), read);
    if (result.problem != StakeLimitProblem::None || result.press.outcome != PressOutcome::Done)
        clearOutputs();
    return result;
}

} // namespace

LimitedPressResult pressDutch(CalculatorGrid &grid, const StakeStep &step, const StakeLimits &limits)
{
    // With no limit at all, the press is the one from Calculations.h, so its results are
    // identical.
    if (!limits.any())
        return pressed(pressDutch(grid, step));
    return pressWithin(grid, Calculation::Dutch, step, limits);
}

LimitedPressResult pressFixedReturns(CalculatorGrid &grid, const StakeStep &step, const StakeLimits &limits)
{
    if (!limits.any())
        return pressed(pressFixedReturns(grid, step));
    return pressWithin(grid, Calculation::Tolvan, step, limits);
}

} // namespace quorvane
