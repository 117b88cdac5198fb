// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/core/GridTable.h"

#include "calculator/core/Analysis.h"
#include "calculator/core/NumberRules.h"
#include "calculator/core/PastedNumber.h"
#include "ui/UiTexts.h"

#include <QRegularExpression>
#include <QStringList>

namespace quorvane {

namespace {

QString oneBlankRuns(QString heading)
{
    static const QRegularExpression blanks(QStringLiteral(" {2,}"));
    return heading.replace(blanks, QStringLiteral(" "));
}

QStringList linesOf(const QString &text)
{
    QString normalised = text;
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normalised.replace(u'\r', u'\n');
    QStringList lines = normalised.split(u'\n');
    // A spreadsheet ends its last line with a line break too.
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString tableHeadingLine()
{
    QStringList headings;
    for (const QString &heading :
         {LabelHeading(), OddsHeading(), WantedReturnHeading(), CommissionHeading(), StakeHeading(), ProfitHeading()})
        headings << oneBlankRuns(heading);
    return headings.join(u'\t');
}

// The fields of a row of the copied table: label, odds, wanted return,
// commission, stake, profit.
constexpr qsizetype TableFields = 6;

bool isNumberCell(InputColumn column)
{
    return column != InputColumn::Label;
}

} // namespace

QString gridAsTable(const CalculatorGrid &grid, const StakeStep &step)
{
    const QChar tab = u'\t';
    QStringList lines;
    lines << tableHeadingLine();
    for (int i = 0; i < RowCount; ++i) {
        if (grid.isFilled(i))
            lines << QStringList{grid.labelCells[i],      grid.oddsCells[i],  grid.wantedReturnCells[i],
                                 grid.commissionCells[i], grid.stakeCells[i], grid.profitCells[i]}
                         .join(tab);
    }
    lines << oneBlankRuns(RequiredCapitalHeading()) + tab + grid.requiredCapitalCell;
    lines << BookPercentHeading() + tab + bookPercentage(grid);
    if (!step.isTyped())
        lines << StakeStepHeading() + tab + step.shownText();
    return lines.join(u'\n') + u'\n';
}

PastePlan spreadPaste(InputCell target, const QString &text)
{
    const QStringList lines = linesOf(text);
    const QString separator = decimalSeparator();
    const auto piece = [&separator](InputCell cell, const QString &field) {
        return PastePiece{cell, isNumberCell(cell.column) ? withDecimalSeparator(field, separator) : field};
    };
    PastePlan plan;
    if (target.column == InputColumn::Capital) {
        plan.pieces.push_back(piece(target, lines.value(0)));
        return plan;
    }

    const QString firstField = lines.value(0).section(u'\t', 0, 0);
    const bool fromLabel = target.column == InputColumn::Label
        || (target.column == InputColumn::Odds && !firstField.isEmpty()
            && !readNumber(withDecimalSeparator(firstField, separator)));
    const bool copiedTable = fromLabel && lines.value(0) == tableHeadingLine();

    // The input columns of a row, left to right, from the one a line's first
    // field goes into; from a label, the stake and the profit follow.
    std::vector<InputColumn> columns
        = {InputColumn::Label, InputColumn::Odds, InputColumn::WantedReturn, InputColumn::Commission};
    columns.erase(columns.begin(), columns.begin() + (fromLabel ? 0 : int(target.column) - int(InputColumn::Odds) + 1));
    const qsizetype fieldsTaken = fromLabel ? TableFields : qsizetype(columns.size());

    int row = target.row;
    for (qsizetype line = copiedTable ? 1 : 0; line < lines.size(); ++line) {
        const QStringList fields = lines[line].split(u'\t');
        if (copiedTable && fields.size() != TableFields)
            break;
        if (row >= RowCount) {
            ++plan.linesLeftOut;
            continue;
        }
        for (qsizetype field = 0; field < fields.size() && field < qsizetype(columns.size()); ++field)
            plan.pieces.push_back(piece({columns[std::size_t(field)], row}, fields[field]));
        plan.fieldsLeftOut += int(qMax(qsizetype(0), fields.size() - fieldsTaken));
        ++row;
    }
    return plan;
}

QString pasteLeftOutNote(const PastePlan &plan)
{
    return PasteLeftOutNote(plan.linesLeftOut, plan.fieldsLeftOut);
}

} // namespace quorvane
