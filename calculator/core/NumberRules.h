#pragma once

#include "CalculatorGrid.h"

#include <QString>
#include <optional>

namespace quorvane {

// The decimal separator of the user's regional settings. The one place that
// asks the locale: everything that reads or writes a number goes through here.
QString decimalSeparator();

// A cell text as a number: an optional sign, digits and at most one decimal
// separator, with at least one digit. Anything else (the empty text, blanks,
// group separators, exponents, inf, nan) is no number.
std::optional<double> xReadNumber(const QString &text);

// A double as a cell text: plain decimal, at most 15 significant digits, no
// exponent, no group separator, no trailing zeros, never "-0".
QString xWriteNumber(double value);

// Commission factor k and effective odds e of row i, from the texts of
// Text4(i) and Text1(i). The cells must hold numbers (the input check passed).
struct EffectiveOdds {
    double k;
    double e;
};
EffectiveOdds xEffOdds(const CalculatorGrid &grid, int i);

// Plain truncation to the cent, toward zero; a value within a rounding error
// of a whole number of cents counts as that number.
double xTruncCents(double x);
// Guarded truncation of a stake: trunc(100 x + 0.01) / 100.
double xTruncCentsGuarded(double x);

// Sum of the stake texts Text6(i) of the rows marked in `takesPart`, added as
// whole cents and divided by 100 once, so no cent is lost to binary rounding.
double sumStakes(const CalculatorGrid &grid, const std::array<bool, RowCount> &takesPart);

// Writes the required capital Text5: the sum of the stakes of the filled rows.
void xSumStakes(CalculatorGrid &grid);

// Writes the profit percent of filled row i into Text7(i) and colours it,
// measured against the required capital Text5. Returns false when the
// required capital is 0 or the result is not finite (nothing written then).
bool xProfitRow(CalculatorGrid &grid, int i);

// A cell text that must be a number (the input check passed); throws
// ArithmeticFailure otherwise.
double readCell(const QString &text);

// Thrown when a step of a calculation gives no finite number.
struct ArithmeticFailure {};
// Returns x, or throws ArithmeticFailure when x is infinite or NaN.
double finite(double x);

} // namespace quorvane
