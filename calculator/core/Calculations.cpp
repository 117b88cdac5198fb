// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/core/Calculations.h"

#include "calculator/core/NumberRules.h"
#include "calculator/core/SteppedStakes.h"

namespace quorvane {

namespace {

void untickAll(CalculatorGrid &grid)
{
    grid.Check1.fill(false);
}

bool isFixedRow(const CalculatorGrid &grid, int i)
{
    return grid.isFilled(i) && grid.Check1[i];
}
bool isFreeRow(const CalculatorGrid &grid, int i)
{
    return grid.isFilled(i) && !grid.Check1[i];
}
bool isFilledRow(const CalculatorGrid &grid, int i)
{
    return grid.isFilled(i);
}

using RowTest = bool (*)(const CalculatorGrid &, int);

std::array<bool, RowCount> rowsWhere(const CalculatorGrid &grid, RowTest test)
{
    std::array<bool, RowCount> rows{};
    for (int i = 0; i < RowCount; ++i)
        rows[i] = test(grid, i);
    return rows;
}

// The stake that returns `amount` at the row's effective odds, truncated with
// the guard: the stakes that a division by the effective odds gives.
Exact guardedStake(const CalculatorGrid &grid, int i, const Exact &amount)
{
    return xTruncCentsGuarded(divide(amount, xEffOdds(grid, i).e));
}

// Stakes of the chosen rows times `factor`, truncated (plain).
void rescaleStakes(CalculatorGrid &grid, RowTest rows, const Exact &factor)
{
    for (int i = 0; i < RowCount; ++i) {
        if (rows(grid, i))
            grid.Text6[i] = xWriteNumber(xTruncCents(readCell(grid.Text6[i]) * factor));
    }
}

// Each chosen row's return, from its stake, commission and odds as written.
void writeReturns(CalculatorGrid &grid, RowTest rows)
{
    for (int i = 0; i < RowCount; ++i) {
        if (rows(grid, i))
            grid.Text3[i]
                = xWriteNumber(returnOf(readCell(grid.Text6[i]), xEffOdds(grid, i).k, readCell(grid.Text1[i])));
    }
}

// The profit of every filled row against the required capital Text5.
void writeProfits(CalculatorGrid &grid)
{
    for (int i = 0; i < RowCount; ++i) {
        if (grid.isFilled(i))
            xProfitRow(grid, i);
    }
}

CheckResult refused(InputColumn column, int row)
{
    return {false, {column, row}};
}

// Effective odds of 0 or below cannot carry a stake. The cell to mend is the
// commission when it is above 100 (it turns the odds round), else the odds.
std::optional<InputCell> unusableEffectiveOdds(const CalculatorGrid &grid)
{
    for (int i = 0; i < RowCount; ++i) {
        if (!grid.isFilled(i) || sgn(xEffOdds(grid, i).e) > 0)
            continue;
        const bool commissionTurnsOdds = readCell(grid.Text4[i]) > 100;
        return InputCell{commissionTurnsOdds ? InputColumn::Commission : InputColumn::Odds, i};
    }
    return std::nullopt;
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

CheckResult xCheckInput(CalculatorGrid &grid, CheckMode mode)
{
    if (mode != CheckMode::Alternative) {
        const std::optional<int> capital = numberSign(grid.Text2);
        if (!capital || *capital < 0)
            return refused(InputColumn::Capital, 0);
    }

    // The first refused cell; a negative value lets the visit go on, a text
    // that is no number ends it.
    std::optional<InputCell> firstFault;
    bool filled = false;
    for (int i = 0; i < RowCount; ++i) {
        if (!grid.isFilled(i))
            continue;
        filled = true;
        if (grid.Text4[i].isEmpty())
            grid.Text4[i] = QStringLiteral("0");
        const std::pair<InputColumn, const QString *> cells[] = {
            {InputColumn::Odds, &grid.Text1[i]},
            {InputColumn::WantedReturn, &grid.Text3[i]},
            {InputColumn::Commission, &grid.Text4[i]},
        };
        for (const auto &[column, text] : cells) {
            const std::optional<int> sign = numberSign(*text);
            if (!sign || *sign < 0) {
                if (!firstFault)
                    firstFault = InputCell{column, i};
                if (!sign)
                    return refused(firstFault->column, firstFault->row);
            }
        }
    }
    if (firstFault)
        return refused(firstFault->column, firstFault->row);
    if (!filled)
        return refused(InputColumn::Odds, 0);
    if (const std::optional<InputCell> odds = unusableEffectiveOdds(grid))
        return refused(odds->column, odds->row);
    return {true, {}};
}

PressOutcome xYpol_1(CalculatorGrid &grid)
{
    for (int i = 0; i < RowCount; ++i) {
        if (grid.isFilled(i))
            grid.Text6[i] = xWriteNumber(guardedStake(grid, i, readCell(grid.Text3[i])));
    }
    xSumStakes(grid);
    // A required capital of 0 has no profit to show: the cells stay white.
    if (sgn(readCell(grid.Text5)) != 0)
        writeProfits(grid);
    return PressOutcome::Done;
}

PressOutcome xDutch100_1(CalculatorGrid &grid)
{
    // First pass: each stake alone would return the capital.
    for (int i = 0; i < RowCount; ++i) {
        if (grid.isFilled(i))
            grid.Text6[i] = xWriteNumber(guardedStake(grid, i, readCell(grid.Text2)));
    }
    xSumStakes(grid);

    // From the factor on, a division by 0 ends the press quietly and the
    // cells keep what was written so far.
    try {
        const Exact factor = divide(readCell(grid.Text2), readCell(grid.Text5));
        rescaleStakes(grid, isFilledRow, factor);
        xSumStakes(grid);
        writeReturns(grid, isFilledRow);
        writeProfits(grid);
    } catch (const ArithmeticFailure &) {
    }
    return PressOutcome::Done;
}

PressOutcome xTolvan_1(CalculatorGrid &grid)
{
    const QString capitalText = grid.Text2;

    // Fixed rows: the stake that pays the wanted return.
    Exact fixedSum = 0;
    for (int i = 0; i < RowCount; ++i) {
        if (!isFixedRow(grid, i))
            continue;
        const Exact stake = guardedStake(grid, i, readCell(grid.Text3[i]));
        grid.Text6[i] = xWriteNumber(stake);
        fixedSum = fixedSum + stake;
    }
    const Exact remaining = readCell(capitalText) - fixedSum;
    grid.Text2 = xWriteNumber(remaining);

    if (sgn(remaining) < 0) {
        xClear1(grid);
        grid.Text2 = capitalText;
        return PressOutcome::NoResult;
    }

    for (int i = 0; i < RowCount; ++i) {
        if (isFreeRow(grid, i))
            grid.Text6[i] = xWriteNumber(guardedStake(grid, i, readCell(grid.Text2)));
    }
    grid.Text5 = xWriteNumber(xTruncCents(sumStakes(grid, rowsWhere(grid, isFreeRow))));

    // From the factor on, a division by 0 ends the press quietly.
    try {
        const Exact factor = divide(readCell(grid.Text2), readCell(grid.Text5));
        rescaleStakes(grid, isFreeRow, factor);
        writeReturns(grid, isFreeRow);
        grid.Text2 = capitalText;
        grid.Text5 = capitalText;
        writeProfits(grid);
    } catch (const ArithmeticFailure &) {
        // The capital cell never keeps the remaining capital: it shows what
        // the user typed, as at the normal end.
        grid.Text2 = capitalText;
    }
    return PressOutcome::Done;
}

PressResult pressAlternative(CalculatorGrid &grid)
{
    return pressAlternative(grid, StakeStep{});
}

PressResult pressAlternative(CalculatorGrid &grid, const StakeStep &step)
{
    const SeparatorHold separator;
    xClear1(grid);
    untickAll(grid);
    if (const CheckResult check = xCheckInput(grid, CheckMode::Alternative); !check.passed)
        return {PressOutcome::InputErrorA, check.faultyCell};
    if (const std::optional<Exact> amount = stepAmount(step))
        return {steppedYpol(grid, *amount), {}};
    return {xYpol_1(grid), {}};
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

PressResult pressDutch(CalculatorGrid &grid)
{
    return pressDutch(grid, StakeStep{});
}

PressResult pressDutch(CalculatorGrid &grid, const StakeStep &step)
{
    const SeparatorHold separator;
    clearKeepingCapital(grid);
    grid.Text3.fill(QStringLiteral("0"));
    untickAll(grid);
    if (const CheckResult check = xCheckInput(grid, CheckMode::Dutch); !check.passed)
        return {PressOutcome::InputErrorB, check.faultyCell};
    if (const std::optional<Exact> amount = stepAmount(step))
        return {steppedDutch(grid, *amount), {}};
    return {xDutch100_1(grid), {}};
}

PressResult pressTolvan(CalculatorGrid &grid)
{
    return pressTolvan(grid, StakeStep{});
}

PressResult pressTolvan(CalculatorGrid &grid, const StakeStep &step)
{
    const SeparatorHold separator;
    clearKeepingCapital(grid);
    if (const CheckResult check = xCheckInput(grid, CheckMode::FixedRows); !check.passed)
        return {PressOutcome::InputErrorB, check.faultyCell};
    if (const std::optional<Exact> amount = stepAmount(step))
        return {steppedTolvan(grid, *amount), {}};
    return {xTolvan_1(grid), {}};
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
