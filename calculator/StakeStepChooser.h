// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculator/core/StakeStep.h"

#include <QWidget>

class QComboBox;
class QLineEdit;

namespace quorvane {

// The chooser of a stake step, with its caption: the steps offered, and
// another amount typed with the user's separator (a whole number of cents
// above 0; until it is one, the step in force stays). The analysis window
// offers "as typed" first; the exchange window does not, as an exchange
// takes cents.
class StakeStepChooser : public QWidget {
    Q_OBJECT
public:
    StakeStepChooser(bool offersTyped, const StakeStep &step, QWidget *parent = nullptr);

    void showStep(const StakeStep &step);

signals:
    void stepChosen(const StakeStep &step);

private:
    void takeChoice();

    QComboBox *m_choice = nullptr;
    QLineEdit *m_otherAmount = nullptr;
};

} // namespace quorvane
