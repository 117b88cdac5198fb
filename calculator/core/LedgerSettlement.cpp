// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/core/LedgerSettlement.h"

#include "calculator/core/NumberRules.h"

#include <algorithm>

namespace quorvane {

namespace {

// A decimal with a dot, or an exact value that no decimal writes out, as
// "numerator/denominator" (odds of 4/3 typed as 1/3).
std::optional<Exact> readDotted(const QString &text)
{
    // The text splits at the first slash into two dotted decimals that may carry a sign. The
    // denominator must be above zero, so "3/0" and "3/-2" give nothing. "4/3" gives 4/3, and
    // "1.5/2" gives 3/4.
    if (const qsizetype slash = text.indexOf(u'/'); slash >= 0) {
        const std::optional<Exact> above = readNumber(text.first(slash), NumberFormat::dot());
        const std::optional<Exact> below = readNumber(text.sliced(slash + 1), NumberFormat::dot());
        if (!above || !below || sgn(*below) <= 0)
            return std::nullopt;
        return Exact(*above / *below);
    }
    return readNumber(text, NumberFormat::dot());
}

// The exact value as the ledger keeps it: a decimal with a dot and no
// trailing zeros where one writes it out, else "numerator/denominator".
QString exactText(const Exact &value)
{
    // Strips every factor 2 and 5 from the denominator. Only a denominator made of them alone has
    // a finite decimal. For example, 5/2 leaves 1 and is written "2.5", while 4/3 leaves 3 and is
    // written "4/3".
    mpz_class rest = value.get_den();
    for (const unsigned long prime : {2UL, 5UL})
        while (mpz_divisible_ui_p(rest.get_mpz_t(), prime))
            rest /= prime;
    if (rest == 1)
        return writeExactNumber(value, NumberFormat::dot()).value_or(QString());
    return QString::fromStdString(value.get_num().get_str()) + u'/' + QString::fromStdString(value.get_den().get_str());
}

std::optional<qint64> toCents(const Exact &value)
{
    // Truncates to a multiple of 1/100 and scales by 100, which leaves the denominator at 1. For
    // example, -6.859 becomes -6.85 and then -685.
    const Exact cents = roundTo(value, cent(), Rounding::TowardZero) * 100;
    const mpz_class whole = cents.get_num(); // a whole number after the truncation
    // A cent count beyond a long gives nothing rather than a wrapped value.
    if (!whole.fits_slong_p())
        return std::nullopt;
    return qint64(whole.get_si());
}

Exact fromCents(qint64 cents)
{
    return Exact(mpz_class(static_cast<long>(cents)), 100);
}

} // namespace

std::optional<SettledAmounts> settleBet(const std::vector<LedgerRowBet> &rows, const QString &marketRate,
                                        const Settlement &settlement)
{
    // The values read in the loop below, kept at the same index as their row, so read[i] belongs
    // to rows[i].
    struct Row {
        Exact odds;
        Exact rate;
    };
    std::vector<Row> read;
    for (const LedgerRowBet &row : rows) {
        const std::optional<Exact> odds = readDotted(row.odds);
        const std::optional<Exact> rate = row.commission.isEmpty() ? Exact(0) : readDotted(row.commission);
        if (!odds || !rate)
            return std::nullopt;
        // A percent becomes a fraction here: a rate of "5" is stored as 1/20.
        read.push_back({*odds, *rate / 100});
    }
    // The market rate stays in percent and is divided by 100 only where it is charged.
    const std::optional<Exact> market = marketRate.isEmpty() ? Exact(0) : readDotted(marketRate);
    if (!market)
        return std::nullopt;
    // Every text is read before this check, so a malformed odds or rate text gives nothing even
    // for an open or void bet.
    if (settlement.kind == SettlementKind::RowWins
        && std::none_of(rows.begin(), rows.end(),
                        [&](const LedgerRowBet &row) { return row.selection == settlement.row; }))
        return std::nullopt;
    if (settlement.kind == SettlementKind::Open || settlement.kind == SettlementKind::Void)
        return SettledAmounts{};

    Exact bookmaker = 0;  // the bookmaker rows' results after their own commission
    Exact exchange = 0;   // the exchange rows' net result before commission
    Exact commission = 0; // every commission charged
    for (size_t i = 0; i < rows.size(); ++i) {
        const LedgerRowBet &row = rows[i];
        const Exact stake = fromCents(row.stakeCents);
        // Under NoneWins no row wins, so every row takes its losing result.
        const bool wins = settlement.kind == SettlementKind::RowWins && settlement.row == row.selection;
        Exact result;
        switch (row.kind) {
        case LedgerRowKind::Back:
            // Back 10 at 2.5: a win gives +15 and a loss gives -10.
            result = wins ? Exact(stake * (read[i].odds - 1)) : Exact(-stake);
            break;
        case LedgerRowKind::Lay:
            // Lay 10 at 3: the lay loses 20 when the selection wins and keeps the stake of 10
            // otherwise.
            result = wins ? Exact(-stake * (read[i].odds - 1)) : stake;
            break;
        case LedgerRowKind::FreeStakeNotReturned:
            result = wins ? Exact(stake * (read[i].odds - 1)) : Exact(0);
            break;
        case LedgerRowKind::FreeStakeReturned:
            result = wins ? Exact(stake * read[i].odds) : Exact(0);
            break;
        }
        // A lay row always counts toward the exchange, whatever its atExchange flag says. The
        // row's own rate is then not used.
        if (row.atExchange || row.kind == LedgerRowKind::Lay) {
            exchange += result;
        } else {
            // A bookmaker row pays its own rate only on a positive result. A loss is charged
            // nothing.
            const Exact charged = result > 0 ? Exact(result * read[i].rate) : Exact(0);
            commission += charged;
            bookmaker += result - charged;
        }
    }
    // The market rate is charged on the net sum of all exchange rows, so one row's loss offsets
    // another's win. For example, a net +20 at a 2% rate is charged 0.40.
    const Exact charged = exchange > 0 ? Exact(exchange * (*market / 100)) : Exact(0);
    commission += charged;
    // Profit and commission are each truncated to the cent on their own, after all the arithmetic
    // is done exactly.
    const Exact profit = bookmaker + exchange - charged;
    const std::optional<qint64> profitCents = toCents(profit);
    const std::optional<qint64> commissionCents = toCents(commission);
    if (!profitCents || !commissionCents)
        return std::nullopt;
    return SettledAmounts{*profitCents, *commissionCents};
}

std::optional<QString> exactDecimalText(const QString &typed)
{
    QString text = typed.trimmed();
    // A comma is turned into a dot so that either mark is read. A text holding both marks ends up
    // with two dots and is no number.
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    const std::optional<Exact> value = readDotted(text);
    if (!value)
        return std::nullopt;
    return exactText(*value);
}

std::optional<QString> exactOddsText(const QString &typed)
{
    QString text = typed.trimmed();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    // readOdds takes American and fractional forms first and falls back to a dotted decimal.
    const std::optional<Exact> value = readOdds(text, NumberFormat::dot());
    if (!value)
        return std::nullopt;
    return exactText(*value);
}

QString centsText(qint64 cents, QChar decimalMark)
{
    const bool negative = cents < 0;
    // The magnitude is worked out in unsigned arithmetic, so even the lowest qint64 is negated
    // without overflow.
    const quint64 magnitude = negative ? quint64(0) - quint64(cents) : quint64(cents);
    QString text = QString::number(magnitude / 100);
    text += decimalMark;
    const quint64 fraction = magnitude % 100;
    // Two digits are always written: 5 cents gives "0.05", and -686 gives "-6.86".
    text += QLatin1Char(char('0' + fraction / 10));
    text += QLatin1Char(char('0' + fraction % 10));
    return negative ? QLatin1Char('-') + text : text;
}

std::optional<qint64> centsFromText(const QString &text)
{
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    // More than two digits after the first dot gives nothing, as with "1.234". A fraction such as
    // "1/3" passes this check and is truncated to 33 cents.
    if (point >= 0 && text.size() - point - 1 > 2)
        return std::nullopt;
    const std::optional<Exact> value = readDotted(text);
    if (!value)
        return std::nullopt;
    return toCents(*value);
}

std::optional<qint64> cellCents(const QString &cell)
{
    // Holds the user's decimal separator for the duration of this reading.
    const SeparatorHold user;
    const std::optional<Exact> value = readNumber(cell.trimmed());
    if (!value)
        return std::nullopt;
    return toCents(*value);
}

std::optional<qint64> returnOnInvestment(qint64 profitCents, qint64 stakedCents)
{
    if (stakedCents == 0)
        return std::nullopt;
    const Exact roi = Exact(mpz_class(static_cast<long>(profitCents)), mpz_class(static_cast<long>(stakedCents)));
    // Scaling by 100 into percent, and then again by 100 inside toCents, gives hundredths of a
    // percent. For example, 250 on 1000 gives 1/4, then 25, then 2500.
    return toCents(roi * 100);
}

} // namespace quorvane
