// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/ExchangeTable.h"

#include "calculator/core/NumberText.h"
#include "calculator/core/PastedNumber.h"
#include "ui/UiTexts.h"

#include <QStringList>

namespace quorvane {

namespace {

using H = ExchangeHeading;

// The lay modes add a liability column. BackAndLay gives each row a back bet and a lay bet, each
// with its result before and after commission, so AfterCommission appears twice.
std::vector<ExchangeHeading> columnsOf(ExchangeMode mode)
{
    switch (mode) {
    case ExchangeMode::LayToLiability:
    case ExchangeMode::LayForStake:
        return {H::Label, H::Odds, H::Stake, H::Liability, H::Result, H::AfterCommission};
    case ExchangeMode::BackDutch:
        return {H::Label, H::Odds, H::Stake, H::Result, H::AfterCommission};
    case ExchangeMode::BackAndLay:
        break;
    }
    return {H::Label,     H::BackOdds, H::BackStake,       H::BackKind, H::LayOdds,        H::LayStake,
            H::Liability, H::BackWins, H::AfterCommission, H::LayWins,  H::AfterCommission};
}

// Headings are joined by tabs in columnsOf's order, so the heading of a copied table lines up with
// the fields of its rows.
QString headingLine(ExchangeMode mode, QString (*headingText)(ExchangeHeading) = ExchangeColumnHeading)
{
    QStringList headings;
    for (ExchangeHeading heading : columnsOf(mode))
        headings << headingText(heading);
    return headings.join(u'\t');
}

// A copied table's heading line, in the language shown or in the program's
// own Greek.
bool isHeadingLine(const QString &line, ExchangeMode mode)
{
    return line == headingLine(mode) || line == headingLine(mode, SourceExchangeColumnHeading);
}

// A closing line: its caption, then `values` from the column `firstColumn`
// on, so that each figure stands under its heading.
QString closingLine(const QString &caption, int firstColumn, const QStringList &values)
{
    QStringList fields{caption};
    // Pads with empty fields so that the values start at index firstColumn. For example,
    // firstColumn 4 gives the caption and three blanks, with the first value in the fifth column.
    while (fields.size() < firstColumn)
        fields << QString();
    return (fields + values).join(u'\t');
}

QStringList linesOf(const QString &text)
{
    QString normalised = text;
    // "\r\n" is replaced first, so a Windows line end becomes one break and not two; a lone "\r"
    // is then turned into "\n".
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normalised.replace(u'\r', u'\n');
    QStringList lines = normalised.split(u'\n');
    // A spreadsheet ends its last line with a line break too.
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

const ExchangeOutcome *outcomeOf(const ExchangeResult &result, OutcomeKind kind, int row)
{
    // A linear search on both kind and row; the NoneWins outcome is looked up with row -1.
    for (const ExchangeOutcome &outcome : result.outcomes) {
        if (outcome.kind == kind && outcome.row == row)
            return &outcome;
    }
    return nullptr;
}

QStringList beforeAndAfter(const ExchangeOutcome *outcome)
{
    if (!outcome)
        return {QString(), QString()};
    return {outcome->before, outcome->after};
}

} // namespace

QString exchangeAsTable(const ExchangeInput &input, const ExchangeResult &result)
{
    const ExchangeMode mode = input.mode;
    const bool pairs = mode == ExchangeMode::BackAndLay;
    const bool lays = mode == ExchangeMode::LayToLiability || mode == ExchangeMode::LayForStake;
    QStringList lines{headingLine(mode)};

    // When shown is null, the stake, liability and result fields stay empty, but they are still
    // written, so later fields stay under their headings.
    const auto rowLine = [&](const ExchangeRowInput &typed, const ExchangeRowResult *shown, int resultRow) {
        const QString stake = shown ? shown->stake : QString();
        const QString liability = shown ? shown->liability : QString();
        if (pairs) {
            return (QStringList{typed.label, typed.backOdds, typed.backStake, ExchangeBackKindName(int(typed.backKind)),
                                typed.odds, stake, liability}
                    + beforeAndAfter(shown ? outcomeOf(result, OutcomeKind::BackWins, resultRow) : nullptr)
                    + beforeAndAfter(shown ? outcomeOf(result, OutcomeKind::LayWins, resultRow) : nullptr))
                .join(u'\t');
        }
        QStringList fields{typed.label, typed.odds, stake};
        if (lays)
            fields << liability;
        fields << beforeAndAfter(shown ? outcomeOf(result, OutcomeKind::RowWins, resultRow) : nullptr);
        return fields.join(u'\t');
    };

    if (result.problem != ExchangeProblem::None) {
        // The rows as typed, for a table that cannot be calculated yet.
        for (const ExchangeRowInput &typed : input.rows) {
            // A row is copied only when its odds, or in BackAndLay its back odds or back stake,
            // hold more than spaces.
            const bool typedAny = !typed.odds.trimmed().isEmpty()
                || (pairs && (!typed.backOdds.trimmed().isEmpty() || !typed.backStake.trimmed().isEmpty()));
            if (typedAny)
                lines << rowLine(typed, nullptr, -1);
        }
        return lines.join(u'\n') + u'\n';
    }

    // result.rows holds only the rows that were calculated: inputRow points back to the typed row,
    // and n is the row's index among the outcomes.
    for (std::size_t n = 0; n < result.rows.size(); ++n)
        lines << rowLine(input.rows[std::size_t(result.rows[n].inputRow)], &result.rows[n], int(n));

    const int columnCount = int(columnsOf(mode).size());
    // The totals start under the stake column. That is index 2 in the lay and back modes, and
    // index 5 (the lay stake) in BackAndLay, with the liability total in the column after it.
    const int stakeColumn = pairs ? 5 : 2;
    // Column 4 is the Result column in the lay modes, so the before and after figures stand under
    // Result and AfterCommission.
    if (lays)
        lines << closingLine(ExchangeNoneWinsCaption(), 4,
                             beforeAndAfter(outcomeOf(result, OutcomeKind::NoneWins, -1)));
    QStringList totals{result.totalStake};
    if (lays || pairs)
        totals << result.totalLiability;
    lines << closingLine(ExchangeTotalCaption(), stakeColumn, totals);
    // columnCount - 1 is the last column, AfterCommission. For example, it is index 5 in the lay
    // modes.
    lines << closingLine(ExchangeLowestCaption(), columnCount - 1, {result.lowestAfter});
    const QString commission = input.commission.trimmed();
    // An empty commission is written as 0, so the line always has a figure.
    lines << closingLine(ExchangeCommissionCaption(), 1, {commission.isEmpty() ? QStringLiteral("0") : commission});
    return lines.join(u'\n') + u'\n';
}

std::optional<BackBetKind> backBetKindOf(const QString &text)
{
    const QString trimmed = text.trimmed();
    // kinds and words are indexed by the same k. Each kind is matched by its fixed word, by the
    // name shown, or by the program's own Greek name.
    const BackBetKind kinds[]
        = {BackBetKind::Qualifying, BackBetKind::FreeStakeNotReturned, BackBetKind::FreeStakeReturned};
    const char *const words[] = {"normal", "free-snr", "free-sr"};
    for (int k = 0; k < ExchangeBackKindCount; ++k) {
        if (trimmed == QLatin1String(words[k]) || trimmed == ExchangeBackKindName(k)
            || trimmed == SourceExchangeBackKindName(k))
            return kinds[k];
    }
    return std::nullopt;
}

ExchangePaste readExchangePaste(const QString &text, int firstRow, ExchangeMode mode)
{
    const QStringList lines = linesOf(text);
    const QString separator = decimalSeparator();
    const auto number = [&separator](const QString &field) { return withDecimalSeparator(field, separator); };

    std::optional<ExchangeMode> copiedFrom;
    // LayForStake has the same columns as LayToLiability, so the heading check for LayToLiability
    // covers both. A later match replaces an earlier one.
    for (ExchangeMode mode : {ExchangeMode::LayToLiability, ExchangeMode::BackDutch, ExchangeMode::BackAndLay}) {
        if (!lines.isEmpty() && isHeadingLine(lines.first(), mode))
            copiedFrom = mode;
    }
    // Fields are read with the layout of the copied table when its heading is recognised;
    // otherwise they are read with the current mode's layout.
    const bool pairs = copiedFrom.value_or(mode) == ExchangeMode::BackAndLay;

    ExchangePaste paste;
    int row = firstRow;
    for (qsizetype line = copiedFrom ? 1 : 0; line < lines.size(); ++line) {
        const QStringList fields = lines[line].split(u'\t');
        // Every row of a copied table has its odds; its closing lines have none.
        if (copiedFrom && fields.value(1).isEmpty())
            break;
        // Lines past the last row are counted but not read, so the caller can report how many were
        // left out.
        if (row >= ExchangeRowCount) {
            ++paste.linesLeftOut;
            continue;
        }
        ExchangeRowInput typed;
        typed.label = fields.value(0);
        if (pairs) {
            typed.backOdds = number(fields.value(1));
            typed.backStake = number(fields.value(2));
            // A missing or unknown kind is read as a qualifying bet.
            typed.backKind = backBetKindOf(fields.value(3)).value_or(BackBetKind::Qualifying);
            typed.odds = number(fields.value(4));
        } else {
            typed.odds = number(fields.value(1));
        }
        paste.rows.push_back(typed);
        ++row;
    }
    return paste;
}

} // namespace quorvane
