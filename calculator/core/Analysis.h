// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The figures of the analysis window, as texts, for the grid as it stands.

#include "calculator/core/CalculatorGrid.h"

#include <QString>
#include <vector>

namespace quorvane {

// One filled row: its label, its stake as shown, the return that stake
// really pays (truncated to the cent), and the profit of that return
// against the stakes' sum, in money and in percent. Figures that cannot be
// had (no stake yet, a cell that is no number) are empty.
struct AnalysisRow {
    QString label;
    QString stake;
    QString realReturn;
    QString profit;
    QString profitPercent;
    bool operator==(const AnalysisRow &) const = default;
};

struct AnalysisFigures {
    QString bookPercent;           // sum of 100 / effective odds, truncated to the hundredth
    bool everyOutcomeWins = false; // the book percentage is below 100
    std::vector<AnalysisRow> rows;
    QString staked;  // the stakes' sum
    QString capital; // capitalCell as typed
    QString unspent; // the capital less the stakes' sum
    QString lowestReturn;
    QString highestReturn;
    QString lowestProfit;
    QString highestProfit;
    bool operator==(const AnalysisFigures &) const = default;
};

AnalysisFigures analyse(const CalculatorGrid &grid);

// The book percentage of the filled rows' effective odds (an empty
// commission counts as 0); empty when a filled row has no usable odds, or
// there is no filled row.
QString bookPercentage(const CalculatorGrid &grid);

} // namespace quorvane
