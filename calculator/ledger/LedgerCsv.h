// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The ledger as CSV, for spreadsheets and other trackers: UTF-8, comma
// separated, CR LF line ends, fields quoted where they hold a comma, a quote
// or a line end (RFC 4180), a dot as the decimal mark, ISO dates. One line
// per row of a bet; the bet's own fields are repeated on each of its lines
// and its lines share the number in the first column:
//
//   bet,placed,event,mode,step,market_commission,settlement,profit,commission_paid,
//   row,selection,label,odds_typed,odds,commission,kind,venue,stake,liability
//
// settlement: open, none, void or won:N (N the selection, from 1); profit and
// commission_paid are empty while a bet is open; kind: back, lay, free-snr,
// free-sr; venue: bookmaker or exchange. Reading a file written here and
// writing it again gives the same bytes. No words: problems are kinds.

#include "calculator/ledger/LedgerBet.h"

#include <QByteArray>

#include <vector>

namespace quorvane {

QByteArray ledgerCsv(const std::vector<LedgerBet> &bets);

enum class CsvProblemKind {
    TooLarge,       // the file is over the bound
    NotUtf8,        // the line is no UTF-8 text
    Heading,        // the first line is not the heading above
    FieldCount,     // the line has another number of fields
    Unquoted,       // a quote is not closed, or text follows a closing quote
    BadValue,       // a field holds no value of its kind: `column` names it
    BetNumber,      // the bet's number or row number does not follow the one before
    BetFields,      // a bet's fields differ between its lines
    ResultMismatch, // profit or commission_paid is not what the settlement gives
};

struct CsvProblem {
    int line = 0; // from 1
    CsvProblemKind kind = CsvProblemKind::BadValue;
    QString column;
    bool operator==(const CsvProblem &) const = default;
};

struct CsvReading {
    std::vector<LedgerBet> bets;      // empty when any line is a problem
    std::vector<CsvProblem> problems; // every line that cannot be read (the first problem of each)
};

inline constexpr qint64 LedgerCsvByteLimit = 256 * 1024 * 1024;

CsvReading readLedgerCsv(const QByteArray &bytes);

} // namespace quorvane
