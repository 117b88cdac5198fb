// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/ledger/LedgerCsv.h"

#include <QDateTime>
#include <QStringDecoder>

#include <array>

namespace quorvane {

namespace {

// The heading's names in column order. badColumn and readLedgerCsv index fields by these positions
// (0 bet, 6 settlement, 9 row, 18 liability), and every line must have exactly 19 fields.
constexpr std::array<const char *, 19> Columns
    = {"bet",        "placed", "event",           "mode", "step",      "market_commission",
       "settlement", "profit", "commission_paid", "row",  "selection", "label",
       "odds_typed", "odds",   "commission",      "kind", "venue",     "stake",
       "liability"};

QString field(const QString &text)
{
    // Text without a comma, quote or line end is written bare. Anything else is quoted with each
    // quote doubled, so a"b is written as "a""b".
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n'))
        && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString headingLine()
{
    QStringList names;
    for (const char *name : Columns)
        names << QString::fromLatin1(name);
    // The names are joined without quoting, and readLedgerCsv compares the first record's joined
    // fields with this same text.
    return names.join(QLatin1Char(','));
}

// One record's fields from `text` at `at`; moves `at` past its line end and
// counts the lines it spans. False when a quote is not closed or text
// follows a closing quote.
bool nextRecord(const QString &text, qsizetype &at, QStringList &fields, int &lines)
{
    // lines starts at 1 and grows only for a line feed inside quotes, so the caller can move its
    // line number past a record that spans several lines.
    fields.clear();
    lines = 1;
    QString current;
    bool quoted = false;
    bool afterQuote = false;
    while (at < text.size()) {
        const QChar c = text.at(at);
        if (quoted) {
            ++at;
            if (c == QLatin1Char('"')) {
                // Inside quotes, a doubled quote is one literal quote. A lone quote closes the
                // field, and after it only a comma or a line end may follow.
                if (at < text.size() && text.at(at) == QLatin1Char('"')) {
                    current += c;
                    ++at;
                } else {
                    quoted = false;
                    afterQuote = true;
                }
            } else {
                if (c == QLatin1Char('\n'))
                    ++lines;
                current += c;
            }
            continue;
        }
        if (c == QLatin1Char(',')) {
            fields << current;
            current.clear();
            afterQuote = false;
            ++at;
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            // CR LF counts as one line end; a lone CR or a lone LF also ends the record.
            at += (c == QLatin1Char('\r') && at + 1 < text.size() && text.at(at + 1) == QLatin1Char('\n')) ? 2 : 1;
            fields << current;
            return true;
        } else if (afterQuote) {
            // Text after a closing quote makes the record unreadable. Reading resumes after the
            // next line feed so that later lines can still be checked.
            at = text.indexOf(QLatin1Char('\n'), at);
            at = at < 0 ? text.size() : at + 1;
            return false;
        } else if (c == QLatin1Char('"') && current.isEmpty()) {
            quoted = true;
            ++at;
        } else {
            current += c;
            ++at;
        }
    }
    // At the end of the text, the last field is taken even without a line end; an unclosed quote
    // there makes the record fail.
    fields << current;
    return !quoted;
}

bool isIsoDateTime(const QString &text)
{
    const QDateTime time = QDateTime::fromString(text, Qt::ISODate);
    // Only the 19-character form yyyy-MM-ddTHH:mm:ss passes, because writing the parsed time back
    // must give the same text. A zone, fractions or a missing seconds part are refused.
    return time.isValid() && time.toString(Qt::ISODate) == text && text.size() == 19;
}

bool isExactText(const QString &text, bool emptyAllowed)
{
    if (text.isEmpty())
        return emptyAllowed;
    const std::optional<QString> exact = exactDecimalText(text);
    // Only the exact form that exactDecimalText gives back is accepted, so reading and writing
    // again gives the same bytes.
    return exact && *exact == text;
}

bool isCents(const QString &text)
{
    const std::optional<qint64> cents = centsFromText(text);
    // The same round trip for money: the text must be exactly what centsText writes for the cents
    // it reads as.
    return cents && centsText(*cents) == text;
}

struct Line {
    int number = 0;
    QStringList fields;
};

// The first value of the line that is no value of its kind: its column.
std::optional<QString> badColumn(const QStringList &f)
{
    bool ok = false;
    const auto column = [](int i) { return QString::fromLatin1(Columns[size_t(i)]); };
    // Bet, row and selection numbers must be positive and in plain form, so "01" and "+1" are
    // refused. Event, mode, step, label and typed odds are free text and are not checked.
    if (f[0].toInt(&ok) <= 0 || !ok || QString::number(f[0].toInt()) != f[0])
        return column(0);
    if (!isIsoDateTime(f[1]))
        return column(1);
    if (!isExactText(f[5], true))
        return column(5);
    const std::optional<Settlement> settlement = settlementFromText(f[6]);
    if (!settlement)
        return column(6);
    const bool open = settlement->kind == SettlementKind::Open;
    // An open bet must leave profit and commission_paid empty; any other settlement needs both as
    // cents.
    if (open ? !f[7].isEmpty() : !isCents(f[7]))
        return column(7);
    if (open ? !f[8].isEmpty() : !isCents(f[8]))
        return column(8);
    if (f[9].toInt(&ok) <= 0 || !ok || QString::number(f[9].toInt()) != f[9])
        return column(9);
    if (f[10].toInt(&ok) <= 0 || !ok || QString::number(f[10].toInt()) != f[10])
        return column(10);
    if (!isExactText(f[13], false))
        return column(13);
    if (!isExactText(f[14], true))
        return column(14);
    if (!rowKindFromText(f[15]))
        return column(15);
    if (f[16] != QLatin1String("bookmaker") && f[16] != QLatin1String("exchange"))
        return column(16);
    if (!isCents(f[17]))
        return column(17);
    if (!isCents(f[18]))
        return column(18);
    return std::nullopt;
}

} // namespace

QByteArray ledgerCsv(const std::vector<LedgerBet> &bets)
{
    QString out = headingLine() + QStringLiteral("\r\n");
    int number = 0;
    for (const LedgerBet &bet : bets) {
        // Bets are numbered from 1 by their place in `bets`, not by their store id.
        ++number;
        const bool open = bet.settlement.kind == SettlementKind::Open;
        const QStringList betFields = {QString::number(number),
                                       bet.placed,
                                       field(bet.event),
                                       field(bet.mode),
                                       field(bet.step),
                                       bet.marketRate,
                                       settlementText(bet.settlement),
                                       open ? QString() : centsText(bet.profitCents),
                                       open ? QString() : centsText(bet.commissionCents)};
        // One line per row, with the bet's fields repeated on each; a bet with no rows writes no
        // line.
        for (size_t i = 0; i < bet.rows.size(); ++i) {
            const LedgerRow &row = bet.rows[i];
            const QStringList rowFields = {QString::number(i + 1),
                                           QString::number(row.selection + 1),
                                           field(row.label),
                                           field(row.oddsTyped),
                                           row.odds,
                                           row.commission,
                                           rowKindText(row.kind),
                                           row.atExchange ? QStringLiteral("exchange") : QStringLiteral("bookmaker"),
                                           centsText(row.stakeCents),
                                           centsText(row.liabilityCents)};
            out += betFields.join(QLatin1Char(',')) + QLatin1Char(',') + rowFields.join(QLatin1Char(','))
                + QStringLiteral("\r\n");
        }
    }
    return out.toUtf8();
}

CsvReading readLedgerCsv(const QByteArray &bytes)
{
    CsvReading reading;
    // The size is checked before decoding, so an oversized file is never decoded.
    if (bytes.size() > LedgerCsvByteLimit) {
        reading.problems.push_back({1, CsvProblemKind::TooLarge, QString()});
        return reading;
    }
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError()) {
        // Name the first line that is no UTF-8.
        int line = 1;
        // Each part between line feeds is decoded on its own, and the first part that fails gives
        // the line, counted from 1.
        for (const QByteArray &part : bytes.split('\n')) {
            QStringDecoder one(QStringDecoder::Utf8);
            const QString decoded = one.decode(part); // the decoder works when its result is taken
            if (one.hasError())
                break;
            ++line;
        }
        reading.problems.push_back({line, CsvProblemKind::NotUtf8, QString()});
        return reading;
    }
    qsizetype at = 0;
    int lineNumber = 1;
    QStringList fields;
    int spans = 1;
    const bool headingClosed = nextRecord(text, at, fields, spans);
    // The heading's field texts, joined with commas, must equal the written heading; an unclosed
    // quote in it is refused as well.
    if (!headingClosed || fields.join(QLatin1Char(',')) != headingLine()) {
        reading.problems.push_back({1, CsvProblemKind::Heading, QString()});
        return reading;
    }
    lineNumber += spans;

    std::vector<LedgerBet> bets;
    QStringList betFields; // the current bet's own fields, from its first line
    // Where the numbering stands: the last bet and row seen, and whether a
    // line of that bet could not be read (its other lines are then left
    // unread without a problem of their own unless they have one).
    int lastNumber = 0;
    int lastRow = 0;
    bool broken = false;
    while (at < text.size()) {
        const int line = lineNumber;
        const bool closed = nextRecord(text, at, fields, spans);
        lineNumber += spans;
        // value() gives an empty text for a missing field, so even a short or broken line yields
        // numbers (0 when unreadable) for fail to use.
        const int number = fields.value(0).toInt();
        const int row = fields.value(9).toInt();
        // With lastNumber 2 and lastRow 3, bet 3 row 1 starts a bet and bet 2 row 4 continues one.
        // Any other pair is a BetNumber problem.
        const bool startsBet = number == lastNumber + 1 && row == 1;
        const bool continuesBet = number == lastNumber && row == lastRow + 1;
        const auto fail = [&](CsvProblemKind kind, const QString &column = QString()) {
            reading.problems.push_back({line, kind, column});
            // The bet's number carries the count on, even when its row
            // number is out of place or cannot be read.
            if (number == lastNumber + 1) {
                lastNumber = number;
                // A failing line of the next bet moves the count on. For example, bet 4 with an
                // unreadable row sets lastRow to 1, so bet 4 row 2 can follow.
                lastRow = row > 0 ? row : 1;
                broken = true;
            } else if (number == lastNumber) {
                // Within the same bet, the row count moves on by at least one, so the row after a
                // failed one is still expected.
                lastRow = row > lastRow ? row : lastRow + 1;
                broken = true;
            }
        };
        if (!closed) {
            fail(CsvProblemKind::Unquoted);
            continue;
        }
        if (fields.size() != qsizetype(Columns.size())) {
            fail(CsvProblemKind::FieldCount);
            continue;
        }
        if (const std::optional<QString> column = badColumn(fields)) {
            fail(CsvProblemKind::BadValue, *column);
            continue;
        }
        if (!startsBet && !continuesBet) {
            fail(CsvProblemKind::BetNumber);
            continue;
        }
        // The first nine fields belong to the bet itself, and every later line of the bet must
        // repeat them exactly.
        const QStringList own = fields.mid(0, 9);
        if (startsBet) {
            broken = false;
            LedgerBet bet;
            bet.placed = fields[1];
            bet.event = fields[2];
            bet.mode = fields[3];
            bet.step = fields[4];
            bet.marketRate = fields[5];
            bet.settlement = *settlementFromText(fields[6]);
            bets.push_back(bet);
            betFields = own;
        } else if (broken) {
            // Later lines of a bet that already failed are only counted. One problem already names
            // the bet, and it is lost either way.
            lastRow = row;
            continue;
        } else if (own != betFields) {
            fail(CsvProblemKind::BetFields);
            continue;
        }
        lastNumber = number;
        lastRow = row;
        LedgerBet &bet = bets.back();
        LedgerRow r;
        r.selection = fields[10].toInt() - 1;
        r.label = fields[11];
        r.oddsTyped = fields[12];
        r.odds = fields[13];
        r.commission = fields[14];
        // badColumn has already checked columns 15, 17 and 18, so these optionals all hold values.
        r.kind = *rowKindFromText(fields[15]);
        r.atExchange = fields[16] == QLatin1String("exchange");
        r.stakeCents = *centsFromText(fields[17]);
        r.liabilityCents = *centsFromText(fields[18]);
        bet.rows.push_back(r);
        // The figures are checked once the bet's last line is in.
        const bool lastOfBet = [&] {
            // A copy of the position peeks at the next record without consuming it. The bet ends
            // when there is no next record, when it cannot be read, or when its first field is
            // another bet number.
            qsizetype peek = at;
            QStringList next;
            int ignored = 0;
            if (peek >= text.size() || !nextRecord(text, peek, next, ignored) || next.isEmpty())
                return true;
            return next[0] != fields[0];
        }();
        if (lastOfBet) {
            // Profit and commission are worked out again from the rows. For a settled bet they
            // must match columns 7 and 8 to the cent, and any mismatch is reported on the bet's
            // last line. The worked figures replace the ones read.
            LedgerBet settled = bet;
            if (!applySettlement(settled, bet.settlement)
                || (bet.settlement.kind != SettlementKind::Open
                    && (centsText(settled.profitCents) != fields[7]
                        || centsText(settled.commissionCents) != fields[8])))
                reading.problems.push_back({line, CsvProblemKind::ResultMismatch, QString()});
            else
                bet = settled;
        }
    }
    // Any problem discards every bet, even those read in full, so a file is taken whole or not at
    // all.
    if (!reading.problems.empty())
        return reading;
    reading.bets = std::move(bets);
    return reading;
}

} // namespace quorvane
