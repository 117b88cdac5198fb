#include "GridTable.h"

#include "Analysis.h"
#include "Captions.h"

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

} // namespace

QString gridAsTable(const CalculatorGrid &grid, const StakeStep &step)
{
    const QChar tab = u'\t';
    QStringList lines;
    QStringList headings;
    for (const QString &heading :
         {LabelHeading, OddsHeading, WantedReturnHeading, CommissionHeading, StakeHeading, ProfitHeading})
        headings << oneBlankRuns(heading);
    lines << headings.join(tab);
    for (int i = 0; i < RowCount; ++i) {
        if (grid.isFilled(i))
            lines << QStringList{grid.Text8[i], grid.Text1[i], grid.Text3[i],
                                 grid.Text4[i], grid.Text6[i], grid.Text7[i]}
                         .join(tab);
    }
    lines << oneBlankRuns(RequiredCapitalHeading) + tab + grid.Text5;
    lines << BookPercentHeading + tab + bookPercentage(grid);
    if (!step.isTyped())
        lines << StakeStepHeading + tab + step.shownText();
    return lines.join(u'\n') + u'\n';
}

std::vector<PastePiece> spreadPaste(InputCell target, const QString &text)
{
    const QStringList lines = linesOf(text);
    if (target.column == InputColumn::Capital)
        return {{target, lines.value(0)}};

    // The input columns of a row, left to right.
    const InputColumn columns[] = {InputColumn::Odds, InputColumn::WantedReturn, InputColumn::Commission};
    const int firstColumn = int(target.column) - int(InputColumn::Odds);
    std::vector<PastePiece> pieces;
    for (int line = 0; line < lines.size() && target.row + line < RowCount; ++line) {
        const QStringList fields = lines[line].split(u'\t');
        for (int field = 0; field < fields.size() && firstColumn + field < 3; ++field)
            pieces.push_back({{columns[firstColumn + field], target.row + line}, fields[field]});
    }
    return pieces;
}

} // namespace quorvane
