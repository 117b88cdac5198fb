// SPDX-License-Identifier: GPL-3.0-or-later
// The ledger's database: what is recorded and settled reads back with the
// exact figures; a book of the first layout is brought up to date; a book
// that fails its check is moved aside, never written over; a writer killed
// in the middle of a write loses nothing it had committed.

#include "calculator/ledger/LedgerStore.h"
#include "tests/ledger/LedgerSamples.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include <tuple>

using namespace quorvane;
using namespace quorvane::testing;

// Declared so that bets and settlements can be columns of test data.
Q_DECLARE_METATYPE(quorvane::LedgerBet)
Q_DECLARE_METATYPE(quorvane::Settlement)

namespace {

// Both rows are backs at the exchange in one market, so commission is charged on the market's net
// result, not row by row.
LedgerBet exchangeDutch()
{
    // Back 10 at 1,2 and 10 at 2,2 in one market at 5 %.
    LedgerBet bet;
    bet.placed = QStringLiteral("2026-05-01T12:00:00");
    bet.event = QStringLiteral("exchange dutch");
    bet.mode = QStringLiteral("exchange-dutch");
    bet.marketRate = QStringLiteral("5");
    bet.rows = {ledgerRow(0, QStringLiteral("a"), QStringLiteral("1.2"), 1000, LedgerRowKind::Back, true),
                ledgerRow(1, QStringLiteral("b"), QStringLiteral("2.2"), 1000, LedgerRowKind::Back, true)};
    return bet;
}

// Row a pays 5 % of its own winnings, and row b keeps the default of no commission. No event is
// set.
LedgerBet bookmakerWithCommission()
{
    // Back 10 at 3 with 5 % of its winnings, 10 at 4 with none.
    LedgerBet bet;
    bet.placed = QStringLiteral("2026-05-02T12:00:00");
    bet.mode = QStringLiteral("alternative");
    bet.rows = {ledgerRow(0, QStringLiteral("a"), QStringLiteral("3"), 1000, LedgerRowKind::Back, false, 0,
                          QStringLiteral("5")),
                ledgerRow(1, QStringLiteral("b"), QStringLiteral("4"), 1000)};
    return bet;
}

// Takes the matched bet, turns its back row into a bet of 10 at 5 of the given free kind and drops
// the lay, leaving one row.
LedgerBet freeBet(LedgerRowKind kind)
{
    LedgerBet bet = matchedBet();
    bet.rows[0].kind = kind;
    bet.rows[0].oddsTyped = QStringLiteral("5");
    bet.rows[0].odds = QStringLiteral("5");
    bet.rows[0].stakeCents = 1000;
    bet.rows.pop_back();
    return bet;
}

// Keeps bookmakerWithCommission's other fields, but its rows are replaced by rows with no
// commission.
LedgerBet printedOdds()
{
    // Back 30 at 1/3 (4/3 exactly) and 1 at +450 (5,5), as typed.
    LedgerBet bet = bookmakerWithCommission();
    // exactOddsText is dereferenced without a check; oddsAsKept shows that both of these forms are
    // accepted.
    bet.rows = {ledgerRow(0, QStringLiteral("a"), *exactOddsText(QStringLiteral("1/3")), 3000),
                ledgerRow(1, QStringLiteral("b"), *exactOddsText(QStringLiteral("+450")), 100)};
    bet.rows[0].oddsTyped = QStringLiteral("1/3");
    bet.rows[1].oddsTyped = QStringLiteral("+450");
    return bet;
}

// A settlement in which the row at the given selection wins, counted from 0.
Settlement wins(int selection)
{
    return {SettlementKind::RowWins, selection};
}

// QVERIFY and QCOMPARE return only from this helper when they fail, but the calling test is still
// marked as failed.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList asideFiles(const QString &folder)
{
    // The names of the files moved aside in the folder, sorted by name.
    return QDir(folder).entryList({QStringLiteral("ledger.sqlite.damaged-*")}, QDir::Files, QDir::Name);
}

} // namespace

class TestLedgerStore : public QObject {
    Q_OBJECT

private slots:
    void settle_data()
    {
        QTest::addColumn<LedgerBet>("bet");
        QTest::addColumn<Settlement>("settlement");
        QTest::addColumn<qint64>("profit");
        QTest::addColumn<qint64>("commission");
        QTest::addColumn<qint64>("staked");
        // The back wins 10000 x 1,5 = 15000, less the 15686 liability: -686, with no commission.
        // Staked is 10000 + 15686.
        QTest::newRow("matched bet, the back bet wins")
            << matchedBet() << wins(0) << qint64(-686) << qint64(0) << qint64(25686);
        // The lay wins 9804, and 5 % of that is 490,2, so 490 commission: 9804 - 490 - 10000 =
        // -686.
        QTest::newRow("matched bet, the lay wins")
            << matchedBet() << Settlement{SettlementKind::NoneWins, -1} << qint64(-686) << qint64(490) << qint64(25686);
        // X returns 5421 x 2 = 10842 against the 10000 staked: 842.
        QTest::newRow("dutch, the second row wins")
            << dutchBet() << wins(1) << qint64(842) << qint64(0) << qint64(10000);
        QTest::newRow("dutch, none of them")
            << dutchBet() << Settlement{SettlementKind::NoneWins, -1} << qint64(-10000) << qint64(0) << qint64(10000);
        QTest::newRow("dutch, void") << dutchBet() << Settlement{SettlementKind::Void, -1} << qint64(0) << qint64(0)
                                     << qint64(10000);
        // b wins 1000 x 1,2 = 1200 and a loses 1000, so the market nets 200. 5 % of that is 10,
        // which leaves 190.
        QTest::newRow("exchange market nets a win: commission on the net")
            << exchangeDutch() << wins(1) << qint64(190) << qint64(10) << qint64(2000);
        // a wins 1000 x 0,2 = 200 and b loses 1000: -800, and a net loss pays no commission.
        QTest::newRow("exchange market nets a loss: no commission")
            << exchangeDutch() << wins(0) << qint64(-800) << qint64(0) << qint64(2000);
        // a wins 1000 x 2 = 2000 and pays 100 of it; b loses 1000: 900.
        QTest::newRow("bookmaker row pays its own commission")
            << bookmakerWithCommission() << wins(0) << qint64(900) << qint64(100) << qint64(2000);
        QTest::newRow("bookmaker row without commission")
            << bookmakerWithCommission() << wins(1) << qint64(2000) << qint64(0) << qint64(2000);
        // Both lays win their stakes, 1000 + 500, and 5 % = 75 is taken: 1425. Staked is the
        // liabilities, 2000 + 1500.
        QTest::newRow("lays, none wins") << layTwo() << Settlement{SettlementKind::NoneWins, -1} << qint64(1425)
                                         << qint64(75) << qint64(3500);
        // a pays out its 2000 liability, and b's 500 stake is won: -1500.
        QTest::newRow("lays, the first wins") << layTwo() << wins(0) << qint64(-1500) << qint64(0) << qint64(3500);
        // The stake is not returned, so the win is 1000 x (5 - 1) = 4000, and a free bet counts as
        // nothing staked.
        QTest::newRow("free bet, stake not returned, wins")
            << freeBet(LedgerRowKind::FreeStakeNotReturned) << wins(0) << qint64(4000) << qint64(0) << qint64(0);
        // With the stake returned, the win is 1000 x 5 = 5000.
        QTest::newRow("free bet, stake returned, wins")
            << freeBet(LedgerRowKind::FreeStakeReturned) << wins(0) << qint64(5000) << qint64(0) << qint64(0);
        // At exactly 4/3, a stake of 3000 wins exactly 1000, and b loses 100: 900.
        QTest::newRow("odds of 1/3 kept exact: 30 wins 10,00, the profit 9,00, not 8,99")
            << printedOdds() << wins(0) << qint64(900) << qint64(0) << qint64(3100);
        // b wins 100 x 4,5 = 450 and a loses 3000: -2550.
        QTest::newRow("odds of +450: 1 wins 4,50")
            << printedOdds() << wins(1) << qint64(-2550) << qint64(0) << qint64(3100);
        QTest::newRow("free bet loses nothing")
            << freeBet(LedgerRowKind::FreeStakeReturned) << Settlement{SettlementKind::NoneWins, -1} << qint64(0)
            << qint64(0) << qint64(0);
    }

    // Records, settles and closes the book, then reads the bet back from a newly opened store, so
    // the figures checked are the ones written to the file.
    void settle()
    {
        QFETCH(LedgerBet, bet);
        QFETCH(Settlement, settlement);
        QFETCH(qint64, profit);
        QFETCH(qint64, commission);
        QFETCH(qint64, staked);
        QTemporaryDir dir;
        LedgerOpening opening = LedgerStore::open(dir.filePath(QStringLiteral("ledger.sqlite")));
        QVERIFY(opening.store);
        QVERIFY(!opening.notice);
        const std::optional<qint64> id = opening.store->record(bet);
        QVERIFY(id);
        // A newly recorded bet starts Open.
        QCOMPARE(opening.store->bet(*id)->settlement.kind, SettlementKind::Open);
        QVERIFY(opening.store->settle(*id, settlement));
        opening.store.reset();

        opening = LedgerStore::open(dir.filePath(QStringLiteral("ledger.sqlite")));
        const std::optional<LedgerBet> read = opening.store->bet(*id);
        QVERIFY(read);
        QCOMPARE(read->rows, bet.rows);
        QCOMPARE(read->event, bet.event);
        QCOMPARE(read->placed, bet.placed);
        QCOMPARE(read->settlement, settlement);
        QCOMPARE(read->profitCents, profit);
        QCOMPARE(read->commissionCents, commission);
        QCOMPARE(stakedCents(*read), staked);
    }

    void oddsAsKept_data()
    {
        QTest::addColumn<QString>("typed");
        // kept is empty for a typed value that must be refused.
        QTest::addColumn<QString>("kept"); // empty: refused
        QTest::newRow("decimal, either mark") << "2,50"
                                              << "2.5";
        // Fractional odds a/b become a/b + 1, so 5/2 gives 3.5.
        QTest::newRow("fractional") << "5/2"
                                    << "3.5";
        // 1/3 + 1 = 4/3 has no finite decimal form, so it is kept as a fraction.
        QTest::newRow("fractional, no decimal writes it") << "1/3"
                                                          << "4/3";
        // +450 becomes 450/100 + 1 = 5.5, and -200 becomes 100/200 + 1 = 1.5.
        QTest::newRow("American, plus") << "+450"
                                        << "5.5";
        QTest::newRow("American, minus") << "-200"
                                         << "1.5";
        // -2 is refused, so exactOddsText gives no value at all.
        QTest::newRow("a mistyped minus") << "-2"
                                          << "";
    }

    // Odds are kept as the exact value the calculation used, and read back
    // as that value.
    void oddsAsKept()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        const std::optional<QString> text = exactOddsText(typed);
        QCOMPARE(text.value_or(QString()), kept);
        if (text)
            QCOMPARE(exactDecimalText(*text), text);
    }

    // dutchBet has selections 0 to 2, so 3 names no row, and id + 1 names no bet; both refusals
    // must leave the bet Open. Renaming still works, and keeps the quotes and comma as given.
    void settleRefusesAMissingSelection()
    {
        QTemporaryDir dir;
        LedgerOpening opening = LedgerStore::open(dir.filePath(QStringLiteral("ledger.sqlite")));
        const qint64 id = *opening.store->record(dutchBet());
        QVERIFY(!opening.store->settle(id, wins(3)));
        QVERIFY(!opening.store->settle(id + 1, wins(0)));
        QCOMPARE(opening.store->bet(id)->settlement.kind, SettlementKind::Open);
        QVERIFY(opening.store->renameEvent(id, QStringLiteral("Ολυμπιακός, \"ΑΕΚ\"")));
        QCOMPARE(opening.store->bet(id)->event, QStringLiteral("Ολυμπιακός, \"ΑΕΚ\""));
    }

    // Bets are recorded out of order. bets() returns them oldest first by placed, and, as the
    // expected list shows, a range keeps each placed at or after its first bound and before its
    // second.
    void rangeIsOldestFirst()
    {
        QTemporaryDir dir;
        LedgerOpening opening = LedgerStore::open(dir.filePath(QStringLiteral("ledger.sqlite")));
        LedgerBet bet = dutchBet();
        for (const char *placed :
             {"2026-02-01T00:00:00", "2026-01-31T23:59:59", "2026-03-01T00:00:00", "2026-02-15T10:00:00"}) {
            bet.placed = QString::fromLatin1(placed);
            QVERIFY(opening.store->record(bet));
        }
        QStringList february;
        for (const LedgerBet &b : opening.store->bets(QStringLiteral("2026-02"), QStringLiteral("2026-03")))
            february << b.placed;
        QCOMPARE(february, (QStringList{QStringLiteral("2026-02-01T00:00:00"), QStringLiteral("2026-02-15T10:00:00")}));
        QCOMPARE(opening.store->bets().size(), size_t(4));
        QCOMPARE(opening.store->bets().front().placed, QStringLiteral("2026-01-31T23:59:59"));
    }

    // open creates the missing folders. The book and its -wal file must be readable and writable
    // by the owner alone, and the folder must be open to the owner alone.
    void newBookIsTheUsersAlone()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("data/Quorvane"));
        const QString path = folder + QStringLiteral("/ledger.sqlite");
        LedgerOpening opening = LedgerStore::open(path);
        QVERIFY(opening.store);
        QVERIFY(opening.store->record(dutchBet()));
        for (const QString &file : {path, path + QStringLiteral("-wal")}) {
            struct stat info { };
            QCOMPARE(::stat(QFile::encodeName(file).constData(), &info), 0);
            QCOMPARE(info.st_mode & 0777, mode_t(0600));
        }
        struct stat info { };
        QCOMPARE(::stat(QFile::encodeName(folder).constData(), &info), 0);
        QCOMPARE(info.st_mode & 0777, mode_t(0700));
    }

    // Builds a version 1 book by hand, opens it with the store, and checks that its bets survive
    // the upgrade with their figures and can still be settled.
    void firstLayoutIsBroughtUpToDate()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ledger.sqlite"));
        {
            // A connection of its own name, used only inside this block, so that it can be removed
            // before LedgerStore::open reads the file.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("first"));
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QSqlQuery q(db);
            for (const char *statement : {
                     "CREATE TABLE schema_version(version INTEGER NOT NULL)",
                     "INSERT INTO schema_version(version) VALUES (1)",
                     "CREATE TABLE bets(id INTEGER PRIMARY KEY, placed TEXT NOT NULL, event TEXT NOT NULL, mode TEXT "
                     "NOT NULL, step TEXT NOT NULL, settlement TEXT NOT NULL DEFAULT 'open', profit_cents INTEGER NOT "
                     "NULL DEFAULT 0, commission_cents INTEGER NOT NULL DEFAULT 0)",
                     "CREATE TABLE bet_rows(bet_id INTEGER NOT NULL REFERENCES bets(id), position INTEGER NOT NULL, "
                     "label TEXT NOT NULL, odds_typed TEXT NOT NULL, odds TEXT NOT NULL, commission TEXT NOT NULL, "
                     "kind TEXT NOT NULL, stake_cents INTEGER NOT NULL, liability_cents INTEGER NOT NULL, PRIMARY "
                     "KEY(bet_id, position))",
                     "INSERT INTO bets VALUES (7, '2025-12-31T23:00:00', 'old', 'dutch', 'typed', 'won:2', 842, 0)",
                     "INSERT INTO bet_rows VALUES (7, 0, '1', '5', '5', '', 'back', 2169, 0)",
                     "INSERT INTO bet_rows VALUES (7, 1, 'X', '2', '2', '', 'back', 5421, 0)",
                     "INSERT INTO bet_rows VALUES (7, 2, '2', '4,5', '4.5', '', 'back', 2410, 0)",
                     "INSERT INTO bets VALUES (8, '2026-01-01T10:00:00', 'lay', 'lay-stake', '0.01', 'open', 0, 0)",
                     "INSERT INTO bet_rows VALUES (8, 0, 'a', '3', '3', '', 'lay', 1000, 2000)",
                 })
                QVERIFY2(q.exec(QString::fromLatin1(statement)), statement);
            db.close();
        }
        // db has gone out of scope with the block, so no handle still uses the connection when it
        // is removed.
        QSqlDatabase::removeDatabase(QStringLiteral("first"));

        LedgerOpening opening = LedgerStore::open(path);
        QVERIFY(opening.store);
        QVERIFY(!opening.notice);
        const std::vector<LedgerBet> bets = opening.store->bets();
        QCOMPARE(bets.size(), size_t(2));
        QCOMPARE(bets[0].id, qint64(7));
        // The first layout's won:2 counts from 1, so it becomes selection 1.
        QCOMPARE(bets[0].settlement, wins(1));
        QCOMPARE(bets[0].profitCents, qint64(842));
        // Version 1 rows have no selection, so each takes its position.
        QCOMPARE(bets[0].rows[2].selection, 2);
        QCOMPARE(bets[0].rows[2].oddsTyped, QStringLiteral("4,5"));
        // Version 1 has no venue: the back row is read as being at a bookmaker, and the lay row as
        // being at an exchange.
        QVERIFY(!bets[0].rows[0].atExchange);
        QVERIFY(bets[1].rows[0].atExchange);
        // A lay's staked amount is its liability, 2000.
        QCOMPARE(stakedCents(bets[1]), qint64(2000));
        QVERIFY(opening.store->settle(8, Settlement{SettlementKind::NoneWins, -1}));
        // The old lay stake of 1000 is won whole, with no commission taken from it.
        QCOMPARE(opening.store->bet(8)->profitCents, qint64(1000));
        opening.store.reset();

        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery q(db);
        // The upgrade leaves the current SchemaVersion in the book.
        QVERIFY(q.exec(QStringLiteral("SELECT version FROM schema_version")) && q.next());
        QCOMPARE(q.value(0).toInt(), LedgerStore::SchemaVersion);
        QVERIFY(q.exec(QStringLiteral("SELECT staked_cents FROM bets WHERE id = 7")) && q.next());
        // The staked_cents column is filled in for old bets too: 2169 + 5421 + 2410 = 10000.
        QCOMPARE(q.value(0).toLongLong(), qint64(10000));
        // No column of the book holds a floating-point number.
        QVERIFY(q.exec(QStringLiteral("SELECT count(*) FROM pragma_table_info('bets') WHERE type = 'REAL'")));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 0);
        // The query is finished and the handle emptied before removeDatabase, so the connection is
        // no longer in use when Qt removes it.
        q.finish();
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("check"));
    }

    // A book with a newer version than the store knows is refused. There is no store, the notice
    // names the version, the file is left byte for byte and nothing is moved aside.
    void laterLayoutIsLeftAlone()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ledger.sqlite"));
        // Opening and closing once creates a current book, which the test then marks as version
        // 99.
        LedgerStore::open(path).store.reset();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("later"));
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral("UPDATE schema_version SET version = 99")));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("later"));
        const QByteArray before = readBytes(path);
        const LedgerOpening opening = LedgerStore::open(path);
        QVERIFY(!opening.store);
        QVERIFY(opening.notice && opening.notice->contains(QLatin1String("99")));
        QCOMPARE(readBytes(path), before);
        QVERIFY(asideFiles(dir.path()).isEmpty());
    }

    void damagedBookIsMovedAside_data()
    {
        QTest::addColumn<QByteArray>("damage"); // what is written over the book from its 4097th byte
        QTest::addColumn<bool>("whole");        // the damage replaces the whole file
        QTest::newRow("no database at all") << QByteArray("Quorvane ledger\nnot sqlite\n") << true;
        // Writes over 4096 bytes from offset 4096 and leaves the first 4096 bytes as they were.
        QTest::newRow("a page written over") << QByteArray(4096, '\xa5') << false;
    }

    // A damaged book must be moved aside with its bytes intact and named in the notice, and an
    // empty book must open in its place and take new bets.
    void damagedBookIsMovedAside()
    {
        QFETCH(QByteArray, damage);
        QFETCH(bool, whole);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ledger.sqlite"));
        {
            LedgerOpening opening = LedgerStore::open(path);
            LedgerBet bet = dutchBet();
            // Many bets are written so that the book reaches past the 4096 bytes where the damage
            // starts.
            std::vector<LedgerBet> many(400, bet);
            QVERIFY(opening.store->importBets(many));
        }
        // Once the store is closed, its log must be empty or gone, so every bet is in the file the
        // test damages.
        QVERIFY(!QFileInfo::exists(path + QStringLiteral("-wal"))
                || QFileInfo(path + QStringLiteral("-wal")).size() == 0);
        QByteArray bytes = readBytes(path);
        if (whole)
            bytes = damage;
        else
            bytes.replace(4096, damage.size(), damage);
        writeBytes(path, bytes);

        LedgerOpening opening = LedgerStore::open(path);
        QVERIFY(opening.store);
        QVERIFY(opening.notice);
        const QStringList aside = asideFiles(dir.path());
        QCOMPARE(aside.size(), 1);
        QVERIFY(opening.notice->contains(aside.front()));
        // The copy moved aside must hold exactly the damaged bytes, so nothing in it was repaired
        // or rewritten.
        QCOMPARE(readBytes(dir.filePath(aside.front())), bytes);
        QVERIFY(opening.store->bets().empty());
        QVERIFY(opening.store->record(dutchBet()));
        QCOMPARE(opening.store->bets().size(), size_t(1));
    }

    // Runs the writer in its own process and kills it in the middle of a write. The book must then
    // open without a notice and hold every bet the writer reported, with no write kept in part.
    void killedWriterLosesNothingCommitted()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ledger.sqlite"));
        QProcess writer;
        // LEDGER_WRITER is a string literal holding the writer program's path; the book's path is
        // the program's only argument.
        writer.start(QStringLiteral(LEDGER_WRITER), {path});
        QVERIFY(writer.waitForStarted());
        qint64 committed = 0;
        int writes = 0;
        QByteArray pending;
        // A partial line stays in pending until its newline arrives, and the last full line read
        // becomes the committed count.
        const auto readCounts = [&] {
            pending += writer.readAllStandardOutput();
            qsizetype end;
            while ((end = pending.indexOf('\n')) >= 0) {
                committed = pending.left(end).toLongLong();
                ++writes;
                pending.remove(0, end + 1);
            }
        };
        QDeadlineTimer limit(60000);
        // The writes alternate single, batch, single and so on, so seven writes are 4 singles and
        // 3 batches of 500: 1504 bets.
        while (writes < 7) { // the kill comes during the fourth batch, or the fourth single bet
            QVERIFY2(!limit.hasExpired(), "the writer made fewer than 7 writes in a minute");
            QVERIFY2(writer.state() == QProcess::Running, "the writer ended on its own");
            writer.waitForReadyRead(1000);
            readCounts();
        }
        // The next write is a batch of 500. The kill comes as soon as the
        // journal changes: at once if the batch reached the disk bet by bet,
        // at its commit if it is one transaction.
        const QString journal = path + QStringLiteral("-wal");
        // The log's size and modification time, down to the nanosecond; if stat fails, all three
        // stay zero.
        const auto journalState = [&] {
            struct stat info { };
            ::stat(QFile::encodeName(journal).constData(), &info);
            return std::make_tuple(info.st_size, info.st_mtim.tv_sec, info.st_mtim.tv_nsec);
        };
        const auto before = journalState();
        // waitForReadyRead(1) serves as a pause of at most a millisecond between checks.
        while (journalState() == before) {
            QVERIFY2(!limit.hasExpired(), "the writer's journal did not change in a minute");
            QVERIFY2(writer.state() == QProcess::Running, "the writer ended on its own");
            writer.waitForReadyRead(1);
        }
        // kill ends the writer at once, with no cleanup, so its exit status is CrashExit.
        writer.kill();
        QVERIFY(writer.waitForFinished(60000));
        QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
        // Counts printed before the kill can still be read after the process has finished.
        readCounts();

        LedgerOpening opening = LedgerStore::open(path);
        QVERIFY(opening.store);
        // A notice here would mean the book was judged damaged and moved aside.
        QVERIFY2(!opening.notice, qPrintable(opening.notice.value_or(QString())));
        const std::vector<LedgerBet> bets = opening.store->bets();
        // Everything reported, and at most the one write that was killed
        // between its commit and its report, whole.
        const qint64 extra = qint64(bets.size()) - committed;
        // If 1504 were reported, the book could hold 1504, or 1505 or 2004 if a single bet or a
        // batch was committed but not yet reported. Any other number means part of a write was
        // kept or a reported bet was lost.
        QVERIFY2(extra == 0 || extra == 1 || extra == 500, qPrintable(QString::number(extra)));
        for (const LedgerBet &bet : bets)
            QCOMPARE(bet.rows, dutchBet().rows); // no bet kept without its rows
    }
};

QTEST_GUILESS_MAIN(TestLedgerStore)
#include "tst_ledger_store.moc"
