#include "Calculations.h"

#include "NumberRules.h"

namespace quorvane {

void xClear1(CalculatorGrid &grid)
{
    for (int i = 0; i < RowCount; ++i) {
        grid.Text6[i].clear();
        grid.Text7[i].clear();
        grid.Text7Colour[i] = ProfitColour::Cleared;
    }
    grid.Text2.clear();
    grid.Text5.clear();
}

bool xCheckInput(CalculatorGrid &, CheckMode) { return false; }
PressOutcome xYpol_1(CalculatorGrid &) { return PressOutcome::Done; }
PressOutcome xDutch100_1(CalculatorGrid &) { return PressOutcome::Done; }
PressOutcome xTolvan_1(CalculatorGrid &) { return PressOutcome::Done; }
PressOutcome pressAlternative(CalculatorGrid &) { return PressOutcome::Done; }
PressOutcome pressDutch(CalculatorGrid &) { return PressOutcome::Done; }
PressOutcome pressTolvan(CalculatorGrid &) { return PressOutcome::Done; }
void clearAll(CalculatorGrid &) {}

} // namespace quorvane
