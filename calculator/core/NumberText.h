// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculator/core/CalculatorGrid.h"

#include <QString>
#include <optional>

namespace quorvane {

// The decimal separator of the user's regional settings. The one place that
// asks the locale: everything that reads or writes a number goes through here.
QString decimalSeparator();

// The sign of the number a cell text holds (-1, 0 or 1), or nothing when the
// text is no number by the rules of readNumber.
std::optional<int> numberSign(const QString &text);

// The look of a profit cell that shows `text`: green for a number of 0 or
// more, red below 0, white for the empty text or any text that is no number.
ProfitColour profitColourOf(const QString &text);

} // namespace quorvane
