// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Bets the ledger's tests share: the matched bet and the dutch of the
// exchange and main windows' worked examples.

#include "calculator/ledger/LedgerBet.h"

namespace quorvane::testing {

// Builds one row of a bet. Amounts are in cents and odds are given with a dot, the way they are
// kept; the typed form gets a comma in place of each dot. Left to the defaults, a row is a back
// bet at a bookmaker, with no liability and no commission of its own.
inline LedgerRow ledgerRow(int selection, const QString &label, const QString &odds, qint64 stake,
                           LedgerRowKind kind = LedgerRowKind::Back, bool atExchange = false, qint64 liability = 0,
                           const QString &commission = QString())
{
    LedgerRow row;
    row.selection = selection;
    row.label = label;
    // odds is a const reference, so replace works on a copy.
    row.oddsTyped = QString(odds).replace(QLatin1Char('.'), QLatin1Char(','));
    row.odds = odds;
    row.commission = commission;
    row.kind = kind;
    row.atExchange = atExchange;
    row.stakeCents = stake;
    row.liabilityCents = liability;
    return row;
}

// Back 100 at 2,5 at a bookmaker, lay 98,04 at 2,6 at 5 %: -6,86 either way.
inline LedgerBet matchedBet()
{
    // placed is ISO text with no time zone; the CSV tests reject any other form of it.
    LedgerBet bet;
    bet.placed = QStringLiteral("2026-03-14T15:30:00");
    bet.event = QStringLiteral("Άρης - ΠΑΟΚ");
    bet.mode = QStringLiteral("back-lay");
    bet.step = QStringLiteral("0.01");
    // The market commission is a percentage written as text: 5 means 5 %.
    bet.marketRate = QStringLiteral("5");
    bet.rows = {ledgerRow(0, QStringLiteral("Άρης"), QStringLiteral("2.5"), 10000),
                ledgerRow(0, QStringLiteral("Άρης"), QStringLiteral("2.6"), 9804, LedgerRowKind::Lay, true, 15686)};
    return bet;
}

// Dutch 100 on 5 / 2 / 4,5 at the step 0,01.
inline LedgerBet dutchBet()
{
    LedgerBet bet;
    bet.placed = QStringLiteral("2026-04-02T20:45:10");
    bet.event = QStringLiteral("1, X, 2");
    bet.mode = QStringLiteral("dutch");
    bet.step = QStringLiteral("0.01");
    // Each row returns about the same: 2169 x 5 = 10845, 5421 x 2 = 10842 and 2410 x 4,5 = 10845,
    // against 10000 staked in all.
    bet.rows = {ledgerRow(0, QStringLiteral("1"), QStringLiteral("5"), 2169),
                ledgerRow(1, QStringLiteral("X"), QStringLiteral("2"), 5421),
                ledgerRow(2, QStringLiteral("2"), QStringLiteral("4.5"), 2410)};
    return bet;
}

// Lay 10 at 3 and 5 at 4 at 5 %.
inline LedgerBet layTwo()
{
    LedgerBet bet;
    bet.placed = QStringLiteral("2026-05-03T12:00:00");
    bet.event = QStringLiteral("lays");
    bet.mode = QStringLiteral("lay-liability");
    bet.step = QStringLiteral("0.01");
    bet.marketRate = QStringLiteral("5");
    // Each liability is the stake times the odds minus one: 1000 x 2 = 2000 and 500 x 3 = 1500.
    bet.rows = {ledgerRow(0, QStringLiteral("a"), QStringLiteral("3"), 1000, LedgerRowKind::Lay, true, 2000),
                ledgerRow(1, QStringLiteral("b"), QStringLiteral("4"), 500, LedgerRowKind::Lay, true, 1500)};
    return bet;
}

} // namespace quorvane::testing
