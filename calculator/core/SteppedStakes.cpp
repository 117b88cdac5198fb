// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/core/SteppedStakes.h"

namespace quorvane {

std::optional<Exact> stepAmount(const StakeStep &step)
{
    if (step.isTyped())
        return std::nullopt;
    const SeparatorHold dot(QStringLiteral("."));
    return readNumber(step.amount());
}

namespace {

// The fewest steps whose return reaches `wanted` at `perStep` a step.
mpz_class stepsReaching(const Exact &wanted, const Exact &perStep)
{
    return ceilOf(wanted / perStep);
}

} // namespace

std::vector<mpz_class> shareSteps(const std::vector<Exact> &perStep, const mpz_class &steps)
{
    const std::size_t rows = perStep.size();
    std::vector<mpz_class> counts(rows, 0);
    if (rows == 0)
        return counts;

    // The steps that the level n perStep[j] needs in row i are
    // ceil(n perStep[j] / perStep[i]), worked out in integers from the
    // fractions' numerators and denominators.
    const auto stepsForLevel = [&](std::size_t j, const mpz_class &n) {
        const mpz_class scaled = n * perStep[j].get_num();
        mpz_class total = 0;
        mpz_class num;
        mpz_class den;
        for (std::size_t i = 0; i < rows; ++i) {
            num = scaled * perStep[i].get_den();
            den = perStep[j].get_den() * perStep[i].get_num();
            mpz_cdiv_q(num.get_mpz_t(), num.get_mpz_t(), den.get_mpz_t());
            total += num;
        }
        return total;
    };

    // The highest level that the steps cover is a whole number of some row's
    // return per step. With w = sum of 1/perStep, the level (steps - rows)/w
    // is always covered and no level above steps/w is, so each row has at
    // most rows + 1 candidates: a search among them, never a walk over the
    // steps of the capital.
    const mpz_class rowCount(static_cast<unsigned long>(rows));
    Exact level = 0;
    if (steps >= rowCount) {
        Exact inverseSum = 0;
        for (const Exact &perRow : perStep)
            inverseSum += 1 / perRow;
        const Exact lowestLevel = Exact(steps - rowCount) / inverseSum;
        const Exact highestLevel = Exact(steps) / inverseSum;
        for (std::size_t j = 0; j < rows; ++j) {
            mpz_class low = ceilOf(lowestLevel / perStep[j]);
            mpz_class high = floorOf(highestLevel / perStep[j]);
            // The largest n in [low, high] whose level is covered, if any.
            mpz_class best = -1;
            while (low <= high) {
                mpz_class middle = (low + high) / 2;
                if (stepsForLevel(j, middle) <= steps) {
                    best = middle;
                    low = middle + 1;
                } else {
                    high = middle - 1;
                }
            }
            if (best >= 0 && best * perStep[j] > level)
                level = best * perStep[j];
        }
    }

    mpz_class used = 0;
    for (std::size_t i = 0; i < rows; ++i) {
        counts[i] = stepsReaching(level, perStep[i]);
        used += counts[i];
    }
    // Fewer steps are left than there are rows, or a higher level would be
    // covered: this loop runs at most rows - 1 times.
    for (mpz_class left = steps - used; left > 0; --left) {
        std::size_t lowest = 0;
        Exact lowestReturn = counts[0] * perStep[0];
        for (std::size_t i = 1; i < rows; ++i) {
            const Exact r = counts[i] * perStep[i];
            if (r < lowestReturn) {
                lowest = i;
                lowestReturn = r;
            }
        }
        ++counts[lowest];
    }
    return counts;
}

namespace {

using RowTest = bool (*)(const CalculatorGrid &, int);

bool isFilledRow(const CalculatorGrid &grid, int i)
{
    return grid.isFilled(i);
}
bool isFixedRow(const CalculatorGrid &grid, int i)
{
    return grid.isFilled(i) && grid.fixedReturnBoxes[i];
}
bool isFreeRow(const CalculatorGrid &grid, int i)
{
    return grid.isFilled(i) && !grid.fixedReturnBoxes[i];
}

// Each chosen row's stake: the fewest steps whose return reaches the wanted
// return wantedReturnCells(i). Returns their sum.
Exact stakesForWantedReturns(CalculatorGrid &grid, RowTest rows, const Exact &step)
{
    Exact sum = 0;
    for (int i = 0; i < RowCount; ++i) {
        if (!rows(grid, i))
            continue;
        const Exact stake = stepsReaching(readCell(grid.wantedReturnCells[i]), step * effectiveOdds(grid, i).e) * step;
        grid.stakeCells[i] = writeNumber(stake);
        sum += stake;
    }
    return sum;
}

// The capital shared in whole steps over the chosen rows (see shareSteps);
// each row's return written into wantedReturnCells(i). Returns the stakes' sum.
Exact shareCapital(CalculatorGrid &grid, RowTest rows, const Exact &capital, const Exact &step)
{
    std::vector<int> shared;
    std::vector<Exact> perStep;
    std::vector<EffectiveOdds> odds;
    for (int i = 0; i < RowCount; ++i) {
        if (rows(grid, i)) {
            shared.push_back(i);
            odds.push_back(effectiveOdds(grid, i));
            perStep.push_back(step * odds.back().e);
        }
    }
    const std::vector<mpz_class> counts = shareSteps(perStep, floorOf(capital / step));
    Exact sum = 0;
    for (std::size_t n = 0; n < shared.size(); ++n) {
        const int i = shared[n];
        const Exact stake = counts[n] * step;
        grid.stakeCells[i] = writeNumber(stake);
        grid.wantedReturnCells[i] = writeNumber(returnOf(stake, odds[n].k, readCell(grid.oddsCells[i])));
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
            writeProfitOf(grid, i, truncToCent(readCell(grid.stakeCells[i]) * effectiveOdds(grid, i).e));
    }
}

} // namespace

PressOutcome steppedAlternative(CalculatorGrid &grid, const Exact &step)
{
    writeSumAndProfits(grid, stakesForWantedReturns(grid, isFilledRow, step));
    return PressOutcome::Done;
}

PressOutcome steppedDutch(CalculatorGrid &grid, const Exact &step)
{
    writeSumAndProfits(grid, shareCapital(grid, isFilledRow, readCell(grid.capitalCell), step));
    return PressOutcome::Done;
}

PressOutcome steppedFixedReturns(CalculatorGrid &grid, const Exact &step)
{
    const QString capitalText = grid.capitalCell;
    const Exact fixedSum = stakesForWantedReturns(grid, isFixedRow, step);
    const Exact remaining = readCell(capitalText) - fixedSum;
    if (sgn(remaining) < 0) {
        clearGrid(grid);
        grid.capitalCell = capitalText;
        return PressOutcome::NoResult;
    }
    const Exact freeSum = shareCapital(grid, isFreeRow, remaining, step);
    writeSumAndProfits(grid, fixedSum + freeSum);
    return PressOutcome::Done;
}

} // namespace quorvane
