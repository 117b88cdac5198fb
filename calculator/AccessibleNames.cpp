// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/AccessibleNames.h"

#include "calculator/BackdropPanel.h"
#include "calculator/Form1.h"
#include "calculator/GridCell.h"
#include "pin/OnTop.h"
#include "pin/OnTopAccessible.h"
#include "ui/UiTexts.h"

#include <QCheckBox>
#include <QPushButton>

namespace quorvane {

namespace {

template <typename Control> void nameRows(const std::array<Control *, RowCount> &controls, const QString &what)
{
    for (int i = 0; i < RowCount; ++i)
        controls[i]->setAccessibleName(what.arg(i + 1));
}

} // namespace

void nameControlsForScreenReaders(Form1 &form)
{
    // First, so that a reader told of the pin's name already sees a check box.
    makePinAccessible(form.OnTop1);
    nameRows(form.Text8, RowLabelName());
    nameRows(form.Command5, RowPreviousName());
    nameRows(form.Command6, RowNextName());
    nameRows(form.Text1, RowOddsName());
    nameRows(form.Text3, RowWantedReturnName());
    nameRows(form.Check1, RowFixedValueName());
    nameRows(form.Text4, RowCommissionName());
    nameRows(form.Text6, RowStakeName());
    nameRows(form.Text7, RowProfitName());
    form.Text2->setAccessibleName(CapitalName());
    form.Text5->setAccessibleName(RequiredCapitalName());
    // The blue panel takes the focus on its way through the Tab order.
    form.picText[0]->setAccessibleName(CalculationsPanelName());
    // The captioned buttons are named by their captions.
    form.OnTop1->setAccessibleName(AlwaysOnTopName());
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
