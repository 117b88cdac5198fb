// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>
#include <cstddef>

namespace quorvane {

// The headings of the copied table, by what they head; their words come
// from the windows (ui/CoreWords.h), the same as the grid's headings.
enum class TableHeading {
    Label,
    Odds,
    WantedReturn,
    Commission,
    Stake,
    Profit,
    RequiredCapital,
    BookPercent,
    StakeStep,
    RealReturn,
    FixedReturn,
    Capital,
    Unspent
};
inline constexpr std::size_t TableHeadingCount = std::size_t(TableHeading::Unspent) + 1;
using TableHeadings = std::array<QString, TableHeadingCount>;

} // namespace quorvane
