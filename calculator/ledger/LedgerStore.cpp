// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/ledger/LedgerStore.h"

#include "calculator/core/FilePlaces.h"
#include "calculator/core/SavedGrid.h"
#include "ui/CoreWords.h"
#include "ui/UiTexts.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

namespace quorvane {

namespace {

// The first layout: back and lay rows without the exchange's share.
const char *const FirstLayout[] = {
    "CREATE TABLE schema_version(version INTEGER NOT NULL)",
    "INSERT INTO schema_version(version) VALUES (1)",
    "CREATE TABLE bets(id INTEGER PRIMARY KEY, placed TEXT NOT NULL, event TEXT NOT NULL, mode TEXT NOT NULL,"
    " step TEXT NOT NULL, settlement TEXT NOT NULL DEFAULT 'open', profit_cents INTEGER NOT NULL DEFAULT 0,"
    " commission_cents INTEGER NOT NULL DEFAULT 0)",
    "CREATE TABLE bet_rows(bet_id INTEGER NOT NULL REFERENCES bets(id), position INTEGER NOT NULL,"
    " label TEXT NOT NULL, odds_typed TEXT NOT NULL, odds TEXT NOT NULL, commission TEXT NOT NULL,"
    " kind TEXT NOT NULL, stake_cents INTEGER NOT NULL, liability_cents INTEGER NOT NULL,"
    " PRIMARY KEY(bet_id, position))",
};

// From the first layout to the second: the exchange's rate of a market,
// which rows were at the exchange (every lay was), the selection of each row
// (each was its own), the amount at risk kept
// with the bet, and an index on the time for the ranges.
const char *const SecondLayout[] = {
    "ALTER TABLE bets ADD COLUMN market_rate TEXT NOT NULL DEFAULT ''",
    "ALTER TABLE bets ADD COLUMN staked_cents INTEGER NOT NULL DEFAULT 0",
    "ALTER TABLE bet_rows ADD COLUMN at_exchange INTEGER NOT NULL DEFAULT 0",
    "ALTER TABLE bet_rows ADD COLUMN selection INTEGER NOT NULL DEFAULT 0",
    "UPDATE bet_rows SET selection = position",
    "UPDATE bet_rows SET at_exchange = 1 WHERE kind = 'lay'",
    "UPDATE bets SET staked_cents = (SELECT COALESCE(SUM(CASE kind WHEN 'back' THEN stake_cents"
    " WHEN 'lay' THEN liability_cents ELSE 0 END), 0) FROM bet_rows WHERE bet_rows.bet_id = bets.id)",
    "CREATE INDEX bets_placed ON bets(placed, id)",
    "UPDATE schema_version SET version = 2",
};

// An empty text is kept as one, never as NULL.
QVariant notNull(const QString &text)
{
    // A null QString is replaced by an empty, non-null one, so the NOT NULL text columns receive
    // '' rather than NULL.
    return text.isNull() ? QVariant(QStringLiteral("")) : QVariant(text);
}

QString nextConnectionName()
{
    // The atomic counter gives each call its own connection name, so stores and checks opened from
    // any thread never share a registered Qt connection.
    static QAtomicInt counter;
    return QStringLiteral("quorvane-ledger-%1").arg(counter.fetchAndAddRelaxed(1));
}

bool run(QSqlQuery &query, const QString &statement)
{
    return query.exec(statement);
}

// Makes a missing database file the user's alone before SQLite opens it;
// SQLite gives its journal files the same mode.
bool makePrivateFile(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    // O_EXCL creates the file only when it is missing, with mode 0600. O_NOFOLLOW refuses a link
    // as the last part of the path, and O_CLOEXEC keeps the descriptor out of child processes.
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return errno == EEXIST;
    ::close(fd);
    return true;
}

// Moves the database and its journal files aside together, so no stale
// journal is ever replayed into a new book.
std::optional<QString> moveBookAside(const QString &path)
{
    // moveAside gives where the file went; when it gives nothing, the journal files are not
    // touched.
    const std::optional<QString> aside = moveAside(path);
    if (!aside)
        return std::nullopt;
    // Each -wal or -shm file that exists is renamed beside the moved file with the same suffix, so
    // it stays paired with its database.
    for (const char *suffix : {"-wal", "-shm"}) {
        const QString companion = path + QLatin1String(suffix);
        if (QFileInfo::exists(companion))
            QFile::rename(companion, *aside + QLatin1String(suffix));
    }
    return aside;
}

struct Check {
    bool usable = false;
    QString reason;
};

Check checkDatabase(QSqlDatabase &db)
{
    // A file that cannot even be opened is unusable, and the driver's error becomes the reason.
    if (!db.open())
        return {false, db.lastError().text()};
    QSqlQuery query(db);
    // Every page and every tree of the file is checked; whether each index
    // holds exactly its table's rows is not, which on a book of many bets
    // would more than double the time it takes to open.
    if (!query.exec(QStringLiteral("PRAGMA quick_check")))
        return {false, query.lastError().text()};
    QStringList problems;
    while (query.next())
        problems << query.value(0).toString();
    // quick_check answers with a single "ok" row when the file is sound. Otherwise its first three
    // findings, joined by "; ", become the reason.
    if (problems != QStringList{QStringLiteral("ok")})
        return {false, problems.mid(0, 3).join(QStringLiteral("; "))};
    return {true, QString()};
}

int layoutVersion(QSqlDatabase &db)
{
    QSqlQuery query(db);
    // No object in sqlite_master means a new, empty file: layout 0, to be built from nothing.
    if (!query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !query.next())
        return -1;
    if (query.value(0).toInt() == 0)
        return 0;
    // A file that has tables but no readable schema_version row gives -1, which open refuses.
    if (!query.exec(QStringLiteral("SELECT version FROM schema_version")) || !query.next())
        return -1;
    return query.value(0).toInt();
}

template <size_t N> bool runAll(QSqlDatabase &db, const char *const (&statements)[N])
{
    QSqlQuery query(db);
    // Stops at the first statement that fails. Callers run this inside write, so the statements
    // already run are rolled back.
    for (const char *statement : statements)
        if (!run(query, QString::fromLatin1(statement)))
            return false;
    return true;
}

LedgerBet readBet(const QSqlQuery &query)
{
    LedgerBet bet;
    bet.id = query.value(0).toLongLong();
    bet.placed = query.value(1).toString();
    bet.event = query.value(2).toString();
    bet.mode = query.value(3).toString();
    bet.step = query.value(4).toString();
    bet.marketRate = query.value(5).toString();
    // The columns follow the SELECT in bet(): id, placed, event, mode, step, market_rate,
    // settlement, profit_cents and commission_cents. An unreadable settlement text falls back to
    // Settlement's default.
    bet.settlement = settlementFromText(query.value(6).toString()).value_or(Settlement{});
    bet.profitCents = query.value(7).toLongLong();
    bet.commissionCents = query.value(8).toLongLong();
    return bet;
}

// `first` is the index of the label column; the eight columns after it must be odds_typed, odds,
// commission, kind, at_exchange, stake_cents, liability_cents and selection, in that order.
LedgerRow readRow(const QSqlQuery &query, int first)
{
    LedgerRow row;
    row.label = query.value(first).toString();
    row.oddsTyped = query.value(first + 1).toString();
    row.odds = query.value(first + 2).toString();
    row.commission = query.value(first + 3).toString();
    // An unknown kind text reads as Back rather than failing the whole bet.
    row.kind = rowKindFromText(query.value(first + 4).toString()).value_or(LedgerRowKind::Back);
    row.atExchange = query.value(first + 5).toBool();
    row.stakeCents = query.value(first + 6).toLongLong();
    row.liabilityCents = query.value(first + 7).toLongLong();
    row.selection = query.value(first + 8).toInt();
    return row;
}

sqlite3 *sqliteHandle(const QSqlDatabase &db)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    // The driver's handle is a sqlite3* only for the QSQLITE driver. The type name is checked
    // before the cast, and any other case gives nullptr.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

// A statement of SQLite's own, finalised when it goes.
class Statement {
public:
    Statement(sqlite3 *db, const QByteArray &sql)
    {
        // A failed prepare leaves a null statement, which prepared() reports and sqlite3_finalize
        // accepts as a no-op.
        if (sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &m_statement, nullptr) != SQLITE_OK)
            m_statement = nullptr;
    }
    ~Statement() { sqlite3_finalize(m_statement); }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    bool prepared() const { return m_statement != nullptr; }
    bool bind(int parameter, const QString &text)
    {
        const QByteArray utf8 = text.toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the text, so the local UTF-8 buffer may go once bind
        // returns.
        return sqlite3_bind_text(m_statement, parameter, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT)
            == SQLITE_OK;
    }
    bool next()
    {
        // The last step result is kept so that done() can tell a finished read from one stopped by
        // an error.
        m_last = sqlite3_step(m_statement);
        return m_last == SQLITE_ROW;
    }
    // Whether every row was read, with no error on the way.
    bool done() const { return m_last == SQLITE_DONE; }
    qint64 integer(int column) const { return sqlite3_column_int64(m_statement, column); }
    QString text(int column) const
    {
        // The length is taken after the text, so it is the length of the UTF-8 form just fetched.
        const auto *utf8 = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
        return QString::fromUtf8(utf8, sqlite3_column_bytes(m_statement, column));
    }

    QByteArray bytes(int column) const
    {
        const auto *utf8 = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
        // fromRawData does not copy, so the bytes are valid only until the next step or
        // finalisation and must be used at once.
        return QByteArray::fromRawData(utf8, sqlite3_column_bytes(m_statement, column));
    }

private:
    sqlite3_stmt *m_statement = nullptr;
    int m_last = SQLITE_OK;
};

// A column's text, shared with an earlier row's when its bytes are the same:
// modes, steps, rates, kinds, and the labels and odds of bets placed alike
// come again and again. The last few texts of the column are remembered.
class RepeatedText {
public:
    const QString &text(const Statement &statement, int column)
    {
        // The bytes point into SQLite's current row; they are compared or decoded before the
        // statement steps again.
        const QByteArray bytes = statement.bytes(column);
        const std::string_view wanted(bytes.constData(), size_t(bytes.size()));
        // A hit returns the stored QString, which the caller's copy shares instead of decoding the
        // bytes again.
        for (Known &known : m_known)
            if (known.used && known.bytes == wanted)
                return known.text;
        // A miss overwrites the next slot in turn around the eight, so the ninth distinct text
        // replaces the first one stored.
        Known &replaced = m_known[m_next];
        m_next = (m_next + 1) % m_known.size();
        replaced.bytes.assign(wanted);
        replaced.text = QString::fromUtf8(bytes);
        replaced.used = true;
        // The reference stays valid only until a later call replaces this slot, so callers copy it
        // at once.
        return replaced.text;
    }

private:
    struct Known {
        std::string bytes; // kept apart from the text, to compare without decoding
        QString text;
        bool used = false;
    };
    std::array<Known, 8> m_known;
    size_t m_next = 0;
};

} // namespace

QString ledgerFilePath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Without a writable data folder the path is empty, and open reports that as no data folder.
    return folder.isEmpty() ? QString() : asFolderPath(folder) + QStringLiteral("ledger.sqlite");
}

LedgerOpening LedgerStore::open(const QString &path)
{
    LedgerOpening opening;
    const QString shown = QDir::toNativeSeparators(path);
    // The checks run in order: a missing path, an untrusted link (refused, never moved), an odd
    // file that is moved aside before going on, then the private folder and file.
    if (path.isEmpty()) {
        opening.notice = LedgerNotOpened(shown, GridNotSavedNoDataFolder());
        return opening;
    }
    if (const std::optional<FileReason> link = untrustedLinkReason(path)) {
        opening.notice = LedgerNotOpened(shown, inWords(*link));
        return opening;
    }
    if (const std::optional<FileReason> reason = notRegularFileReason(path)) {
        const QString odd = inWords(*reason);
        // A file that is not regular is moved aside so a new book can be made at the path, and the
        // notice says where it went.
        const std::optional<QString> aside = moveBookAside(path);
        if (!aside) {
            opening.notice = LedgerNotOpened(shown, odd);
            return opening;
        }
        opening.notice = LedgerMovedAside(shown, odd, QDir::toNativeSeparators(*aside));
    }
    // Both the folder and the file are made private before SQLite sees the path; strerror(errno)
    // reports whichever step failed.
    if (!makePrivateFolder(QFileInfo(path).absolutePath()) || !makePrivateFile(path)) {
        opening.notice = LedgerNotOpened(shown, FileUnreadable(QString::fromLocal8Bit(strerror(errno))));
        return opening;
    }

    // The check uses this name first and the store uses it afterwards; the store's constructor
    // reuses the connection when the check left it registered.
    const QString connection = nextConnectionName();
    Check check;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        check = checkDatabase(db);
        db.close();
    }
    // A damaged book is removed from Qt and moved aside with its journal files. A new private
    // empty file takes its place, and the store then registers the connection again.
    if (!check.usable) {
        QSqlDatabase::removeDatabase(connection);
        const std::optional<QString> aside = moveBookAside(path);
        if (!aside) {
            opening.notice = LedgerNotOpened(shown, check.reason);
            return opening;
        }
        opening.notice = LedgerMovedAside(shown, check.reason, QDir::toNativeSeparators(*aside));
        if (!makePrivateFile(path)) {
            opening.notice = LedgerNotOpened(shown, FileUnreadable(QString::fromLocal8Bit(strerror(errno))));
            return opening;
        }
    }

    // From here on, every early return destroys the store, whose destructor closes and removes the
    // connection.
    std::unique_ptr<LedgerStore> store(new LedgerStore(path, connection));
    QSqlDatabase db = QSqlDatabase::database(store->m_connection, false);
    if (!db.isOpen() && !db.open()) {
        opening.notice = LedgerNotOpened(shown, db.lastError().text());
        return opening;
    }
    QSqlQuery query(db);
    // Sets write-ahead journaling, full syncs on commit and enforced foreign keys. synchronous and
    // foreign_keys are per connection in SQLite, so they are set on every opening.
    query.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    query.exec(QStringLiteral("PRAGMA synchronous=FULL"));
    query.exec(QStringLiteral("PRAGMA foreign_keys=ON"));

    const int version = layoutVersion(db);
    // A negative version means the layout could not be read. A version above SchemaVersion is a
    // later layout, and the file is left untouched.
    if (version < 0 || version > SchemaVersion) {
        opening.notice = LedgerNotOpened(shown, version < 0 ? db.lastError().text() : LedgerLaterLayout(version));
        return opening;
    }
    if (version < SchemaVersion) {
        // Both layouts run in one transaction. A new file builds the first layout and then
        // upgrades it, while a first-layout file only upgrades. On a failure the file stays as it
        // was.
        const bool upgraded = store->write([&] {
            if (version == 0 && !runAll(db, FirstLayout))
                return false;
            return runAll(db, SecondLayout);
        });
        if (!upgraded) {
            opening.notice = LedgerNotOpened(shown, store->lastError());
            return opening;
        }
    }
    opening.store = std::move(store);
    return opening;
}

LedgerStore::LedgerStore(QString path, QString connection)
    : m_path(std::move(path))
    , m_connection(std::move(connection))
{
    // open may leave the check's connection registered under this name, so the connection is added
    // only when missing.
    if (!QSqlDatabase::contains(m_connection)) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
        db.setDatabaseName(m_path);
    }
}

LedgerStore::~LedgerStore()
{
    {
        // Scoped so the handle is gone before removeDatabase runs.
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

QString LedgerStore::lastError() const
{
    // m_error holds the text of the last statement that failed in ran(). When it is empty, the
    // connection's own error covers failed transaction calls.
    return m_error.isEmpty() ? QSqlDatabase::database(m_connection, false).lastError().text() : m_error;
}

bool LedgerStore::ran(QSqlQuery &query)
{
    if (query.exec())
        return true;
    m_error = query.lastError().text();
    return false;
}

bool LedgerStore::write(const std::function<bool()> &steps)
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    // Cleared first, so lastError speaks of this write only.
    m_error.clear();
    // The steps run inside one transaction: any false from them rolls everything back, and
    // otherwise the result is commit's.
    if (!db.transaction())
        return false;
    if (!steps()) {
        db.rollback();
        return false;
    }
    return db.commit();
}

bool LedgerStore::insert(const LedgerBet &given, qint64 *id)
{
    LedgerBet bet = given;
    // Profit and commission are worked out again from the rows, so the stored figures follow the
    // settlement. Unreadable figures stop the insert before any SQL runs.
    if (!applySettlement(bet, given.settlement))
        return false;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery query(db);
    query.prepare(QStringLiteral("INSERT INTO bets(placed, event, mode, step, market_rate, settlement, profit_cents,"
                                 " commission_cents, staked_cents) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    query.addBindValue(notNull(bet.placed));
    query.addBindValue(notNull(bet.event));
    query.addBindValue(notNull(bet.mode));
    query.addBindValue(notNull(bet.step));
    query.addBindValue(notNull(bet.marketRate));
    query.addBindValue(settlementText(bet.settlement));
    query.addBindValue(bet.profitCents);
    query.addBindValue(bet.commissionCents);
    // staked_cents is computed here from the rows, not taken from the caller.
    query.addBindValue(stakedCents(bet));
    if (!ran(query))
        return false;
    // The new bet's id is the rowid that SQLite assigns to the INTEGER PRIMARY KEY.
    const qint64 newId = query.lastInsertId().toLongLong();
    QSqlQuery rows(db);
    rows.prepare(QStringLiteral("INSERT INTO bet_rows(bet_id, position, label, odds_typed, odds, commission, kind,"
                                " at_exchange, stake_cents, liability_cents, selection)"
                                " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (size_t i = 0; i < bet.rows.size(); ++i) {
        const LedgerRow &row = bet.rows[i];
        rows.addBindValue(newId);
        // position is the row's index from 0, and bet() reads rows back ordered by it.
        rows.addBindValue(int(i));
        rows.addBindValue(notNull(row.label));
        rows.addBindValue(notNull(row.oddsTyped));
        rows.addBindValue(notNull(row.odds));
        rows.addBindValue(notNull(row.commission));
        rows.addBindValue(rowKindText(row.kind));
        rows.addBindValue(row.atExchange ? 1 : 0);
        rows.addBindValue(row.stakeCents);
        rows.addBindValue(row.liabilityCents);
        rows.addBindValue(row.selection);
        // A failing row returns false, and the surrounding write also rolls back the bet's own
        // line.
        if (!ran(rows))
            return false;
    }
    *id = newId;
    return true;
}

std::optional<qint64> LedgerStore::record(const LedgerBet &bet)
{
    qint64 id = 0;
    // The insert runs in its own transaction, so nothing is kept unless every row went in.
    if (!write([&] { return insert(bet, &id); }))
        return std::nullopt;
    return id;
}

bool LedgerStore::importBets(const std::vector<LedgerBet> &bets)
{
    return write([&] {
        // All bets share one transaction, so a single failure leaves none imported. Their new ids
        // are not returned.
        qint64 id = 0;
        for (const LedgerBet &bet : bets)
            if (!insert(bet, &id))
                return false;
        return true;
    });
}

bool LedgerStore::settle(qint64 id, const Settlement &settlement)
{
    // The bet is read and its figures are worked out before the write, so a missing id or
    // unreadable figures end the call without a transaction.
    std::optional<LedgerBet> bet = this->bet(id);
    if (!bet || !applySettlement(*bet, settlement))
        return false;
    return write([&] {
        QSqlQuery query(QSqlDatabase::database(m_connection, false));
        query.prepare(
            QStringLiteral("UPDATE bets SET settlement = ?, profit_cents = ?, commission_cents = ? WHERE id = ?"));
        query.addBindValue(settlementText(bet->settlement));
        query.addBindValue(bet->profitCents);
        query.addBindValue(bet->commissionCents);
        query.addBindValue(id);
        // Exactly one changed row is required; an id that matches no bet makes the write roll back
        // and return false.
        return ran(query) && query.numRowsAffected() == 1;
    });
}

bool LedgerStore::renameEvent(qint64 id, const QString &event)
{
    return write([&] {
        QSqlQuery query(QSqlDatabase::database(m_connection, false));
        query.prepare(QStringLiteral("UPDATE bets SET event = ? WHERE id = ?"));
        query.addBindValue(notNull(event));
        query.addBindValue(id);
        // As in settle, an unknown id changes no row and fails.
        return ran(query) && query.numRowsAffected() == 1;
    });
}

std::vector<LedgerBet> LedgerStore::bets(const QString &from, const QString &to) const
{
    // A book of many bets is read straight from SQLite on Qt's own
    // connection: Qt SQL's rows of QVariants take several times as long.
    // The tables are read in the order they are kept, and put in order here.
    std::vector<LedgerBet> bets;
    sqlite3 *db = sqliteHandle(QSqlDatabase::database(m_connection, false));
    if (!db)
        return bets;
    // "WHERE 1" lets each bound be added with AND. from is inclusive and to is exclusive, both
    // compared as text on the ISO times, which sort as the times do.
    QByteArray where = " WHERE 1";
    if (!from.isEmpty())
        where += " AND b.placed >= ?1";
    if (!to.isEmpty())
        where += " AND b.placed < ?2";
    const auto bound = [&](Statement &statement) {
        // The numbered parameters ?1 and ?2 let `to` be bound alone; an empty bound is neither
        // written nor bound.
        return (from.isEmpty() || statement.bind(1, from)) && (to.isEmpty() || statement.bind(2, to));
    };
    Statement count(db, "SELECT count(*) FROM bets b" + where);
    if (!count.prepared() || !bound(count) || !count.next())
        return bets;
    // The count only sizes the vector; the bets themselves are read in a second query.
    bets.reserve(size_t(count.integer(0)));
    Statement query(db,
                    "SELECT b.id, b.placed, b.event, b.mode, b.step, b.market_rate, b.settlement,"
                    " b.profit_cents, b.commission_cents FROM bets b"
                        + where);
    if (!query.prepared() || !bound(query))
        return bets;
    // One cache per column, since each column repeats its own small set of texts.
    RepeatedText mode, step, rate, settlement;
    while (query.next()) {
        LedgerBet &bet = bets.emplace_back();
        bet.id = query.integer(0);
        bet.placed = query.text(1);
        bet.event = query.text(2);
        bet.mode = mode.text(query, 3);
        bet.step = step.text(query, 4);
        bet.marketRate = rate.text(query, 5);
        bet.settlement = settlementFromText(settlement.text(query, 6)).value_or(Settlement{});
        bet.profitCents = query.integer(7);
        bet.commissionCents = query.integer(8);
    }
    // A read stopped by an error gives no bets at all rather than part of the book.
    if (!query.done())
        return {};
    // Each bet's id and place, to take its rows.
    std::vector<std::pair<qint64, size_t>> byId;
    byId.reserve(bets.size());
    for (size_t i = 0; i < bets.size(); ++i)
        byId.emplace_back(bets[i].id, i);
    // Sorted by id so that each row's bet can be found by binary search.
    std::sort(byId.begin(), byId.end());
    // The whole book's rows need no join.
    const QByteArray rowsFrom = from.isEmpty() && to.isEmpty()
        ? QByteArray(" FROM bet_rows r")
        : " FROM bet_rows r JOIN bets b ON b.id = r.bet_id" + where;
    Statement rows(db,
                   "SELECT r.bet_id, r.label, r.odds_typed, r.odds, r.commission, r.kind, r.at_exchange,"
                   " r.stake_cents, r.liability_cents, r.selection, r.position"
                       + rowsFrom);
    if (!rows.prepared() || !bound(rows))
        return {};
    // A bet's rows, gathered with their positions, then given to it at
    // their size and in their order.
    auto owner = byId.end();
    std::vector<std::pair<qint64, LedgerRow>> gathered;
    const auto hand = [&] {
        // Each run of rows with the same bet id is sorted by position and then appended to that
        // bet's rows.
        if (owner == byId.end() || gathered.empty())
            return;
        std::stable_sort(gathered.begin(), gathered.end(),
                         [](const auto &a, const auto &b) { return a.first < b.first; });
        std::vector<LedgerRow> &kept = bets[owner->second].rows;
        kept.reserve(kept.size() + gathered.size());
        for (auto &[position, row] : gathered)
            kept.push_back(std::move(row));
        gathered.clear();
    };
    RepeatedText label, oddsTyped, odds, commission, kind;
    while (rows.next()) {
        const qint64 id = rows.integer(0);
        // A new bet id ends the current run. The id is looked up, and rows of a bet outside the
        // range are skipped.
        if (owner == byId.end() || owner->first != id) {
            hand();
            owner = std::lower_bound(byId.begin(), byId.end(), std::pair<qint64, size_t>(id, 0));
            if (owner != byId.end() && owner->first != id)
                owner = byId.end();
            if (owner == byId.end())
                continue;
        }
        auto &[position, row] = gathered.emplace_back();
        position = rows.integer(10);
        row.label = label.text(rows, 1);
        row.oddsTyped = oddsTyped.text(rows, 2);
        row.odds = odds.text(rows, 3);
        row.commission = commission.text(rows, 4);
        row.kind = rowKindFromText(kind.text(rows, 5)).value_or(LedgerRowKind::Back);
        row.atExchange = rows.integer(6) != 0;
        row.stakeCents = rows.integer(7);
        row.liabilityCents = rows.integer(8);
        row.selection = int(rows.integer(9));
    }
    // The last run is handed over after the loop ends.
    hand();
    // As with the bets, an error partway through gives an empty result.
    if (!rows.done())
        return {};
    // Oldest first, by the order of recording within a second; a book
    // written in that order is in it already.
    const auto earlier = [](const LedgerBet &a, const LedgerBet &b) {
        // Placed times are compared as text, and the id breaks ties between bets recorded in the
        // same second.
        return a.placed < b.placed || (a.placed == b.placed && a.id < b.id);
    };
    // Sorting is skipped when the order read from the table already holds.
    if (!std::is_sorted(bets.begin(), bets.end(), earlier))
        std::sort(bets.begin(), bets.end(), earlier);
    return bets;
}

std::optional<LedgerBet> LedgerStore::bet(qint64 id) const
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT id, placed, event, mode, step, market_rate, settlement, profit_cents,"
                                 " commission_cents FROM bets WHERE id = ?"));
    query.addBindValue(id);
    // nullopt when no bet has this id or when the query fails.
    if (!query.exec() || !query.next())
        return std::nullopt;
    LedgerBet bet = readBet(query);
    QSqlQuery rows(db);
    rows.prepare(QStringLiteral("SELECT label, odds_typed, odds, commission, kind, at_exchange, stake_cents,"
                                " liability_cents, selection FROM bet_rows WHERE bet_id = ? ORDER BY position"));
    rows.addBindValue(id);
    // A failed rows query gives nullopt rather than a bet without its rows.
    if (!rows.exec())
        return std::nullopt;
    while (rows.next())
        bet.rows.push_back(readRow(rows, 0));
    return bet;
}

} // namespace quorvane
