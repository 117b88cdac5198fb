// SPDX-License-Identifier: GPL-3.0-or-later
// The ledger's CSV: written and read back byte for byte, through the store
// too; a file with a line that cannot be read names every such line and
// gives no bet at all.

#include "calculator/ledger/LedgerCsv.h"
#include "calculator/ledger/LedgerStore.h"
#include "tests/ledger/LedgerSamples.h"

#include <QTemporaryDir>
#include <QTest>

using namespace quorvane;
using namespace quorvane::testing;

// Registers the problem kind with Qt's meta-type system, so lists of it can be columns of test
// data.
Q_DECLARE_METATYPE(quorvane::CsvProblemKind)

namespace {

// Four bets: two settled, one left unsettled here that carries every kind of text CSV must quote,
// and one voided.
std::vector<LedgerBet> sampleBets()
{
    LedgerBet matched = matchedBet();
    // Selections count from 0 here, but the CSV counts them from 1, so a win at selection 0 is
    // written as won:1.
    applySettlement(matched, {SettlementKind::RowWins, 0});
    LedgerBet dutch = dutchBet();
    applySettlement(dutch, {SettlementKind::RowWins, 1});
    LedgerBet awkward = dutchBet();
    awkward.placed = QStringLiteral("2026-04-02T20:45:10"); // the same moment as the dutch
    awkward.event = QStringLiteral("\"Derby\", 2η αγωνιστική\nline two\r\n ");
    // The event holds quotes, a comma, a lone line feed, a CR LF and a trailing space, so each of
    // this bet's records takes three physical lines of the file. This label adds a comma and
    // quotes that must come back exact.
    awkward.rows[0].label = QStringLiteral("a,\"b\"");
    awkward.rows[1].commission = QStringLiteral("2.5");
    // A step that is not a number must still be carried through as text.
    awkward.step = QStringLiteral("typed");
    LedgerBet voided = layTwo();
    applySettlement(voided, {SettlementKind::Void, -1});
    return {matched, dutch, awkward, voided};
}

} // namespace

class TestLedgerCsv : public QObject {
    Q_OBJECT

private slots:
    void roundTrip()
    {
        const std::vector<LedgerBet> bets = sampleBets();
        const QByteArray csv = ledgerCsv(bets);
        QVERIFY(csv.startsWith("bet,placed,event,mode,step,market_commission,settlement,profit,commission_paid,row,"
                               "selection,label,odds_typed,odds,commission,kind,venue,stake,liability\r\n"));
        // The dutch bet's X row: won:2 for selection 1, and profit 8.42 from 5421 x 2 - 10000
        // cents. The row and selection columns count from 1, and the row has no liability.
        QVERIFY(csv.contains(",won:2,8.42,0.00,2,2,X,2,2,,back,bookmaker,54.21,0.00\r\n"));
        // The matched bet's lay row: its typed odds 2,6 are quoted because of their comma, while
        // the kept odds 2.6 need no quotes.
        QVERIFY(csv.contains(",back-lay,0.01,5,won:1,-6.86,0.00,2,1,Άρης,\"2,6\",2.6,,lay,exchange,98.04,156.86\r\n"));
        const CsvReading reading = readLedgerCsv(csv);
        QVERIFY(reading.problems.empty());
        QCOMPARE(reading.bets.size(), bets.size());
        // The bets must compare equal field by field, not just give the same text.
        for (size_t i = 0; i < bets.size(); ++i)
            QCOMPARE(reading.bets[i], bets[i]);
        // Writing what was read gives back the same bytes, so nothing is normalised on the way
        // through.
        QCOMPARE(ledgerCsv(reading.bets), csv);

        // Through two books: exported, imported into an empty one, exported again.
        QTemporaryDir dir;
        LedgerOpening first = LedgerStore::open(dir.filePath(QStringLiteral("first.sqlite")));
        for (const LedgerBet &bet : bets)
            QVERIFY(first.store->record(bet));
        // The second book's export is compared with the first book's export, not with csv, so both
        // sides have passed through a store in the same way.
        const QByteArray fromFirst = ledgerCsv(first.store->bets());
        LedgerOpening second = LedgerStore::open(dir.filePath(QStringLiteral("second.sqlite")));
        QVERIFY(second.store->importBets(readLedgerCsv(fromFirst).bets));
        QCOMPARE(ledgerCsv(second.store->bets()), fromFirst);
    }

    void badLines_data()
    {
        QTest::addColumn<QByteArray>("damage"); // replaces `from` in the sample file
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QList<int>>("lines");
        QTest::addColumn<QList<CsvProblemKind>>("kinds");
        QTest::addColumn<QString>("column");
        QTest::newRow("a comma as the decimal mark")
            << QByteArray(",8,42,0.00,") << QByteArray(",8.42,0.00,") << QList<int>{4, 5, 6}
            << QList<CsvProblemKind>(3, CsvProblemKind::FieldCount) << QString();
        QTest::newRow("a stake of three decimals")
            << QByteArray("54.215") << QByteArray("54.21") << QList<int>{5, 10}
            << QList<CsvProblemKind>(2, CsvProblemKind::BadValue) << QStringLiteral("stake");
        QTest::newRow("a date that is not ISO")
            << QByteArray("14/03/2026 15:30") << QByteArray("2026-03-14T15:30:00") << QList<int>{2, 3}
            << QList<CsvProblemKind>{CsvProblemKind::BadValue, CsvProblemKind::BadValue} << QStringLiteral("placed");
        QTest::newRow("a profit the settlement does not give")
            << QByteArray(",-6.87,") << QByteArray(",-6.86,") << QList<int>{3}
            << QList<CsvProblemKind>{CsvProblemKind::ResultMismatch} << QString();
        QTest::newRow("an unknown kind") << QByteArray(",lay-ish,") << QByteArray(",lay,") << QList<int>{3, 16, 17}
                                         << QList<CsvProblemKind>(3, CsvProblemKind::BadValue)
                                         << QStringLiteral("kind");
        QTest::newRow("no UTF-8") << QByteArray("\xc1\xf1\xe7\xf2") << QByteArray("Άρης - ΠΑΟΚ") << QList<int>{2}
                                  << QList<CsvProblemKind>{CsvProblemKind::NotUtf8} << QString();
        QTest::newRow("another heading") << QByteArray("Bet,") << QByteArray("bet,") << QList<int>{1}
                                         << QList<CsvProblemKind>{CsvProblemKind::Heading} << QString();
        QTest::newRow("a quote left open") << QByteArray("\"a,\"b") << QByteArray("\"a,\"\"b") << QList<int>{7}
                                           << QList<CsvProblemKind>{CsvProblemKind::Unquoted} << QString();
    }

    // Damages a freshly written file and reads it back. Any problem must leave no bets at all, and
    // every bad line must be named in file order, with its kind.
    void badLines()
    {
        QFETCH(QByteArray, damage);
        QFETCH(QByteArray, from);
        QFETCH(QList<int>, lines);
        QFETCH(QList<CsvProblemKind>, kinds);
        QFETCH(QString, column);
        QByteArray csv = ledgerCsv(sampleBets());
        // If from were not in the file, the row would test nothing, so its absence fails the row.
        QVERIFY2(csv.contains(from), from.constData());
        csv.replace(from, damage);
        const CsvReading reading = readLedgerCsv(csv);
        QVERIFY(reading.bets.empty());
        QList<int> gotLines;
        QList<CsvProblemKind> gotKinds;
        for (const CsvProblem &problem : reading.problems) {
            gotLines << problem.line;
            gotKinds << problem.kind;
            // Only BadValue problems name a column; the other kinds are checked by line and kind
            // alone.
            if (problem.kind == CsvProblemKind::BadValue)
                QCOMPARE(problem.column, column);
        }
        QCOMPARE(gotLines, lines);
        QCOMPARE(gotKinds, kinds);
    }
};

QTEST_GUILESS_MAIN(TestLedgerCsv)
#include "tst_ledger_csv.moc"
