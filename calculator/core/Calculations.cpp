#include "Calculations.h"

#include "NumberRules.h"

#include <cmath>

namespace quorvane {

namespace {

// Effective odds of 0 or below cannot carry a stake: the press is refused as
// an input error rather than showing a division by zero or a negative stake.
EffectiveOdds usableEffOdds(const CalculatorGrid &grid, int i)
{
    const EffectiveOdds odds = xEffOdds(grid, i);
    if (!(odds.e > 0))
        throw ArithmeticFailure{};
    return odds;
}

void untickAll(CalculatorGrid &grid)
{
    grid.Check1.fill(false);
}

bool isFixedRow(const CalculatorGrid &grid, int i) { return grid.isFilled(i) && grid.Check1[i]; }
bool isFreeRow(const CalculatorGrid &grid, int i) { return grid.isFilled(i) && !grid.Check1[i]; }

std::array<bool, RowCount> rowsWhere(const CalculatorGrid &grid, bool (*test)(const CalculatorGrid &, int))
{
    std::array<bool, RowCount> rows{};
    for (int i = 0; i < RowCount; ++i)
        rows[i] = test(grid, i);
    return rows;
}

} // namespace

void xClear1(CalculatorGrid &grid)
{
    for (int i = 0; i < RowCount; ++i) {
        grid.Text6[i].clear();
        grid.Text7[i].clear();
        grid.Text7Colour[i] = ProfitColour::Cleared;
    }
    grid.Text2.clear();
    grid.Text5.clear();
}

bool xCheckInput(CalculatorGrid &grid, CheckMode mode)
{
    bool error = false;
    bool filled = false;
    bool visitRows = true;

    if (mode != CheckMode::Alternative) {
        const auto capital = xReadNumber(grid.Text2);
        if (!capital || *capital < 0) {
            error = true;
            visitRows = false;
        }
    }

    for (int i = 0; visitRows && i < RowCount; ++i) {
        if (!grid.isFilled(i))
            continue;
        filled = true;
        if (grid.Text4[i].isEmpty())
            grid.Text4[i] = QStringLiteral("0");
        for (const QString *cell : {&grid.Text1[i], &grid.Text3[i], &grid.Text4[i]}) {
            const auto value = xReadNumber(*cell);
            if (!value) {
                // Not a number: the visit ends here, later rows are not looked at.
                error = true;
                visitRows = false;
                break;
            }
            if (*value < 0)
                error = true;
        }
    }
    return !error && filled;
}

PressOutcome xYpol_1(CalculatorGrid &grid)
{
    CalculatorGrid work = grid;
    try {
        for (int i = 0; i < RowCount; ++i) {
            if (!work.isFilled(i))
                continue;
            const EffectiveOdds odds = usableEffOdds(work, i);
            const double stake = finite(readCell(work.Text3[i]) / odds.e);
            work.Text6[i] = xWriteNumber(xTruncCentsGuarded(stake));
        }
        xSumStakes(work);
        // A required capital of 0 has no profit to show: the cells stay white.
        if (readCell(work.Text5) != 0) {
            for (int i = 0; i < RowCount; ++i) {
                if (work.isFilled(i) && !xProfitRow(work, i))
                    throw ArithmeticFailure{};
            }
        }
    } catch (const ArithmeticFailure &) {
        return PressOutcome::InputErrorA;
    }
    grid = work;
    return PressOutcome::Done;
}

PressOutcome xDutch100_1(CalculatorGrid &grid)
{
    CalculatorGrid work = grid;
    try {
        // First pass: each stake alone would return the capital.
        const double capital = readCell(work.Text2);
        for (int i = 0; i < RowCount; ++i) {
            if (!work.isFilled(i))
                continue;
            const EffectiveOdds odds = usableEffOdds(work, i);
            work.Text6[i] = xWriteNumber(xTruncCentsGuarded(finite(capital / odds.e)));
        }
        xSumStakes(work);
    } catch (const ArithmeticFailure &) {
        return PressOutcome::InputErrorB;
    }

    // From the factor on, a step that fails ends the press quietly and the
    // cells keep what was written so far.
    try {
        const double factor = finite(readCell(work.Text2) / readCell(work.Text5));
        for (int i = 0; i < RowCount; ++i) {
            if (work.isFilled(i))
                work.Text6[i] = xWriteNumber(xTruncCents(finite(readCell(work.Text6[i]) * factor)));
        }
        xSumStakes(work);
        for (int i = 0; i < RowCount; ++i) {
            if (!work.isFilled(i))
                continue;
            const double m = readCell(work.Text4[i]);
            const double k = (100.0 - m) / 100.0;
            const double stake = readCell(work.Text6[i]);
            const double odds = readCell(work.Text1[i]);
            const double back = finite(((stake * k) * (odds - 1.0)) + stake);
            work.Text3[i] = xWriteNumber(xTruncCents(back));
        }
        for (int i = 0; i < RowCount; ++i) {
            if (work.isFilled(i) && !xProfitRow(work, i))
                throw ArithmeticFailure{};
        }
    } catch (const ArithmeticFailure &) {
    }
    grid = work;
    return PressOutcome::Done;
}

PressOutcome xTolvan_1(CalculatorGrid &grid)
{
    CalculatorGrid work = grid;
    const QString capitalText = work.Text2;
    try {
        // Fixed rows: the stake that pays the wanted return. Their sum is
        // kept in whole cents so that it is exact.
        double fixedCents = 0;
        for (int i = 0; i < RowCount; ++i) {
            if (!isFixedRow(work, i))
                continue;
            const EffectiveOdds odds = usableEffOdds(work, i);
            const double stake = xTruncCentsGuarded(finite(readCell(work.Text3[i]) / odds.e));
            work.Text6[i] = xWriteNumber(stake);
            fixedCents = finite(std::round(finite(stake * 100.0)) + fixedCents);
        }
        const double remaining = finite(readCell(capitalText) - fixedCents / 100.0);
        work.Text2 = xWriteNumber(remaining);

        if (remaining < 0) {
            xClear1(work);
            work.Text2 = capitalText;
            grid = work;
            return PressOutcome::NoResult;
        }

        for (int i = 0; i < RowCount; ++i) {
            if (!isFreeRow(work, i))
                continue;
            const EffectiveOdds odds = usableEffOdds(work, i);
            work.Text6[i] = xWriteNumber(xTruncCentsGuarded(finite(readCell(work.Text2) / odds.e)));
        }
        work.Text5 = xWriteNumber(xTruncCents(sumStakes(work, rowsWhere(work, isFreeRow))));
    } catch (const ArithmeticFailure &) {
        return PressOutcome::InputErrorB;
    }

    // From the factor on, a step that fails ends the press quietly.
    try {
        const double factor = finite(readCell(work.Text2) / readCell(work.Text5));
        for (int i = 0; i < RowCount; ++i) {
            if (isFreeRow(work, i))
                work.Text6[i] = xWriteNumber(xTruncCents(finite(readCell(work.Text6[i]) * factor)));
        }
        for (int i = 0; i < RowCount; ++i) {
            if (!isFreeRow(work, i))
                continue;
            const double k = xEffOdds(work, i).k;
            const double stake = readCell(work.Text6[i]);
            const double odds = readCell(work.Text1[i]);
            work.Text3[i] = xWriteNumber(xTruncCents(finite(((stake * k) * (odds - 1.0)) + stake)));
        }
        work.Text2 = capitalText;
        work.Text5 = capitalText;
        for (int i = 0; i < RowCount; ++i) {
            if (work.isFilled(i) && !xProfitRow(work, i))
                throw ArithmeticFailure{};
        }
    } catch (const ArithmeticFailure &) {
        // The capital cell never keeps the remaining capital: it shows what
        // the user typed, as at the normal end.
        work.Text2 = capitalText;
    }
    grid = work;
    return PressOutcome::Done;
}

PressOutcome pressAlternative(CalculatorGrid &grid)
{
    xClear1(grid);
    untickAll(grid);
    if (!xCheckInput(grid, CheckMode::Alternative))
        return PressOutcome::InputErrorA;
    return xYpol_1(grid);
}

namespace {
// "Dutch" and "Tolvan" reset the outputs but keep the capital typed.
void clearKeepingCapital(CalculatorGrid &grid)
{
    const QString capital = grid.Text2;
    xClear1(grid);
    grid.Text2 = capital;
}
} // namespace

PressOutcome pressDutch(CalculatorGrid &grid)
{
    clearKeepingCapital(grid);
    grid.Text3.fill(QStringLiteral("0"));
    untickAll(grid);
    if (!xCheckInput(grid, CheckMode::Dutch))
        return PressOutcome::InputErrorB;
    return xDutch100_1(grid);
}

PressOutcome pressTolvan(CalculatorGrid &grid)
{
    clearKeepingCapital(grid);
    if (!xCheckInput(grid, CheckMode::FixedRows))
        return PressOutcome::InputErrorB;
    return xTolvan_1(grid);
}

void clearAll(CalculatorGrid &grid)
{
    for (int i = 0; i < RowCount; ++i) {
        grid.Text1[i].clear();
        grid.Text3[i].clear();
        grid.Text4[i].clear();
        grid.Text6[i].clear();
        grid.Text7[i].clear();
        grid.Text7Colour[i] = ProfitColour::Cleared;
    }
    grid.Text2.clear();
    grid.Text5.clear();
}

} // namespace quorvane
