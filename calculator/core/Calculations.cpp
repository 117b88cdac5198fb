// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/core/Calculations.h"

#include "calculator/core/NumberRules.h"
#include "calculator/core/SteppedStakes.h"

namespace quorvane {

namespace {

void untickAll(CalculatorGrid &grid)
{
    grid.fixedReturnBoxes.fill(false);
}

// The stake that returns `amount` at the row's effective odds, truncated with
// the guard: the stakes that a division by the effective odds gives.
Exact guardedStake(const CalculatorGrid &grid, int i, const Exact &amount)
{
    return roundTo(divide(amount, effectiveOdds(grid, i).e), cent(), Rounding::GuardedTowardZero);
}

// Stakes of the chosen rows times `factor`, truncated (plain).
void rescaleStakes(CalculatorGrid &grid, RowSet rows, const Exact &factor)
{
    for (int i = 0; i < RowCount; ++i) {
        if (grid.isIn(rows, i))
            grid.stakeCells[i] = writeNumber(truncToCent(readCell(grid.stakeCells[i]) * factor));
    }
}

// Each chosen row's return, from its stake, commission and odds as written.
void writeReturns(CalculatorGrid &grid, RowSet rows)
{
    for (int i = 0; i < RowCount; ++i) {
        if (grid.isIn(rows, i))
            grid.wantedReturnCells[i] = writeNumber(realReturn(readCell(grid.stakeCells[i]), effectiveOdds(grid, i).e));
    }
}

// The profit of every filled row against the required capital requiredCapitalCell.
void writeProfits(CalculatorGrid &grid)
{
    for (int i = 0; i < RowCount; ++i) {
        if (grid.isFilled(i))
            writeRowProfit(grid, i);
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
        if (!grid.isFilled(i) || sgn(effectiveOdds(grid, i).e) > 0)
            continue;
        const bool commissionTurnsOdds = readCell(grid.commissionCells[i]) > 100;
        return InputCell{commissionTurnsOdds ? InputColumn::Commission : InputColumn::Odds, i};
    }
    return std::nullopt;
}

} // namespace

void clearGrid(CalculatorGrid &grid)
{
    for (int i = 0; i < RowCount; ++i) {
        grid.stakeCells[i].clear();
        grid.profitCells[i].clear();
        grid.profitCellColours[i] = ProfitColour::Cleared;
    }
    grid.capitalCell.clear();
    grid.requiredCapitalCell.clear();
}

CheckResult checkInput(CalculatorGrid &grid, CheckMode mode)
{
    if (mode != CheckMode::Alternative) {
        const std::optional<int> capital = numberSign(grid.capitalCell);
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
        if (grid.commissionCells[i].isEmpty())
            grid.commissionCells[i] = QStringLiteral("0");
        const std::pair<InputColumn, const QString *> cells[] = {
            {InputColumn::Odds, &grid.oddsCells[i]},
            {InputColumn::WantedReturn, &grid.wantedReturnCells[i]},
            {InputColumn::Commission, &grid.commissionCells[i]},
        };
        for (const auto &[column, text] : cells) {
            const std::optional<Exact> value = column == InputColumn::Odds ? readOdds(*text) : readNumber(*text);
            const std::optional<int> sign = value ? std::optional<int>(sgn(*value)) : std::nullopt;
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

PressOutcome alternativeStakes(CalculatorGrid &grid)
{
    for (int i = 0; i < RowCount; ++i) {
        if (grid.isFilled(i))
            grid.stakeCells[i] = writeNumber(guardedStake(grid, i, readCell(grid.wantedReturnCells[i])));
    }
    writeStakeSum(grid);
    // A required capital of 0 has no profit to show: the cells stay white.
    if (sgn(readCell(grid.requiredCapitalCell)) != 0)
        writeProfits(grid);
    return PressOutcome::Done;
}

PressOutcome dutchStakes(CalculatorGrid &grid)
{
    // First pass: each stake alone would return the capital.
    for (int i = 0; i < RowCount; ++i) {
        if (grid.isFilled(i))
            grid.stakeCells[i] = writeNumber(guardedStake(grid, i, readCell(grid.capitalCell)));
    }
    writeStakeSum(grid);

    // From the factor on, a division by 0 ends the press quietly and the
    // cells keep what was written so far.
    try {
        const Exact factor = divide(readCell(grid.capitalCell), readCell(grid.requiredCapitalCell));
        rescaleStakes(grid, RowSet::Filled, factor);
        writeStakeSum(grid);
        writeReturns(grid, RowSet::Filled);
        writeProfits(grid);
    } catch (const ArithmeticFailure &) {
    }
    return PressOutcome::Done;
}

PressOutcome fixedReturnStakes(CalculatorGrid &grid)
{
    const QString capitalText = grid.capitalCell;

    // Fixed rows: the stake that pays the wanted return.
    Exact fixedSum = 0;
    for (int i = 0; i < RowCount; ++i) {
        if (!grid.isFixed(i))
            continue;
        const Exact stake = guardedStake(grid, i, readCell(grid.wantedReturnCells[i]));
        grid.stakeCells[i] = writeNumber(stake);
        fixedSum = fixedSum + stake;
    }
    const Exact remaining = readCell(capitalText) - fixedSum;
    grid.capitalCell = writeNumber(remaining);

    if (sgn(remaining) < 0) {
        clearGrid(grid);
        grid.capitalCell = capitalText;
        return PressOutcome::NoResult;
    }

    for (int i = 0; i < RowCount; ++i) {
        if (grid.isFree(i))
            grid.stakeCells[i] = writeNumber(guardedStake(grid, i, readCell(grid.capitalCell)));
    }
    grid.requiredCapitalCell = writeNumber(truncToCent(sumStakes(grid, RowSet::Free)));

    // From the factor on, a division by 0 ends the press quietly.
    try {
        const Exact factor = divide(readCell(grid.capitalCell), readCell(grid.requiredCapitalCell));
        rescaleStakes(grid, RowSet::Free, factor);
        writeReturns(grid, RowSet::Free);
        grid.capitalCell = capitalText;
        grid.requiredCapitalCell = capitalText;
        writeProfits(grid);
    } catch (const ArithmeticFailure &) {
        // The capital cell never keeps the remaining capital: it shows what
        // the user typed, as at the normal end.
        grid.capitalCell = capitalText;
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
    clearGrid(grid);
    untickAll(grid);
    if (const CheckResult check = checkInput(grid, CheckMode::Alternative); !check.passed)
        return {PressOutcome::InputErrorA, check.faultyCell};
    if (const std::optional<Exact> amount = stepAmount(step))
        return {steppedAlternative(grid, *amount), {}};
    return {alternativeStakes(grid), {}};
}

namespace {
// "Dutch" and "Tolvan" reset the outputs but keep the capital typed.
void clearKeepingCapital(CalculatorGrid &grid)
{
    const QString capital = grid.capitalCell;
    clearGrid(grid);
    grid.capitalCell = capital;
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
    grid.wantedReturnCells.fill(QStringLiteral("0"));
    untickAll(grid);
    if (const CheckResult check = checkInput(grid, CheckMode::Dutch); !check.passed)
        return {PressOutcome::InputErrorB, check.faultyCell};
    if (const std::optional<Exact> amount = stepAmount(step))
        return {steppedDutch(grid, *amount), {}};
    return {dutchStakes(grid), {}};
}

PressResult pressFixedReturns(CalculatorGrid &grid)
{
    return pressFixedReturns(grid, StakeStep{});
}

PressResult pressFixedReturns(CalculatorGrid &grid, const StakeStep &step)
{
    const SeparatorHold separator;
    clearKeepingCapital(grid);
    if (const CheckResult check = checkInput(grid, CheckMode::FixedRows); !check.passed)
        return {PressOutcome::InputErrorB, check.faultyCell};
    if (const std::optional<Exact> amount = stepAmount(step))
        return {steppedFixedReturns(grid, *amount), {}};
    return {fixedReturnStakes(grid), {}};
}

void clearAll(CalculatorGrid &grid)
{
    for (int i = 0; i < RowCount; ++i) {
        grid.oddsCells[i].clear();
        grid.wantedReturnCells[i].clear();
        grid.commissionCells[i].clear();
        grid.stakeCells[i].clear();
        grid.profitCells[i].clear();
        grid.profitCellColours[i] = ProfitColour::Cleared;
    }
    grid.capitalCell.clear();
    grid.requiredCapitalCell.clear();
}

} // namespace quorvane
