// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A bet as the ledger keeps it: money in whole cents, odds and rates as exact
// decimal texts with a dot, the date and time as ISO text of the local time.

#include "calculator/core/LedgerSettlement.h"

#include <QString>

#include <vector>

namespace quorvane {

struct LedgerRow {
    int selection = 0; // from 0; a matched back and lay share theirs
    QString label;
    QString oddsTyped;  // as the window showed them, with the user's mark
    QString odds;       // exact, with a dot
    QString commission; // bookmaker rows: the row's rate in percent, with a dot ("" for none)
    LedgerRowKind kind = LedgerRowKind::Back;
    bool atExchange = false;
    qint64 stakeCents = 0;
    qint64 liabilityCents = 0; // lay rows: stake x (odds - 1), as shown
    bool operator==(const LedgerRow &) const = default;
};

struct LedgerBet {
    qint64 id = 0;      // given by the store
    QString placed;     // "yyyy-MM-ddTHH:mm:ss", local time
    QString event;      // the name the user gave
    QString mode;       // the calculation: alternative, dutch, tolvan, lay-liability ...
    QString step;       // the stake step's setting text ("typed", "0.01")
    QString marketRate; // the exchange's rate in percent, with a dot ("" for none)
    std::vector<LedgerRow> rows;
    Settlement settlement;
    qint64 profitCents = 0;     // once settled
    qint64 commissionCents = 0; // once settled
    bool operator==(const LedgerBet &) const = default;
};

// What the bet puts at risk: back stakes and lay liabilities; a free bet's
// stake is not the user's money and counts nothing.
qint64 stakedCents(const LedgerBet &bet);
// Whether the bet counts in the sums: settled on a row or on none of them.
bool countsInSums(const LedgerBet &bet);
// Works out the bet's profit and commission from its settlement; false when
// its figures cannot be read (nothing changed then).
bool applySettlement(LedgerBet &bet, const Settlement &settlement);

QString settlementText(const Settlement &settlement); // open, none, void, won:N (the selection, from 1)
std::optional<Settlement> settlementFromText(const QString &text);
QString rowKindText(LedgerRowKind kind); // back, lay, free-snr, free-sr
std::optional<LedgerRowKind> rowKindFromText(const QString &text);

} // namespace quorvane
