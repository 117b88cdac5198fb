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
// commission, stake, profit; then the real return and the tick.
constexpr qsizetype TableFields = 6;
constexpr qsizetype TableFieldsWithTicks = 8;
constexpr qsizetype TickField = 7;

// The heading of the table with the real returns and the ticks.
QString tableHeadingLineWithTicks()
{
    return tableHeadingLine() + u'\t' + oneBlankRuns(AnalysisColumnHeading(2)) + u'\t'
        + oneBlankRuns(FixedReturnHeading());
}

QString capitalHeading()
{
    return oneBlankRuns(AnalysisTotalCaption(1));
}

bool isNumberCell(InputColumn column)
{
    return column != InputColumn::Label;
}

} // namespace

QString gridAsTable(const CalculatorGrid &grid, const StakeStep &step)
{
    const QChar tab = u'\t';
    const AnalysisFigures figures = analyse(grid);
    QStringList lines;
    lines << tableHeadingLineWithTicks();
    for (int i = 0, filled = 0; i < RowCount; ++i) {
        if (grid.isFilled(i))
            lines << QStringList{grid.labelCells[i],
                                 grid.oddsCells[i],
                                 grid.wantedReturnCells[i],
                                 grid.commissionCells[i],
                                 grid.stakeCells[i],
                                 grid.profitCells[i],
                                 figures.rows[std::size_t(filled++)].realReturn,
                                 grid.fixedReturnBoxes[i] ? QStringLiteral("1") : QStringLiteral("0")}
                         .join(tab);
    }
    lines << oneBlankRuns(RequiredCapitalHeading()) + tab + grid.requiredCapitalCell;
    lines << BookPercentHeading() + tab + figures.bookPercent;
    if (!step.isTyped())
        lines << StakeStepHeading() + tab + step.shownText();
    lines << capitalHeading() + tab + grid.capitalCell;
    lines << oneBlankRuns(AnalysisTotalCaption(2)) + tab + figures.unspent;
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
            && !readOdds(withDecimalSeparator(firstField, separator)));
    const bool withTicks = fromLabel && lines.value(0) == tableHeadingLineWithTicks();
    const bool copiedTable = withTicks || (fromLabel && lines.value(0) == tableHeadingLine());
    const qsizetype rowFields = withTicks ? TableFieldsWithTicks : TableFields;

    // The input columns of a row, left to right, from the one a line's first
    // field goes into; from a label, the stake and the profit follow.
    std::vector<InputColumn> columns
        = {InputColumn::Label, InputColumn::Odds, InputColumn::WantedReturn, InputColumn::Commission};
    columns.erase(columns.begin(), columns.begin() + (fromLabel ? 0 : int(target.column) - int(InputColumn::Odds) + 1));
    const qsizetype fieldsTaken = fromLabel ? rowFields : qsizetype(columns.size());

    int row = target.row;
    qsizetype line = copiedTable ? 1 : 0;
    for (; line < lines.size(); ++line) {
        const QStringList fields = lines[line].split(u'\t');
        if (copiedTable && fields.size() != rowFields)
            break;
        if (row >= RowCount) {
            ++plan.linesLeftOut;
            continue;
        }
        for (qsizetype field = 0; field < fields.size() && field < qsizetype(columns.size()); ++field)
            plan.pieces.push_back(piece({columns[std::size_t(field)], row}, fields[field]));
        if (withTicks)
            plan.ticks.push_back({row, fields[TickField] == QLatin1String("1")});
        plan.fieldsLeftOut += int(qMax(qsizetype(0), fields.size() - fieldsTaken));
        ++row;
    }
    // The capital among the closing lines, so that "Dutch" and "Tolvan" run
    // on the pasted rows as they ran when the table was copied.
    for (; withTicks && line < lines.size(); ++line) {
        const QStringList fields = lines[line].split(u'\t');
        if (fields.size() == 2 && fields[0] == capitalHeading()) {
            plan.pieces.push_back(piece({InputColumn::Capital, 0}, fields[1]));
            break;
        }
    }
    return plan;
}

QString pasteLeftOutNote(const PastePlan &plan)
{
    return PasteLeftOutNote(plan.linesLeftOut, plan.fieldsLeftOut);
}

} // namespace quorvane
