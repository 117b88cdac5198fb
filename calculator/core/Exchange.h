// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The exchange calculator: lay dutching, backing on an exchange, and a back
// bet at a bookmaker matched by a lay at the exchange. An exchange charges its
// commission on the net winnings of the whole market when they are positive,
// never per bet and never on a net loss. Every stake is a whole number of
// steps; every amount shown is truncated toward zero to the cent.
//
// Like the rest of the core it works on texts: the input is what the user
// typed (the user's decimal separator, or the other mark as a paste brings
// it), the output is the texts the window shows. No words: problems are
// kinds, headings are ids, the window puts them into words.

#include "calculator/core/StakeStep.h"

#include <QString>

#include <vector>

namespace quorvane {

inline constexpr int ExchangeRowCount = 8;

enum class ExchangeMode {
    LayToLiability, // lay every row; whichever row wins, the loss is at most the amount
    LayForStake,    // lay every row; the stakes add up to the amount
    BackDutch,      // back every row on the exchange within the amount (capital)
    BackAndLay,     // per row: a back bet at a bookmaker matched by a lay at the exchange
};

// The back bet of a matched pair.
enum class BackBetKind {
    Qualifying,           // a normal bet: the stake is lost when the back bet loses
    FreeStakeNotReturned, // a free bet: a win pays the winnings only
    FreeStakeReturned,    // a free bet: a win pays the winnings and the stake
};

// One row as typed. Rows whose odds are empty take no part (and give no
// result). `odds` are the exchange odds: the lay odds in the lay modes and
// in BackAndLay, the back odds in BackDutch.
struct ExchangeRowInput {
    QString label;
    QString odds;
    // BackAndLay only: the bookmaker's bet.
    QString backOdds;
    QString backStake;
    BackBetKind backKind = BackBetKind::Qualifying;
    bool operator==(const ExchangeRowInput &) const = default;
};

struct ExchangeInput {
    ExchangeMode mode = ExchangeMode::LayToLiability;
    std::vector<ExchangeRowInput> rows; // at most ExchangeRowCount
    QString amount;                     // the liability, the total stake or the capital; unused by BackAndLay
    QString commission;                 // the market's rate in percent; empty counts as 0
    StakeStep step;                     // "as typed" is taken as 0.01: an exchange takes cents
    bool operator==(const ExchangeInput &) const = default;
};

// Which typed field a problem is about.
enum class ExchangeField { None, Amount, Commission, Odds, BackOdds, BackStake, Stake };

enum class ExchangeProblem {
    None,
    NoRow,             // no row with odds
    NotANumber,        // a field is no number, or negative where it must not be
    OddsTooLow,        // odds of 1 or below
    CommissionTooHigh, // 100 % or more
    Unbounded, // LayToLiability: the laid rows' book is 100 % or more (or within rows / 100 000 of it), so no largest
               // stake exists
    TooSmall,  // the amount cannot buy a single step where one is needed
};

// The outcomes a result lists, in this order: each row winning (row order),
// then, in the lay modes, none of the rows winning. In BackAndLay each row
// gives two outcomes: its back bet wins, its lay wins.
enum class OutcomeKind { RowWins, NoneWins, BackWins, LayWins };

struct ExchangeOutcome {
    OutcomeKind kind = OutcomeKind::RowWins;
    int row = -1;   // index into ExchangeResult::rows; -1 for NoneWins
    QString before; // the result before commission
    QString after;  // the result after the market's commission
    bool operator==(const ExchangeOutcome &) const = default;
};

struct ExchangeRowResult {
    int inputRow = 0; // index into ExchangeInput::rows
    QString label;
    QString stake;     // the exchange stake (lay or back)
    QString liability; // lay modes and BackAndLay: stake x (odds - 1); empty for BackDutch
    bool operator==(const ExchangeRowResult &) const = default;
};

struct ExchangeResult {
    ExchangeProblem problem = ExchangeProblem::None;
    ExchangeField field = ExchangeField::None; // the field to mend
    int faultyRow = -1;                        // its row, for a row's field
    std::vector<ExchangeRowResult> rows;       // the rows that took part
    std::vector<ExchangeOutcome> outcomes;
    QString totalStake;
    QString totalLiability;
    QString lowestAfter; // the worst outcome after commission
    bool operator==(const ExchangeResult &) const = default;
};

// Runs the calculation of `input.mode`. Pure: the same input gives the same
// texts, in the user's regional form (the default QLocale's decimal mark).
//
// The rules each mode follows (stakes are whole numbers of steps throughout):
// - LayToLiability: every loss at most the amount, the total stake as large
//   as any choice allows. At that total every row lays the most the amount
//   lets it, so no two choices tie. Unbounded when the laid rows' book (the
//   sum of 1 / odds) is 100 % or more, or within rows / 100 000 of it (the
//   total would be 100 000 / rows times the liability or more, and finding
//   its last step could take seconds).
// - LayForStake: the stakes add up to the largest multiple of the step not
//   above the amount; the largest loss as small as any choice allows; ties:
//   the losses sorted from the largest down, the smallest in dictionary
//   order.
// - BackDutch: the main window's stepped "Dutch" on the odds (shareSteps):
//   every step of the amount staked, the lowest result as high as any
//   sharing reaches, each row the fewest steps that reach it, and the steps
//   left over one at a time to the row whose return is then lowest (ties:
//   the upper row); the commission is taken from the market's net win.
// - BackAndLay: per row, the lay stake that makes the worse of the two
//   outcomes (after commission) as good as any stake allows; ties: the better
//   outcome as high as possible, then the smaller lay stake.
// A total stake of 0 in the three dutch modes, and a back stake of 0, is the
// problem TooSmall rather than a result of nothing staked. Money is
// written with two decimals ("14,90"), stakes as whole steps, every other
// amount truncated toward zero to the cent.
ExchangeResult calculateExchange(const ExchangeInput &input);

// The outcomes of stakes already chosen (`stakes`: one text per row that
// takes part, in row order, in the user's regional form), with the same
// rules for outcomes and commission as calculateExchange: for bets already
// placed and for the tests. `input.amount` is not read. A stake that is no
// number, or negative, is a problem of field Stake.
ExchangeResult evaluateExchange(const ExchangeInput &input, const std::vector<QString> &stakes);

// The market's commission on a market's net result: `rate` (a fraction,
// 0.05 for 5 %) of the net winnings when they are positive, else nothing.
// Texts in, text out (truncated to the cent), for the ledger and the tests.
QString marketCommission(const QString &netResult, const QString &ratePercent);

} // namespace quorvane
