// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

namespace quorvane {

// The stake step chosen for the calculations: "as typed" (stakes exact to
// the cent, as the calculations have always written them) or an amount whose
// multiples every stake must be, so that each stake is one a bookmaker
// takes. Held as the amount's text with a dot, without trailing zeros, so
// that the window side can keep and show it without the core's numbers.
class StakeStep {
public:
    // As typed.
    StakeStep() = default;

    // The text kept in the settings: "typed", or the amount with a dot
    // ("0.01", "1", "0.37"). Anything else, a step below the cent or not a
    // whole number of cents included, is no step.
    static std::optional<StakeStep> fromSetting(const QString &text);
    // An amount as the user types it, with the user's decimal separator.
    static std::optional<StakeStep> fromTyped(const QString &text);

    bool isTyped() const { return m_amount.isEmpty(); }
    // "typed" or the amount with a dot.
    QString settingText() const;
    // The amount with the user's decimal separator and two decimals where it
    // is not whole ("0,50", "2"); empty for as typed.
    QString shownText() const;
    // The amount with a dot; empty for as typed.
    const QString &amount() const { return m_amount; }

    bool operator==(const StakeStep &) const = default;

private:
    QString m_amount;
};

} // namespace quorvane
