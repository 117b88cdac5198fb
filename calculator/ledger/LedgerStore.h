// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The ledger's database: "ledger.sqlite" in the user's data folder
// (~/.local/share/Quorvane), SQLite through Qt SQL, kept by the rules of
// every file the program keeps: the folder made 0700 and the file 0600, a
// link of another user neither read nor written, something other than a
// file, or a database that cannot be opened or fails its integrity check,
// moved aside ("ledger.sqlite.damaged-YYYYMMDD-HHMMSS", with its journal
// files) and never written over. Every write is one transaction, in WAL
// mode, so a write that dies half-way leaves the book as it was before it.
//
// Money is stored as whole cents (INTEGER), odds and rates as exact decimal
// text; no column holds a floating-point number. The layout has a version
// (the table schema_version); a book of an earlier layout is brought up to
// date when opened, a book of a later one is not touched.

#include "calculator/ledger/LedgerBet.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QSqlQuery;

namespace quorvane {

QString ledgerFilePath();

class LedgerStore;

struct LedgerOpening {
    std::unique_ptr<LedgerStore> store; // none when the book cannot be used at all
    std::optional<QString> notice;      // for the user, in words
};

class LedgerStore {
public:
    static constexpr int SchemaVersion = 2;

    static LedgerOpening open(const QString &path);
    ~LedgerStore();
    LedgerStore(const LedgerStore &) = delete;
    LedgerStore &operator=(const LedgerStore &) = delete;

    // Keeps the bet (its id and settlement figures are worked out here); its
    // new id, or nothing when the write failed (nothing written then).
    std::optional<qint64> record(const LedgerBet &bet);
    bool settle(qint64 id, const Settlement &settlement);
    bool renameEvent(qint64 id, const QString &event);
    // All the bets, in one transaction: either every one is kept or none.
    bool importBets(const std::vector<LedgerBet> &bets);

    // The bets placed in [from, to) (ISO texts; empty: no bound), oldest
    // first (by time, then by the order they were recorded).
    std::vector<LedgerBet> bets(const QString &from = QString(), const QString &to = QString()) const;
    std::optional<LedgerBet> bet(qint64 id) const;

    const QString &path() const { return m_path; }
    // The database's last complaint, for messages.
    QString lastError() const;

private:
    LedgerStore(QString path, QString connection);
    bool write(const std::function<bool()> &steps);
    bool insert(const LedgerBet &bet, qint64 *id);
    bool ran(QSqlQuery &query);

    QString m_path;
    QString m_connection;
    QString m_error;
};

} // namespace quorvane
