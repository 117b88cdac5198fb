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
    grid.Text1[0] = QStringLiteral("11,5");
    grid.Text3[0] = QStringLiteral("54,5");
    grid.Text4[0] = QStringLiteral("5");
    grid.Text6[0] = QStringLiteral("4,96");
    grid.Text7[0] = QStringLiteral("-5,59");
    grid.Text7Colour[0] = ProfitColour::Loss;
    grid.Text8[0] = QStringLiteral("3-1");
    grid.Check1[0] = true;

    grid.Text1[1] = QStringLiteral("16");
    grid.Text3[1] = QStringLiteral("25");
    grid.Text6[1] = QStringLiteral("1,56");
    grid.Text7[1] = QStringLiteral("0");
    grid.Text7Colour[1] = ProfitColour::Gain;
    grid.Text8[1] = QStringLiteral("Νίκη € ά");

    grid.Text4[2] = QStringLiteral("2,5");
    grid.Text7[2] = QStringLiteral("κέρδος");
    grid.Text8[2] = QStringLiteral("u4,5");

    grid.Text1[7] = QStringLiteral(" ");
    grid.Text7[7] = QStringLiteral("570,24");
    grid.Text7Colour[7] = ProfitColour::Gain;
    grid.Text8[7] = QStringLiteral("X-2");
    grid.Check1[7] = true;

    grid.Text5 = QStringLiteral("57,73");
    grid.Text2 = QStringLiteral("250");
    return grid;
}

} // namespace quorvane::testing
