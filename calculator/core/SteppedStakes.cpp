// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/core/SteppedStakes.h"

namespace quorvane {

std::optional<Exact> stepAmount(const StakeStep &step)
{
    if (step.isTyped())
        return std::nullopt;
    return readNumber(step.amount(), NumberFormat::dot());
}

namespace {

// The steps `left` after the level, one at a time to the row below its most
// whose return is then lowest; ties: the lower row.
// At the highest covered level fewer steps are left than there are rows, so
// this runs at most rows - 1 times.
void giveLeftOver(std::vector<mpz_class> &counts, const std::vector<Exact> &perStep,
                  const std::vector<StepBounds> &bounds, mpz_class left)
{
    for (; left > 0; --left) {
        std::optional<std::size_t> lowest;
        Exact lowestReturn;
        for (std::size_t i = 0; i < counts.size(); ++i) {
            if (bounds[i].most && counts[i] >= *bounds[i].most)
                continue;
            const Exact r = counts[i] * perStep[i];
            if (!lowest || r < lowestReturn) {
                lowest = i;
                lowestReturn = r;
            }
        }
        if (!lowest)
            return;
        ++counts[*lowest];
    }
}

} // namespace

std::vector<mpz_class> shareSteps(const std::vector<Exact> &perStep, const mpz_class &steps)
{
    return shareStepsWithin(perStep, std::vector<StepBounds>(perStep.size()), steps);
}

std::vector<mpz_class> shareStepsWithin(const std::vector<Exact> &perStep, const std::vector<StepBounds> &bounds,
                                        const mpz_class &steps)
{
    const std::size_t rows = perStep.size();
    std::vector<mpz_class> counts(rows, 0);
    if (rows == 0)
        return counts;
    const auto countAt = [&](std::size_t i, const Exact &level) {
        mpz_class count = unitsIn(level, perStep[i], Rounding::Up);
        if (count < bounds[i].least)
            count = bounds[i].least;
        if (bounds[i].most && count > *bounds[i].most)
            count = *bounds[i].most;
        return count;
    };
    const auto stepsAt = [&](const Exact &level) {
        mpz_class total = 0;
        for (std::size_t i = 0; i < rows; ++i)
            total += countAt(i, level);
        return total;
    };

    // Every maximum fits: each row takes its most.
    mpz_class mostOfAll = 0;
    bool everyRowBounded = true;
    for (const StepBounds &bound : bounds) {
        everyRowBounded = everyRowBounded && bound.most;
        if (bound.most)
            mostOfAll += *bound.most;
    }
    if (everyRowBounded && mostOfAll <= steps) {
        for (std::size_t i = 0; i < rows; ++i)
            counts[i] = *bounds[i].most;
        return counts;
    }

    // The highest covered level is a whole number of some row's return per
    // step. The level 0 is covered (the leasts fit); at (steps + 1) times
    // the largest return per step every row takes more than `steps` or its
    // most, and those exceed the steps, so no higher level is. The first
    // row's highest covered level L0 brackets it: L0 is covered and
    // L0 + perStep[0] is not, so each other row has only the few candidates
    // between.
    Exact top = 0;
    for (const Exact &perRow : perStep)
        top = std::max(top, perRow);
    top *= Exact(steps + 1);
    // The largest n in [low, high] with n perStep[j] covered (low is).
    const auto highestCovered = [&](std::size_t j, mpz_class low, mpz_class high) {
        mpz_class best = low;
        while (low <= high) {
            mpz_class middle = (low + high) / 2;
            if (stepsAt(middle * perStep[j]) <= steps) {
                best = middle;
                low = middle + 1;
            } else {
                high = middle - 1;
            }
        }
        return best;
    };
    Exact level = highestCovered(0, 0, unitsIn(top, perStep[0], Rounding::Up)) * perStep[0];
    const Exact above = level + perStep[0];
    for (std::size_t j = 1; j < rows; ++j) {
        const mpz_class low = unitsIn(level, perStep[j], Rounding::Up);
        if (stepsAt(low * perStep[j]) > steps)
            continue;
        const Exact candidate = highestCovered(j, low, unitsIn(above, perStep[j], Rounding::Down)) * perStep[j];
        if (candidate > level)
            level = candidate;
    }

    mpz_class used = 0;
    for (std::size_t i = 0; i < rows; ++i) {
        counts[i] = countAt(i, level);
        used += counts[i];
    }
    giveLeftOver(counts, perStep, bounds, steps - used);
    return counts;
}

namespace {

// Each chosen row's stake: the fewest steps whose return reaches the wanted
// return wantedReturnCells(i). Returns their sum.
Exact stakesForWantedReturns(CalculatorGrid &grid, RowSet rows, const Exact &step)
{
    Exact sum = 0;
    for (int i = 0; i < RowCount; ++i) {
        if (!grid.isIn(rows, i))
            continue;
        const Exact stake
            = roundTo(divide(readCell(grid.wantedReturnCells[i]), effectiveOdds(grid, i).e), step, Rounding::Up);
        grid.stakeCells[i] = writeNumber(stake);
        sum += stake;
    }
    return sum;
}

// The capital shared in whole steps over the chosen rows (see shareSteps);
// each row's return written into wantedReturnCells(i). Returns the stakes' sum.
Exact shareCapital(CalculatorGrid &grid, RowSet rows, const Exact &capital, const Exact &step)
{
    std::vector<int> shared;
    std::vector<Exact> perStep;
    std::vector<Exact> effective;
    for (int i = 0; i < RowCount; ++i) {
        if (grid.isIn(rows, i)) {
            shared.push_back(i);
            effective.push_back(effectiveOdds(grid, i).e);
            perStep.push_back(step * effective.back());
        }
    }
    const std::vector<mpz_class> counts = shareSteps(perStep, unitsIn(capital, step, Rounding::Down));
    Exact sum = 0;
    for (std::size_t n = 0; n < shared.size(); ++n) {
        const int i = shared[n];
        const Exact stake = counts[n] * step;
        grid.stakeCells[i] = writeNumber(stake);
        grid.wantedReturnCells[i] = writeNumber(realReturn(stake, effective[n]));
        sum += stake;
    }
    return sum;
}

// requiredCapitalCell shows the stakes' sum; each filled row's profit is that of the
// return its stake really pays, against that sum. Without a stake there is
// no profit to show: the cells stay white.
void writeSumAndProfits(CalculatorGrid &grid, const Exact &staked)
{
    grid.requiredCapitalCell = writeNumber(staked);
    if (sgn(staked) == 0)
        return;
    for (int i = 0; i < RowCount; ++i) {
        if (grid.isFilled(i))
            writeProfitOf(grid, i, realReturn(readCell(grid.stakeCells[i]), effectiveOdds(grid, i).e));
    }
}

} // namespace

PressOutcome steppedAlternative(CalculatorGrid &grid, const Exact &step)
{
    writeSumAndProfits(grid, stakesForWantedReturns(grid, RowSet::Filled, step));
    return PressOutcome::Done;
}

PressOutcome steppedDutch(CalculatorGrid &grid, const Exact &step)
{
    writeSumAndProfits(grid, shareCapital(grid, RowSet::Filled, readCell(grid.capitalCell), step));
    return PressOutcome::Done;
}

PressOutcome steppedFixedReturns(CalculatorGrid &grid, const Exact &step)
{
    const QString capitalText = grid.capitalCell;
    const Exact fixedSum = stakesForWantedReturns(grid, RowSet::Fixed, step);
    const Exact remaining = readCell(capitalText) - fixedSum;
    if (sgn(remaining) < 0) {
        clearGrid(grid);
        grid.capitalCell = capitalText;
        return PressOutcome::NoResult;
    }
    const Exact freeSum = shareCapital(grid, RowSet::Free, remaining, step);
    writeSumAndProfits(grid, fixedSum + freeSum);
    return PressOutcome::Done;
}

} // namespace quorvane
