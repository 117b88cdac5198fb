// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/AccessibleNames.h"

#include "calculator/BackdropPanel.h"
#include "calculator/Form1.h"
#include "calculator/GridCell.h"
#include "pin/OnTop.h"
#include "pin/OnTopAccessible.h"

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
    nameRows(form.Text8, QStringLiteral("Σημείο %1"));
    nameRows(form.Command5, QStringLiteral("Προηγούμενο σημείο, σημείο %1"));
    nameRows(form.Command6, QStringLiteral("Επόμενο σημείο, σημείο %1"));
    nameRows(form.Text1, QStringLiteral("Απόδοση, σημείο %1"));
    nameRows(form.Text3, QStringLiteral("Ζητούμενη επιστροφή, σημείο %1"));
    nameRows(form.Check1, QStringLiteral("Σταθερή επιστροφή, σημείο %1"));
    nameRows(form.Text4, QStringLiteral("Προμήθεια, σημείο %1"));
    nameRows(form.Text6, QStringLiteral("Ποσόν στοιχήματος, σημείο %1"));
    nameRows(form.Text7, QStringLiteral("Κέρδος ή ζημία %, σημείο %1"));
    form.Text2->setAccessibleName(QStringLiteral("Κεφάλαιο"));
    form.Text5->setAccessibleName(QStringLiteral("Απαιτούμενο κεφάλαιο"));
    // The blue panel takes the focus on its way through the Tab order.
    form.picText[0]->setAccessibleName(QStringLiteral("Πλαίσιο υπολογισμών"));
    // The captioned buttons are named by their captions.
    form.OnTop1->setAccessibleName(QStringLiteral("Πάντα μπροστά"));
}

QString profitColourInWords(ProfitColour colour)
{
    switch (colour) {
    case ProfitColour::Gain:
        return QStringLiteral("κέρδος");
    case ProfitColour::Loss:
        return QStringLiteral("ζημία");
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
