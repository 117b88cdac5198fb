// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/core/CalculatorGrid.h"

namespace quorvane {

// Gain and Loss have their own pairs. Cleared, and any value not listed, leaves the switch and
// takes the white look.
ProfitColours profitColours(ProfitColour colour)
{
    switch (colour) {
    case ProfitColour::Gain:
        return {0x00FF00, 0x010000};
    case ProfitColour::Loss:
        return {0xFF0000, 0xFFFF00};
    case ProfitColour::Cleared:
        break;
    }
    return {0xFFFFFF, 0x010000};
}

// Odds and wanted returns stay empty, so no row is filled on a first start.
CalculatorGrid::CalculatorGrid()
{
    labelCells.fill(QStringLiteral("0-0"));
    commissionCells.fill(QStringLiteral("0"));
    capitalCell = QStringLiteral("100");
}

// Filled, and any value not named, falls through to isFilled.
bool CalculatorGrid::isIn(RowSet rows, int i) const
{
    switch (rows) {
    case RowSet::Fixed:
        return isFixed(i);
    case RowSet::Free:
        return isFree(i);
    case RowSet::Filled:
        break;
    }
    return isFilled(i);
}

} // namespace quorvane
