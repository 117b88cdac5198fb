// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a recorded bet gives once its event is over, on exact fractions. The
// ledger keeps money as whole cents and odds and rates as exact decimal
// texts written with a dot ("2.5", "5"); this is where they meet. No words.

#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

namespace quorvane {

// A row's bet. Back and lay rows at the exchange share the market's
// commission; a back row at a bookmaker pays its own row's commission on
// its own winnings (the main window's commission column).
enum class LedgerRowKind {
    Back,
    Lay,                  // always at the exchange
    FreeStakeNotReturned, // a free back bet: a win pays the winnings only, a loss costs nothing
    FreeStakeReturned,    // a free back bet: a win pays the winnings and the stake
};

// Rows of one selection (a back bet and the lay that matches it) share
// their selection number; the rows of a dutch are each a selection.
struct LedgerRowBet {
    int selection = 0;
    LedgerRowKind kind = LedgerRowKind::Back;
    bool atExchange = false;
    QString odds;       // exact, with a dot
    QString commission; // the row's rate in percent, with a dot; empty counts as 0 (bookmaker rows)
    qint64 stakeCents = 0;
};

enum class SettlementKind { Open, RowWins, NoneWins, Void };

struct Settlement {
    SettlementKind kind = SettlementKind::Open;
    int row = -1; // RowWins: the winning selection (from 0)
    bool operator==(const Settlement &) const = default;
};

struct SettledAmounts {
    qint64 profitCents = 0;     // after every commission, truncated toward zero to the cent
    qint64 commissionCents = 0; // paid, truncated toward zero to the cent
    bool operator==(const SettledAmounts &) const = default;
};

// The bet's result: each row's win or loss, a bookmaker row's commission
// taken from its own winnings, the exchange's commission (`marketRate`, in
// percent with a dot, empty for 0) from the exchange rows' net win when it
// is positive and nothing on a net loss. A void bet and an open one give 0.
// Nothing when a text is no number or no row is of the winning selection.
std::optional<SettledAmounts> settleBet(const std::vector<LedgerRowBet> &rows, const QString &marketRate,
                                        const Settlement &settlement);

// A decimal text with a dot ("2,50" or "2.50" in, "2.5" out) as the ledger
// keeps it: the exact value written without trailing zeros. Nothing when
// the text is no number by the cells' rules (either mark is taken).
// A value that no decimal writes out is kept as "numerator/denominator".
std::optional<QString> exactDecimalText(const QString &typed);
// The same for odds as the cells take them: decimal, fractional ("5/2" is
// 3.5) or American ("+450" is 5.5); "1/3" is kept as "4/3".
std::optional<QString> exactOddsText(const QString &typed);

// Cents as a text with a dot and two decimals ("-6.86"), and back (at most
// two decimals, an optional minus; nothing otherwise).
QString centsText(qint64 cents, QChar decimalMark = QLatin1Char('.'));
std::optional<qint64> centsFromText(const QString &text);

// A cell text (the user's mark) that holds whole cents as a number of
// cents; a value with more decimals is truncated toward zero to the cent.
std::optional<qint64> cellCents(const QString &cell);

// The return on investment in hundredths of a percent, truncated toward
// zero: 10000 profit / staked. Nothing when nothing was staked.
std::optional<qint64> returnOnInvestment(qint64 profitCents, qint64 stakedCents);

} // namespace quorvane
