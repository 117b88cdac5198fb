// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The number rules of the calculations, on exact rationals. Only the core
// sees this header: everything outside it works with the cell texts.

#include "calculator/core/CalculatorGrid.h"
#include "calculator/core/NumberText.h"

#include <gmpxx.h>

#include <QString>
#include <optional>

namespace quorvane {

using Exact = mpq_class;

// Asks the locale for the decimal separator once and answers every
// decimalSeparator() from that while it lives: one calculation reads and
// writes dozens of cells under the same settings.
class SeparatorHold {
public:
    SeparatorHold();
    ~SeparatorHold();
    SeparatorHold(const SeparatorHold &) = delete;
    SeparatorHold &operator=(const SeparatorHold &) = delete;

private:
    const QString m_separator;
    const QString *m_outer;
};

// How a number is written in a text: the user's regional decimal separator
// for the cells and what the user types, a dot for the amounts kept in the
// settings. Passed to the reading and writing below; without it, they use
// the user's.
struct NumberFormat {
    QString separator;
    static NumberFormat user() { return {decimalSeparator()}; }
    static NumberFormat dot() { return {QStringLiteral(".")}; }
};

// A cell text as the exact value of its decimal numeral: an optional sign,
// ASCII digits and at most one decimal separator, with at least one digit and
// any number of them. Anything else (the empty text, blanks, group
// separators, exponents, inf, nan) is no number.
std::optional<Exact> readNumber(const QString &text, const NumberFormat &format);
std::optional<Exact> readNumber(const QString &text);

// An odds cell text as exact decimal odds. Three forms are read:
// - decimal: the text as readNumber reads it, unsigned ("3,5");
// - fractional: whole numbers n/d, no sign, no blanks, d > 0, as 1 + n / d
//   ("5/2" is 3,5; "1/3" is exactly 4/3);
// - American: a sign, then a whole number of at least 100: +n is 1 + n / 100,
//   -n is 1 + 100 / n ("+450" is 5,5; "-200" is 1,5).
// A signed text that is not American odds ("-2", "+99", "+2,5") is no
// number, and neither is any other text. Nothing is rounded.
std::optional<Exact> readOdds(const QString &text);
std::optional<Exact> readOdds(const QString &text, const NumberFormat &format);

// A value as a cell text: plain decimal, no exponent, no group separator, no
// trailing zeros, never "-0". A value that needs more than 15 significant
// digits is written rounded to 15 (ties to even); every cent and hundredth the
// calculations write below 10^13 fits exactly.
QString writeNumber(const Exact &value, const NumberFormat &format);
QString writeNumber(const Exact &value);

// A value with a finite decimal numeral (its denominator has no prime
// factor but 2 and 5, as every whole number of cents) as exactly that
// numeral, however many digits it takes: plain decimal, no trailing zeros,
// never "-0". Nothing for any other value. For amounts the user chose, which
// are kept and shown as they are, never rounded.
std::optional<QString> writeExactNumber(const Exact &value, const NumberFormat &format);
std::optional<QString> writeExactNumber(const Exact &value);

// Commission factor k = (100 - commission) / 100 and effective odds
// e = (odds k - k) + 1: what a stake pays back per unit, commission taken.
struct EffectiveOdds {
    Exact k;
    Exact e;
};
// From an odds text (read by readOdds) and a commission text in percent;
// nothing when either is no number. Every effective odds of the calculator come from here.
std::optional<EffectiveOdds> effectiveOddsOf(const QString &odds, const QString &commission);
// Those of row i, from oddsCells(i) and commissionCells(i). The cells must hold numbers
// (the input check passed); ArithmeticFailure otherwise.
EffectiveOdds effectiveOdds(const CalculatorGrid &grid, int i);

// The units that results are truncated to: the cent of money, and the
// hundredth of a percent of profits, which is the same number.
const Exact &cent();

// How a value becomes a whole number of units.
enum class Rounding {
    TowardZero, // trunc(x / unit): plain truncation
    Down,       // floor(x / unit)
    Up,         // ceil(x / unit)
    // trunc(x / unit + 1/100): the guarded truncation of a stake. The guard
    // keeps a stake that binary arithmetic would have put a hair below a
    // whole unit on that unit.
    GuardedTowardZero,
};

// The whole number of `unit`s (unit > 0) that x comes to by `rounding`.
mpz_class unitsIn(const Exact &x, const Exact &unit, Rounding rounding);
// x as that many units: a multiple of `unit`.
Exact roundTo(const Exact &x, const Exact &unit, Rounding rounding);

// Plain truncation to the cent: trunc(100 x) / 100, toward zero.
Exact truncToCent(const Exact &x);

// The sum of the stake texts stakeCells(i) of `rows`, each added to the running
// sum in row order.
Exact sumStakes(const CalculatorGrid &grid, RowSet rows);

// Writes the required capital requiredCapitalCell: the plain truncation of the sum of the
// stakes of the filled rows.
void writeStakeSum(CalculatorGrid &grid);

// Writes the profit percent of filled row i into profitCells(i) and colours it,
// measured against the required capital requiredCapitalCell: p = trunc(10000 (R - K) / K).
// Throws ArithmeticFailure when the required capital is 0 (nothing written).
void writeRowProfit(CalculatorGrid &grid, int i);
// The same with the return given rather than read from wantedReturnCells(i).
void writeProfitOf(CalculatorGrid &grid, int i, const Exact &returned);
// The profit in percent of `returned` against `capital`, truncated to the
// hundredth; ArithmeticFailure when the capital is 0.
Exact profitPercent(const Exact &returned, const Exact &capital);

// The return that a stake S really pays at effective odds e: S e (which is
// S k (O - 1) + S), truncated to the cent (plain).
Exact realReturn(const Exact &stake, const Exact &e);

// A cell text that must be a number (the input check passed); throws
// ArithmeticFailure otherwise.
Exact readCell(const QString &text);

// Thrown when a step of a calculation cannot be carried out: a division by 0.
struct ArithmeticFailure { };
// a / b, or ArithmeticFailure when b is 0.
Exact divide(const Exact &a, const Exact &b);

} // namespace quorvane
