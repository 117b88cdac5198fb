#pragma once

// Compact grids for the calculation tables: a row is written
// "odds|wanted return|commission" with a trailing "|x" when ticked, and a
// row's results are read back as "stake|wanted return|profit", where the
// profit carries its colour: "78,44 G", "-5,59 R", or "" for a white cell.
// Tables are written with the decimal comma and a dot for the other mark
// (a group separator); under a locale whose decimal separator is the dot the
// two swap, so every table runs under every locale.

#include "CalculatorGrid.h"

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
        grid.Text1[i] = inLocale(cells.value(0));
        grid.Text3[i] = inLocale(cells.value(1));
        grid.Text4[i] = inLocale(cells.value(2));
        grid.Check1[i] = cells.value(3) == QLatin1String("x");
    }
    for (int i = int(rows.size()); i < RowCount; ++i)
        grid.Text4[i].clear();
    grid.Text2 = inLocale(capital);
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
