// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The totals of a range of the ledger, in whole cents. Only bets settled on
// a row or on none of them count; open and void bets put nothing at risk.

#include "calculator/ledger/LedgerBet.h"

#include <optional>
#include <utility>
#include <vector>

namespace quorvane {

struct LedgerSums {
    qint64 staked = 0;
    qint64 returned = 0; // staked + profit
    qint64 profit = 0;
    qint64 commission = 0;
    std::optional<qint64> roi; // hundredths of a percent, truncated toward zero; none when nothing was staked
    qint64 drawdown = 0;       // the largest fall of the cumulative profit from a high before it (0 is the first high)
    std::vector<std::pair<QString, qint64>> byMonth; // "yyyy-MM" and its profit, oldest first
    bool operator==(const LedgerSums &) const = default;
};

// `bets` oldest first, as the store gives them.
LedgerSums sumLedger(const std::vector<LedgerBet> &bets);
LedgerSums sumLedger(const std::vector<const LedgerBet *> &bets);

// Each bet's cumulative profit after it, in the order given (open and void
// bets repeat the one before).
std::vector<qint64> runningBalance(const std::vector<LedgerBet> &bets);
std::vector<qint64> runningBalance(const std::vector<const LedgerBet *> &bets);

// Whether the bet's event name or one of its rows' labels holds `text`
// (case ignored); the empty text matches every bet.
bool matchesText(const LedgerBet &bet, const QString &text);

} // namespace quorvane
