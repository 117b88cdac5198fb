// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>

namespace quorvane {

inline constexpr int RowCount = 8;

// The three looks of a profit cell Text7(i).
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

// Everything the calculator knows: the cells of the main window, held as the
// texts the user sees. Each column is a control array indexed by row 0..7.
struct CalculatorGrid {
    std::array<QString, RowCount> Text8; // selection label
    std::array<QString, RowCount> Text1; // odds
    std::array<QString, RowCount> Text3; // wanted return
    std::array<bool, RowCount> Check1{}; // fixed-value tick box
    std::array<QString, RowCount> Text4; // commission in percent
    std::array<QString, RowCount> Text6; // stake
    std::array<QString, RowCount> Text7; // profit or loss in percent
    std::array<ProfitColour, RowCount> Text7Colour{};
    QString Text2; // capital
    QString Text5; // required capital

    // The grid of a first start: labels "0-0", commissions "0", capital "100".
    CalculatorGrid();

    // A row takes part in a calculation when its odds and wanted return are
    // both non-empty (a lone blank counts as filled and then fails the check).
    bool isFilled(int i) const { return !Text1[i].isEmpty() && !Text3[i].isEmpty(); }

    bool operator==(const CalculatorGrid &) const = default;
};

} // namespace quorvane
