// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>

namespace quorvane {

inline constexpr int RowCount = 8;

// The three looks of a profit cell profitCells(i).
enum class ProfitColour {
    Cleared, // white background, text colour 0x010000 (red 1: all but black)
    Gain,    // green background, text colour 0x010000
    Loss,    // red background, yellow text
};

// Background and text colour of a profit cell, as 0x00RRGGBB (QRgb without alpha).
struct ProfitColours {
    unsigned background;
    unsigned text;
};
ProfitColours profitColours(ProfitColour colour);

// The cells that the user types into: those the input check reads, and the
// selection labels.
enum class InputColumn { Capital, Odds, WantedReturn, Commission, Label };
struct InputCell {
    InputColumn column = InputColumn::Odds;
    int row = 0; // 0 for the capital
    bool operator==(const InputCell &) const = default;
};

// The rows a step of a calculation works on (see CalculatorGrid::isIn).
enum class RowSet { Filled, Fixed, Free };

// Everything the calculator knows: the cells of the main window, held as the
// texts the user sees. Each column is a control array indexed by row 0..7.
struct CalculatorGrid {
    std::array<QString, RowCount> labelCells;        // selection label
    std::array<QString, RowCount> oddsCells;         // odds
    std::array<QString, RowCount> wantedReturnCells; // wanted return
    std::array<bool, RowCount> fixedReturnBoxes{};   // fixed-value tick box
    std::array<QString, RowCount> commissionCells;   // commission in percent
    std::array<QString, RowCount> stakeCells;        // stake
    std::array<QString, RowCount> profitCells;       // profit or loss in percent
    std::array<ProfitColour, RowCount> profitCellColours{};
    QString capitalCell;         // capital
    QString requiredCapitalCell; // required capital

    // The grid of a first start: labels "0-0", commissions "0", capital "100".
    CalculatorGrid();

    // A row takes part in a calculation when its odds and wanted return are
    // both non-empty (a lone blank counts as filled and then fails the check).
    bool isFilled(int i) const { return !oddsCells[i].isEmpty() && !wantedReturnCells[i].isEmpty(); }
    // A filled row with its tick: "Tolvan" stakes it for its wanted return.
    bool isFixed(int i) const { return isFilled(i) && fixedReturnBoxes[i]; }
    // A filled row without its tick: "Tolvan" shares the rest of the capital over it.
    bool isFree(int i) const { return isFilled(i) && !fixedReturnBoxes[i]; }
    bool isIn(RowSet rows, int i) const;

    bool operator==(const CalculatorGrid &) const = default;
};

} // namespace quorvane
