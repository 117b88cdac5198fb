// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculator/core/StakeStep.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;

namespace quorvane {

// The chooser of a stake step, with its caption: the steps offered, and
// another amount typed with the user's separator (a whole number of cents
// above 0; another amount is refused with a note beside the field, and the
// step in force stays). The analysis window offers "as typed" first; the
// exchange window does not, as an exchange takes cents.
//
// A step of the list is taken when chosen (Enter, a click in the open
// list), not when passed with the arrow keys or the wheel; a list left
// without a choice shows the step in force again.
class StakeStepChooser : public QWidget {
    Q_OBJECT
public:
    StakeStepChooser(bool offersTyped, const StakeStep &step, QWidget *parent = nullptr);

    void showStep(const StakeStep &step);

signals:
    // A step other than the one in force was chosen.
    void stepChosen(const StakeStep &step);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void takeChoice();
    void takeOtherAmount();

    StakeStep m_inForce;
    bool m_passing = false; // the list moves under a key or the wheel
    bool m_passed = false;  // the list shows an item not chosen
    QComboBox *m_choice = nullptr;
    QLineEdit *m_otherAmount = nullptr;
    QLabel *m_refused = nullptr;
};

} // namespace quorvane
