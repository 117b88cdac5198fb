#pragma once

// Compact grids for the calculation tables: a row is written
// "odds|wanted return|commission" with a trailing "|x" when ticked, and a
// row's results are read back as "stake|wanted return|profit", where the
// profit carries its colour: "78,44 G", "-5,59 R", or "" for a white cell.

#include "CalculatorGrid.h"

#include <QStringList>

namespace quorvane::testing {

inline CalculatorGrid gridFrom(const QStringList &rows, const QString &capital)
{
    CalculatorGrid grid;
    for (int i = 0; i < rows.size(); ++i) {
        const QStringList cells = rows[i].split(u'|');
        grid.Text1[i] = cells.value(0);
        grid.Text3[i] = cells.value(1);
        grid.Text4[i] = cells.value(2);
        grid.Check1[i] = cells.value(3) == QLatin1String("x");
    }
    for (int i = int(rows.size()); i < RowCount; ++i)
        grid.Text4[i].clear();
    grid.Text2 = capital;
    return grid;
}

inline QString profitText(const CalculatorGrid &grid, int i)
{
    switch (grid.Text7Colour[i]) {
    case ProfitColour::Gain:
        return grid.Text7[i] + QStringLiteral(" G");
    case ProfitColour::Loss:
        return grid.Text7[i] + QStringLiteral(" R");
    case ProfitColour::Cleared:
        break;
    }
    return grid.Text7[i].isEmpty() ? QString() : grid.Text7[i] + QStringLiteral(" W");
}

inline QStringList resultsOf(const CalculatorGrid &grid)
{
    QStringList rows;
    for (int i = 0; i < RowCount; ++i)
        rows << grid.Text6[i] + u'|' + grid.Text3[i] + u'|' + profitText(grid, i);
    return rows;
}

} // namespace quorvane::testing
