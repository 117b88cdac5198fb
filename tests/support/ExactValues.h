// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Exact numbers for the core's tests: a cell text's value, and a fraction.

#include "calculator/core/NumberRules.h"

#include <QtGlobal>

namespace quorvane::testing {

// The value of a cell text that must be a number (the test stops otherwise).
inline Exact valueOf(const QString &text)
{
    const std::optional<Exact> value = readNumber(text);
    if (!value)
        qFatal("no number: %s", qPrintable(text));
    return *value;
}

inline Exact fraction(qint64 numerator, long denominator)
{
    Exact value(long(numerator), denominator);
    value.canonicalize();
    return value;
}

} // namespace quorvane::testing
