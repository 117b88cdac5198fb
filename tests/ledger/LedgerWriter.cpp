// SPDX-License-Identifier: GPL-3.0-or-later
// Records bets into the ledger at the path given, without end, and prints
// how many are committed after each write, so a test may kill it at any
// moment and know what must be there.

#include "calculator/ledger/LedgerStore.h"
#include "tests/ledger/LedgerSamples.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    quorvane::LedgerOpening opening = quorvane::LedgerStore::open(QString::fromLocal8Bit(argv[1]));
    if (!opening.store)
        return 1;
    // A single bet and a batch of 500 in turn, so a kill lands in the middle
    // of a long write as well as a short one; after each write, the number of
    // bets committed so far.
    quorvane::LedgerBet bet = quorvane::testing::dutchBet();
    qint64 committed = 0;
    for (int n = 0;; ++n) {
        bet.event = QStringLiteral("bet %1").arg(n);
        bet.settlement = {n % 2 ? quorvane::SettlementKind::RowWins : quorvane::SettlementKind::Open, 1};
        if (n % 2) {
            if (!opening.store->importBets(std::vector<quorvane::LedgerBet>(500, bet)))
                return 1;
            committed += 500;
        } else {
            if (!opening.store->record(bet))
                return 1;
            committed += 1;
        }
        std::fputs((QByteArray::number(committed) + '\n').constData(), stdout);
        std::fflush(stdout);
    }
}
