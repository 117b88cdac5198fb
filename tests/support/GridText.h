// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Compact grids for the calculation tables, and a grid as text for the
// failure messages of every test that compares grids. A row is written
// "odds|wanted return|commission" with a trailing "|x" when ticked, and a
// row's results are read back as "stake|wanted return|profit", where the
// profit carries its colour: "78,44 G", "-5,59 R", or "" for a white cell.
// Tables are written with the decimal comma and a dot for the other mark
// (a group separator); under a locale whose decimal separator is the dot the
// two swap, so every table runs under every locale.

#include "calculator/core/CalculatorGrid.h"

#include <QByteArray>
#include <QLocale>
#include <QStringList>

namespace quorvane::testing {

inline QString inLocale(QString text)
{
    if (QLocale().decimalPoint() != QStringLiteral("."))
        return text;
    for (QChar &c : text) {
        if (c == u',')
            c = u'.';
        else if (c == u'.')
            c = u',';
    }
    return text;
}

inline QStringList inLocale(const QStringList &texts)
{
    QStringList converted;
    for (const QString &text : texts)
        converted << inLocale(text);
    return converted;
}

inline CalculatorGrid gridFrom(const QStringList &rows, const QString &capital)
{
    CalculatorGrid grid;
    for (int i = 0; i < rows.size(); ++i) {
        const QStringList cells = rows[i].split(u'|');
        grid.oddsCells[i] = inLocale(cells.value(0));
        grid.wantedReturnCells[i] = inLocale(cells.value(1));
        grid.commissionCells[i] = inLocale(cells.value(2));
        grid.fixedReturnBoxes[i] = cells.value(3) == QLatin1String("x");
    }
    for (int i = int(rows.size()); i < RowCount; ++i)
        grid.commissionCells[i].clear();
    grid.capitalCell = inLocale(capital);
    return grid;
}

inline QString profitText(const CalculatorGrid &grid, int i)
{
    switch (grid.profitCellColours[i]) {
    case ProfitColour::Gain:
        return grid.profitCells[i] + QStringLiteral(" G");
    case ProfitColour::Loss:
        return grid.profitCells[i] + QStringLiteral(" R");
    case ProfitColour::Cleared:
        break;
    }
    return grid.profitCells[i].isEmpty() ? QString() : grid.profitCells[i] + QStringLiteral(" W");
}

inline QStringList resultsOf(const CalculatorGrid &grid)
{
    QStringList rows;
    for (int i = 0; i < RowCount; ++i)
        rows << grid.stakeCells[i] + u'|' + grid.wantedReturnCells[i] + u'|' + profitText(grid, i);
    return rows;
}

// All cells of a grid, a row to a line, each text in brackets.
inline QString describe(const CalculatorGrid &grid)
{
    const auto colour = [](ProfitColour c) {
        switch (c) {
        case ProfitColour::Gain:
            return QStringLiteral("green");
        case ProfitColour::Loss:
            return QStringLiteral("red");
        case ProfitColour::Cleared:
            break;
        }
        return QStringLiteral("white");
    };
    QString text = QStringLiteral("\n  row: label odds return tick commission stake profit colour");
    for (int i = 0; i < RowCount; ++i) {
        text += QStringLiteral("\n  %1: [%2] [%3] [%4] %5 [%6] [%7] [%8] %9")
                    .arg(i)
                    .arg(grid.labelCells[i], grid.oddsCells[i], grid.wantedReturnCells[i],
                         grid.fixedReturnBoxes[i] ? QStringLiteral("x") : QStringLiteral("-"), grid.commissionCells[i],
                         grid.stakeCells[i], grid.profitCells[i], colour(grid.profitCellColours[i]));
    }
    text += QStringLiteral("\n  capital [%1] required capital [%2]").arg(grid.capitalCell, grid.requiredCapitalCell);
    return text;
}

} // namespace quorvane::testing

namespace quorvane {
// Found by QCOMPARE for two grids, so a failure prints both.
inline char *toString(const CalculatorGrid &grid)
{
    return qstrdup(testing::describe(grid).toUtf8().constData());
}
} // namespace quorvane
