// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/core/GridTable.h"

#include "calculator/core/Analysis.h"
#include "calculator/core/NumberRules.h"
#include "calculator/core/PastedNumber.h"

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

const QString &headingOf(const TableHeadings &headings, TableHeading id)
{
    return headings[std::size_t(id)];
}

QString tableHeadingLine(const TableHeadings &headings)
{
    QStringList line;
    for (const TableHeading id : {TableHeading::Label, TableHeading::Odds, TableHeading::WantedReturn,
                                  TableHeading::Commission, TableHeading::Stake, TableHeading::Profit})
        line << oneBlankRuns(headingOf(headings, id));
    return line.join(u'\t');
}

// The fields of a row of the copied table: label, odds, wanted return,
// commission, stake, profit; then the real return and the tick.
constexpr qsizetype TableFields = 6;
constexpr qsizetype TableFieldsWithTicks = 8;
constexpr qsizetype TickField = 7;

// The heading of the table with the real returns and the ticks.
QString tableHeadingLineWithTicks(const TableHeadings &headings)
{
    return tableHeadingLine(headings) + u'\t' + oneBlankRuns(headingOf(headings, TableHeading::RealReturn)) + u'\t'
        + oneBlankRuns(headingOf(headings, TableHeading::FixedReturn));
}

bool isNumberCell(InputColumn column)
{
    return column != InputColumn::Label;
}

} // namespace

QString gridAsTable(const CalculatorGrid &grid, const TableHeadings &headings, const StakeStep &step)
{
    const QChar tab = u'\t';
    const AnalysisFigures figures = analyse(grid);
    QStringList lines;
    lines << tableHeadingLineWithTicks(headings);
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
    lines << oneBlankRuns(headingOf(headings, TableHeading::RequiredCapital)) + tab + grid.requiredCapitalCell;
    lines << headingOf(headings, TableHeading::BookPercent) + tab + figures.bookPercent;
    if (!step.isTyped())
        lines << headingOf(headings, TableHeading::StakeStep) + tab + step.shownText();
    lines << oneBlankRuns(headingOf(headings, TableHeading::Capital)) + tab + grid.capitalCell;
    lines << oneBlankRuns(headingOf(headings, TableHeading::Unspent)) + tab + figures.unspent;
    return lines.join(u'\n') + u'\n';
}

PastePlan spreadPaste(InputCell target, const QString &text, const TableHeadings &headings,
                      const TableHeadings *alsoKnown)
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
    // A copied table is known by its six headings in the language shown or
    // in the program's own Greek; with two fields more it has the real
    // returns and the ticks.
    const QString headingLine = lines.value(0);
    const qsizetype headingFields = headingLine.count(u'\t') + 1;
    const QString firstSix = headingLine.section(u'\t', 0, TableFields - 1);
    const bool knownHeadings = fromLabel
        && (firstSix == tableHeadingLine(headings) || (alsoKnown && firstSix == tableHeadingLine(*alsoKnown)));
    const bool withTicks = knownHeadings && headingFields == TableFieldsWithTicks;
    const bool copiedTable = knownHeadings && (withTicks || headingFields == TableFields);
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
        if (fields.size() == 2 && fields[0] == oneBlankRuns(headingOf(headings, TableHeading::Capital))) {
            plan.pieces.push_back(piece({InputColumn::Capital, 0}, fields[1]));
            break;
        }
    }
    return plan;
}

} // namespace quorvane
