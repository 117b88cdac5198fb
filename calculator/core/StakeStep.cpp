// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/core/StakeStep.h"

#include "calculator/core/NumberRules.h"

namespace quorvane {

namespace {

// A step is a positive whole number of cents: a stake between two cents
// cannot be placed. The amount is read in `format` and kept with a dot.
std::optional<StakeStep> stepFrom(const QString &text, const NumberFormat &format, QString *canonical)
{
    if (text.isEmpty() || text.front() == u'+' || text.front() == u'-')
        return std::nullopt;
    const std::optional<Exact> value = readNumber(text, format);
    if (!value || sgn(*value) <= 0 || truncToCent(*value) != *value)
        return std::nullopt;
    // Kept digit for digit: a step is never rounded, so the one shown is
    // the one the calculations use.
    *canonical = *writeExactNumber(*value, NumberFormat::dot());
    return StakeStep{};
}

} // namespace

std::optional<StakeStep> StakeStep::fromSetting(const QString &text)
{
    if (text == QLatin1String("typed"))
        return StakeStep{};
    StakeStep step;
    if (!stepFrom(text, NumberFormat::dot(), &step.m_amount))
        return std::nullopt;
    return step;
}

std::optional<StakeStep> StakeStep::fromTyped(const QString &text)
{
    StakeStep step;
    if (!stepFrom(text.trimmed(), NumberFormat::user(), &step.m_amount))
        return std::nullopt;
    return step;
}

QString StakeStep::settingText() const
{
    return isTyped() ? QStringLiteral("typed") : m_amount;
}

QString StakeStep::shownText() const
{
    if (isTyped())
        return QString();
    QString text = m_amount;
    const qsizetype dot = text.indexOf(u'.');
    if (dot < 0)
        return text;
    while (text.size() - dot - 1 < 2)
        text += u'0';
    return text.replace(dot, 1, decimalSeparator());
}

} // namespace quorvane
