// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculator/core/CalculatorGrid.h"

#include <QString>

namespace quorvane::testing {

// A grid with every kind of cell: numbers with the comma, a loss, a zero
// gain, a profit that is no number, a tick, Greek text and the euro sign.
inline CalculatorGrid sampleGrid()
{
    CalculatorGrid grid;
    grid.oddsCells[0] = QStringLiteral("11,5");
    grid.wantedReturnCells[0] = QStringLiteral("54,5");
    grid.commissionCells[0] = QStringLiteral("5");
    grid.stakeCells[0] = QStringLiteral("4,96");
    grid.profitCells[0] = QStringLiteral("-5,59");
    grid.profitCellColours[0] = ProfitColour::Loss;
    grid.labelCells[0] = QStringLiteral("3-1");
    grid.fixedReturnBoxes[0] = true;

    grid.oddsCells[1] = QStringLiteral("16");
    grid.wantedReturnCells[1] = QStringLiteral("25");
    grid.stakeCells[1] = QStringLiteral("1,56");
    grid.profitCells[1] = QStringLiteral("0");
    grid.profitCellColours[1] = ProfitColour::Gain;
    grid.labelCells[1] = QStringLiteral("Νίκη € ά");

    grid.commissionCells[2] = QStringLiteral("2,5");
    grid.profitCells[2] = QStringLiteral("κέρδος");
    grid.labelCells[2] = QStringLiteral("u4,5");

    grid.oddsCells[7] = QStringLiteral(" ");
    grid.profitCells[7] = QStringLiteral("570,24");
    grid.profitCellColours[7] = ProfitColour::Gain;
    grid.labelCells[7] = QStringLiteral("X-2");
    grid.fixedReturnBoxes[7] = true;

    grid.requiredCapitalCell = QStringLiteral("57,73");
    grid.capitalCell = QStringLiteral("250");
    return grid;
}

} // namespace quorvane::testing
