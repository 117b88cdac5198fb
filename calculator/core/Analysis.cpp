// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/core/Analysis.h"

#include "calculator/core/NumberRules.h"

#include <algorithm>

namespace quorvane {

namespace {

// The effective odds of row i, an empty commission counting as 0 as the
// input check makes it; nothing when they are no positive number.
std::optional<Exact> rowEffectiveOdds(const CalculatorGrid &grid, int i)
{
    CalculatorGrid row;
    row.oddsCells[0] = grid.oddsCells[i];
    row.commissionCells[0] = grid.commissionCells[i].isEmpty() ? QStringLiteral("0") : grid.commissionCells[i];
    try {
        Exact e = effectiveOdds(row, 0).e;
        if (sgn(e) > 0)
            return e;
    } catch (const ArithmeticFailure &) {
    }
    return std::nullopt;
}

QString written(const std::optional<Exact> &value)
{
    return value ? writeNumber(*value) : QString();
}

} // namespace

QString bookPercentage(const CalculatorGrid &grid)
{
    const SeparatorHold separator;
    Exact sum = 0;
    bool any = false;
    for (int i = 0; i < RowCount; ++i) {
        if (!grid.isFilled(i))
            continue;
        const std::optional<Exact> e = rowEffectiveOdds(grid, i);
        if (!e)
            return QString();
        sum += 100 / *e;
        any = true;
    }
    return any ? writeNumber(truncTo(sum, cent())) : QString();
}

AnalysisFigures analyse(const CalculatorGrid &grid)
{
    const SeparatorHold separator;
    AnalysisFigures figures;
    figures.bookPercent = bookPercentage(grid);
    if (const std::optional<Exact> book = readNumber(figures.bookPercent))
        figures.everyOutcomeWins = *book < 100;
    figures.capital = grid.capitalCell;

    // The stakes shown and what they pay.
    std::vector<std::optional<Exact>> returns;
    std::optional<Exact> staked;
    for (int i = 0; i < RowCount; ++i) {
        if (!grid.isFilled(i))
            continue;
        AnalysisRow row{grid.labelCells[i], grid.stakeCells[i], {}, {}, {}};
        std::optional<Exact> returned;
        const std::optional<Exact> stake = readNumber(grid.stakeCells[i]);
        const std::optional<Exact> e = rowEffectiveOdds(grid, i);
        if (stake && e)
            returned = truncToCent(*stake * *e);
        if (stake)
            staked = staked.value_or(0) + *stake;
        row.realReturn = written(returned);
        figures.rows.push_back(row);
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
        figures.rows[n].profit = writeNumber(*returned - *staked);
        if (sgn(*staked) > 0)
            figures.rows[n].profitPercent = writeNumber(profitPercent(*returned, *staked));
    }
    figures.lowestReturn = written(lowest);
    figures.highestReturn = written(highest);
    if (lowest) {
        figures.lowestProfit = writeNumber(*lowest - *staked);
        figures.highestProfit = writeNumber(*highest - *staked);
    }
    return figures;
}

} // namespace quorvane
