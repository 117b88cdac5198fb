// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculator/core/CalculatorGrid.h"

#include <QString>

namespace quorvane {

class MainWindow;
class GridCell;

// What a screen reader says for the main window's controls outside the
// grid: the capital cells, the blue panel and the pin. The grid's controls
// are named by the table of its columns in MainWindow.cpp ("Απόδοση, σημείο
// 3", the row counted from 1). Tooltips stay descriptions. Called once, when
// the window has been built.
void nameControlsForScreenReaders(MainWindow &form);

// The profit cell's colour in words, as its accessible description:
// "κέρδος" on green, "ζημία" on red, nothing while cleared.
QString profitColourInWords(ProfitColour colour);
void describeProfitColour(GridCell *cell, ProfitColour colour);

} // namespace quorvane
