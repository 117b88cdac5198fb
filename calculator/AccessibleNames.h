// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculator/core/CalculatorGrid.h"

#include <QString>

namespace quorvane {

class MainWindow;
class GridCell;

// What a screen reader says for each control of the main window: a Greek
// name that tells what the control is and which row, counted from 1 as the
// user sees them ("Απόδοση, σημείο 3"). Tooltips stay descriptions. Called
// once, when the window has been built.
void nameControlsForScreenReaders(MainWindow &form);

// The profit cell's colour in words, as its accessible description:
// "κέρδος" on green, "ζημία" on red, nothing while cleared.
QString profitColourInWords(ProfitColour colour);
void describeProfitColour(GridCell *cell, ProfitColour colour);

} // namespace quorvane
