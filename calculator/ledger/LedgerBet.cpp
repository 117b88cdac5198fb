// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/ledger/LedgerBet.h"

namespace quorvane {

// Adds each back row's stake and each lay row's liability; the two free-stake kinds add nothing.
// For example, back 1000 and lay liability 1500 give 2500, and a bet with no rows gives 0.
qint64 stakedCents(const LedgerBet &bet)
{
    qint64 staked = 0;
    for (const LedgerRow &row : bet.rows) {
        if (row.kind == LedgerRowKind::Back)
            staked += row.stakeCents;
        else if (row.kind == LedgerRowKind::Lay)
            staked += row.liabilityCents;
    }
    return staked;
}

bool countsInSums(const LedgerBet &bet)
{
    // Open and Void bets are left out of the sums. Only a settlement on a row or on none counts.
    return bet.settlement.kind == SettlementKind::RowWins || bet.settlement.kind == SettlementKind::NoneWins;
}

bool applySettlement(LedgerBet &bet, const Settlement &settlement)
{
    // settleBet works on LedgerRowBet copies that hold only what settling needs; labels, typed
    // odds and liabilities are not passed.
    std::vector<LedgerRowBet> rows;
    rows.reserve(bet.rows.size());
    for (const LedgerRow &row : bet.rows)
        rows.push_back({row.selection, row.kind, row.atExchange, row.odds, row.commission, row.stakeCents});
    const std::optional<SettledAmounts> amounts = settleBet(rows, bet.marketRate, settlement);
    // The bet is written only once settleBet gives amounts, so a failure leaves its settlement,
    // profit and commission as they were.
    if (!amounts)
        return false;
    bet.settlement = settlement;
    bet.profitCents = amounts->profitCents;
    bet.commissionCents = amounts->commissionCents;
    return true;
}

QString settlementText(const Settlement &settlement)
{
    switch (settlement.kind) {
    case SettlementKind::Open:
        return QStringLiteral("open");
    case SettlementKind::NoneWins:
        return QStringLiteral("none");
    case SettlementKind::Void:
        return QStringLiteral("void");
    case SettlementKind::RowWins:
        break;
    }
    // RowWins falls out of the switch to here. The row is kept from 0 but written from 1, so row 2
    // gives "won:3".
    return QStringLiteral("won:") + QString::number(settlement.row + 1);
}

std::optional<Settlement> settlementFromText(const QString &text)
{
    if (text == QLatin1String("open"))
        return Settlement{SettlementKind::Open, -1};
    if (text == QLatin1String("none"))
        return Settlement{SettlementKind::NoneWins, -1};
    if (text == QLatin1String("void"))
        return Settlement{SettlementKind::Void, -1};
    if (!text.startsWith(QLatin1String("won:")))
        return std::nullopt;
    const QString number = text.mid(4);
    bool ok = false;
    const int row = number.toInt(&ok);
    // The round trip through QString::number accepts only the plain form. "won:03", "won:+3" and
    // "won:0" are refused, and "won:3" gives row 2.
    if (!ok || row < 1 || number != QString::number(row))
        return std::nullopt;
    return Settlement{SettlementKind::RowWins, row - 1};
}

QString rowKindText(LedgerRowKind kind)
{
    switch (kind) {
    case LedgerRowKind::Back:
        return QStringLiteral("back");
    case LedgerRowKind::Lay:
        return QStringLiteral("lay");
    case LedgerRowKind::FreeStakeNotReturned:
        return QStringLiteral("free-snr");
    case LedgerRowKind::FreeStakeReturned:
        return QStringLiteral("free-sr");
    }
    // Reached only for a value outside the four kinds; rowKindFromText matches no kind to this
    // empty text.
    return QString();
}

std::optional<LedgerRowKind> rowKindFromText(const QString &text)
{
    // Reverses rowKindText by trying each of the four kinds, so only a text that rowKindText
    // writes is accepted.
    for (LedgerRowKind kind : {LedgerRowKind::Back, LedgerRowKind::Lay, LedgerRowKind::FreeStakeNotReturned,
                               LedgerRowKind::FreeStakeReturned})
        if (rowKindText(kind) == text)
            return kind;
    return std::nullopt;
}

} // namespace quorvane
