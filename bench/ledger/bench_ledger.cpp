// SPDX-License-Identifier: GPL-3.0-or-later
// bench_ledger [FOLDER]: builds FOLDER/ledger.sqlite with 100 000 settled
// bets over four years (a temporary folder when none is given; an existing
// book there is used as it is), then prints how long the ledger's window
// takes to open with its table filled and its charts drawn, and how long a
// filter to one month takes. Run it on the offscreen platform or a display.

#include "calculator/LedgerWindow.h"
#include "tests/ledger/LedgerSamples.h"

#include <QApplication>
#include <QChartView>
#include <QDateEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTableView>
#include <QTemporaryDir>

#include <ctime>
#include <iostream>
#include <string>

using namespace quorvane;

namespace {

// The time since the last start, on the clock and in the processor: on a
// busy machine the second says what the program itself spent.
class Clock {
public:
    void start()
    {
        m_wall.start();
        m_processor = std::clock();
    }
    std::string elapsed() const
    {
        const auto processor = (std::clock() - m_processor) * 1000 / CLOCKS_PER_SEC;
        return std::to_string(m_wall.elapsed()) + " ms (processor " + std::to_string(processor) + " ms)";
    }

private:
    QElapsedTimer m_wall;
    std::clock_t m_processor = 0;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTemporaryDir temporary;
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temporary.path();
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(QStringLiteral("ledger.sqlite"));
    const bool fresh = !QFileInfo::exists(path);
    Clock clock;
    if (fresh) {
        clock.start();
        LedgerOpening opening = LedgerStore::open(path);
        if (!opening.store)
            return 1;
        QRandomGenerator random(42);
        std::vector<LedgerBet> bets;
        const QDateTime start(QDate(2023, 1, 1), QTime(12, 0));
        for (int i = 0; i < 100000; ++i) {
            LedgerBet bet = i % 3 ? testing::dutchBet() : testing::matchedBet();
            bet.placed = start.addSecs(qint64(i) * 1260).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
            bet.event = QStringLiteral("bet %1").arg(i);
            const int selections = i % 3 ? 3 : 1;
            const int pick = random.bounded(selections + 1);
            bet.settlement = pick < selections ? Settlement{SettlementKind::RowWins, pick}
                                               : Settlement{SettlementKind::NoneWins, -1};
            bets.push_back(bet);
        }
        if (!opening.store->importBets(bets))
            return 1;
        std::cout << "built 100000 bets in " << clock.elapsed() << ": " << path.toStdString() << "\n";
    }

    clock.start();
    LedgerWindow window(LedgerStore::open(path).store);
    window.show();
    window.grab();
    app.processEvents();
    std::cout << "open, table filled and charts drawn: " << clock.elapsed() << " for " << window.shown().size()
              << " bets\n";

    clock.start();
    window.fromDate()->setDate(QDate(2024, 3, 1));
    window.toDate()->setDate(QDate(2024, 3, 31));
    std::cout << "filter to one month: " << clock.elapsed() << ", " << window.shown().size() << " bets\n";

    clock.start();
    window.grab();
    std::cout << "that month drawn: " << clock.elapsed() << "\n";

    clock.start();
    window.fromDate()->setDate(QDate(2023, 1, 1));
    window.toDate()->setDate(QDate(2026, 12, 31));
    window.textFilter()->setText(QStringLiteral("bet 99"));
    std::cout << "filter by text over the whole book: " << clock.elapsed() << ", " << window.shown().size()
              << " bets\n";
    return 0;
}
