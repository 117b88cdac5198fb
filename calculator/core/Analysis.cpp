// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/core/Analysis.h"

#include "calculator/core/NumberRules.h"

#include <algorithm>

namespace quorvane {

namespace {

// The effective odds of row i, an empty commission counting as 0 as the
// input check makes it; nothing when they are no positive number.
std::optional<Exact> usableOdds(const CalculatorGrid &grid, int i)
{
    // An empty commission is read as "0", as checkInput writes it. A failed read or effective odds
    // of 0 or below give nothing.
    std::optional<EffectiveOdds> odds = effectiveOddsOf(
        grid.oddsCells[i], grid.commissionCells[i].isEmpty() ? QStringLiteral("0") : grid.commissionCells[i]);
    if (!odds || sgn(odds->e) <= 0)
        return std::nullopt;
    return std::move(odds->e);
}

QString written(const std::optional<Exact> &value)
{
    return value ? writeNumber(*value) : QString();
}

} // namespace

// Sums 100 / e over the filled rows and truncates to the cent. With effective odds 2.5 and 1.6,
// the sum is 40 + 62.5 = 102.5. One filled row without usable odds empties the whole result.
QString bookPercentage(const CalculatorGrid &grid)
{
    const SeparatorHold separator;
    Exact sum = 0;
    bool any = false;
    for (int i = 0; i < RowCount; ++i) {
        if (!grid.isFilled(i))
            continue;
        const std::optional<Exact> e = usableOdds(grid, i);
        if (!e)
            return QString();
        sum += 100 / *e;
        any = true;
    }
    return any ? writeNumber(roundTo(sum, cent(), Rounding::TowardZero)) : QString();
}

AnalysisFigures analyse(const CalculatorGrid &grid)
{
    const SeparatorHold separator;
    AnalysisFigures figures;
    figures.bookPercent = bookPercentage(grid);
    // The percentage is read back from its own text; when that text is empty, everyOutcomeWins
    // stays false.
    if (const std::optional<Exact> book = readNumber(figures.bookPercent))
        figures.everyOutcomeWins = *book < 100;
    figures.capital = grid.capitalCell;

    // The stakes shown and what they pay.
    std::vector<std::optional<Exact>> returns;
    // The sum stays empty until some row has a readable stake; rows without one add nothing.
    std::optional<Exact> staked;
    for (int i = 0; i < RowCount; ++i) {
        if (!grid.isFilled(i))
            continue;
        AnalysisRow row{grid.labelCells[i], grid.stakeCells[i], {}, {}, {}};
        std::optional<Exact> returned;
        const std::optional<Exact> stake = readNumber(grid.stakeCells[i]);
        const std::optional<Exact> e = usableOdds(grid, i);
        if (stake && e)
            returned = realReturn(*stake, *e);
        if (stake)
            staked = staked.value_or(0) + *stake;
        row.realReturn = written(returned);
        figures.rows.push_back(row);
        // `returns` runs parallel to figures.rows, so index n names the same row in both.
        returns.push_back(returned);
    }
    figures.staked = written(staked);
    if (const std::optional<Exact> capital = readNumber(grid.capitalCell); capital && staked)
        figures.unspent = writeNumber(*capital - *staked);

    std::optional<Exact> lowest, highest;
    for (std::size_t n = 0; n < returns.size(); ++n) {
        const std::optional<Exact> &returned = returns[n];
        if (!returned)
            continue;
        lowest = lowest ? std::min(*lowest, *returned) : *returned;
        highest = highest ? std::max(*highest, *returned) : *returned;
        // A return exists only where a stake was read, so `staked` is set here. Profit is measured
        // against the sum of all stakes: with stakes 40 and 60 and returns 100 and 96, the profits
        // are 0 and -4.
        figures.rows[n].profit = writeNumber(*returned - *staked);
        if (sgn(*staked) > 0)
            figures.rows[n].profitPercent = writeNumber(profitPercent(*returned, *staked));
    }
    figures.lowestReturn = written(lowest);
    figures.highestReturn = written(highest);
    // `lowest` and `highest` are set together, so a set `lowest` means `highest` is set too.
    if (lowest) {
        figures.lowestProfit = writeNumber(*lowest - *staked);
        figures.highestProfit = writeNumber(*highest - *staked);
    }
    return figures;
}

} // namespace quorvane
