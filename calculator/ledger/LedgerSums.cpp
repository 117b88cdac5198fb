// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/ledger/LedgerSums.h"

#include <algorithm>

namespace quorvane {

namespace {

// Gives the address of each bet in `bets`, in the same order. The pointers stay valid only while
// `bets` is neither changed nor destroyed. Each overload here uses them only within its own call.
std::vector<const LedgerBet *> pointersTo(const std::vector<LedgerBet> &bets)
{
    std::vector<const LedgerBet *> pointers;
    pointers.reserve(bets.size());
    for (const LedgerBet &bet : bets)
        pointers.push_back(&bet);
    return pointers;
}

} // namespace

LedgerSums sumLedger(const std::vector<LedgerBet> &bets)
{
    return sumLedger(pointersTo(bets));
}

LedgerSums sumLedger(const std::vector<const LedgerBet *> &bets)
{
    LedgerSums sums;
    // `high` starts at 0, so a loss before any gain counts as drawdown. For example, profits of
    // +500, −800 and +200 give balances of 500, −300 and −100. The high is then 500 and the
    // drawdown is 800.
    qint64 balance = 0;
    qint64 high = 0;
    for (const LedgerBet *shown : bets) {
        const LedgerBet &bet = *shown;
        if (!countsInSums(bet))
            continue;
        sums.staked += stakedCents(bet);
        sums.profit += bet.profitCents;
        sums.commission += bet.commissionCents;
        balance += bet.profitCents;
        high = std::max(high, balance);
        sums.drawdown = std::max(sums.drawdown, high - balance);
        // The month is the first seven characters of the placed text. A new entry starts whenever
        // it differs from the last entry, so a month appears only once only if the bets come
        // grouped by month.
        const QStringView month = QStringView(bet.placed).left(7);
        if (sums.byMonth.empty() || sums.byMonth.back().first != month)
            sums.byMonth.emplace_back(month.toString(), 0);
        sums.byMonth.back().second += bet.profitCents;
    }
    sums.returned = sums.staked + sums.profit;
    sums.roi = returnOnInvestment(sums.profit, sums.staked);
    return sums;
}

std::vector<qint64> runningBalance(const std::vector<LedgerBet> &bets)
{
    return runningBalance(pointersTo(bets));
}

std::vector<qint64> runningBalance(const std::vector<const LedgerBet *> &bets)
{
    std::vector<qint64> balances;
    balances.reserve(bets.size());
    qint64 balance = 0;
    for (const LedgerBet *bet : bets) {
        // Bets that don't count still push a balance. This keeps each balance at the same index as
        // its bet.
        if (countsInSums(*bet))
            balance += bet->profitCents;
        balances.push_back(balance);
    }
    return balances;
}

bool matchesText(const LedgerBet &bet, const QString &text)
{
    // The event name is checked first. The rows are searched only when it does not match.
    if (text.isEmpty() || bet.event.contains(text, Qt::CaseInsensitive))
        return true;
    return std::any_of(bet.rows.begin(), bet.rows.end(),
                       [&](const LedgerRow &row) { return row.label.contains(text, Qt::CaseInsensitive); });
}

} // namespace quorvane
