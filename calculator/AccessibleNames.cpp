// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/AccessibleNames.h"

#include "calculator/BackdropPanel.h"
#include "calculator/GridCell.h"
#include "calculator/MainWindow.h"
#include "pin/OnTop.h"
#include "pin/OnTopAccessible.h"
#include "ui/UiTexts.h"

namespace quorvane {

void nameControlsForScreenReaders(MainWindow &form)
{
    // First, so that a reader told of the pin's name already sees a check box.
    makePinAccessible(form.pin);
    // The grid's controls are named from the table of its columns, as they are made.
    form.capitalCell->setAccessibleName(CapitalName());
    form.requiredCapitalCell->setAccessibleName(RequiredCapitalName());
    // The blue panel takes the focus on its way through the Tab order.
    form.backdropPanels[0]->setAccessibleName(CalculationsPanelName());
    // The captioned buttons are named by their captions.
    form.pin->setAccessibleName(AlwaysOnTopName());
}

QString profitColourInWords(ProfitColour colour)
{
    switch (colour) {
    case ProfitColour::Gain:
        return GainInWords();
    case ProfitColour::Loss:
        return LossInWords();
    case ProfitColour::Cleared:
        break;
    }
    return QString();
}

void describeProfitColour(GridCell *cell, ProfitColour colour)
{
    cell->setAccessibleDescription(profitColourInWords(colour));
}

} // namespace quorvane
