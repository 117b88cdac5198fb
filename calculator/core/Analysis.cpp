// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/core/Analysis.h"

#include "calculator/core/NumberRules.h"

#include <algorithm>

namespace quorvane {

namespace {

// The effective odds of row i, an empty commission counting as 0 as the
// input check makes it; nothing when they are no positive number.
std::optional<Exact> effectiveOdds(const CalculatorGrid &grid, int i)
{
    CalculatorGrid row;
    row.Text1[0] = grid.Text1[i];
    row.Text4[0] = grid.Text4[i].isEmpty() ? QStringLiteral("0") : grid.Text4[i];
    try {
        Exact e = xEffOdds(row, 0).e;
        if (sgn(e) > 0)
            return e;
    } catch (const ArithmeticFailure &) {
    }
    return std::nullopt;
}

QString written(const std::optional<Exact> &value)
{
    return value ? xWriteNumber(*value) : QString();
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
        const std::optional<Exact> e = effectiveOdds(grid, i);
        if (!e)
            return QString();
        sum += 100 / *e;
        any = true;
    }
    return any ? xWriteNumber(truncTo(sum, cent())) : QString();
}

AnalysisFigures analyse(const CalculatorGrid &grid)
{
    const SeparatorHold separator;
    AnalysisFigures figures;
    figures.bookPercent = bookPercentage(grid);
    if (const std::optional<Exact> book = xReadNumber(figures.bookPercent))
        figures.everyOutcomeWins = *book < 100;
    figures.capital = grid.Text2;

    // The stakes shown and what they pay.
    std::vector<std::optional<Exact>> returns;
    std::optional<Exact> staked;
    for (int i = 0; i < RowCount; ++i) {
        if (!grid.isFilled(i))
            continue;
        AnalysisRow row{grid.Text8[i], grid.Text6[i], {}, {}, {}};
        std::optional<Exact> returned;
        const std::optional<Exact> stake = xReadNumber(grid.Text6[i]);
        const std::optional<Exact> e = effectiveOdds(grid, i);
        if (stake && e)
            returned = xTruncCents(*stake * *e);
        if (stake)
            staked = staked.value_or(0) + *stake;
        row.realReturn = written(returned);
        figures.rows.push_back(row);
        returns.push_back(returned);
    }
    figures.staked = written(staked);
    if (const std::optional<Exact> capital = xReadNumber(grid.Text2); capital && staked)
        figures.unspent = xWriteNumber(*capital - *staked);

    std::optional<Exact> lowest, highest;
    for (std::size_t n = 0; n < returns.size(); ++n) {
        const std::optional<Exact> &returned = returns[n];
        if (!returned)
            continue;
        lowest = lowest ? std::min(*lowest, *returned) : *returned;
        highest = highest ? std::max(*highest, *returned) : *returned;
        figures.rows[n].profit = xWriteNumber(*returned - *staked);
        if (sgn(*staked) > 0)
            figures.rows[n].profitPercent = xWriteNumber(profitPercent(*returned, *staked));
    }
    figures.lowestReturn = written(lowest);
    figures.highestReturn = written(highest);
    if (lowest) {
        figures.lowestProfit = xWriteNumber(*lowest - *staked);
        figures.highestProfit = xWriteNumber(*highest - *staked);
    }
    return figures;
}

} // namespace quorvane
