// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/StakeStepChooser.h"

#include "ui/UiTexts.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace quorvane {

namespace {
// The steps offered, with a dot; the chooser shows them as the user writes.
const char *const OfferedSteps[] = {"0.01", "0.1", "0.5", "1", "2", "5", "10"};
} // namespace

// The combo's item data is each step's setting text, and the last item, "other amount", carries an
// empty string; showStep and takeChoice rely on both.
StakeStepChooser::StakeStepChooser(bool offersTyped, const StakeStep &step, QWidget *parent)
    : QWidget(parent)
{
    auto *line = new QHBoxLayout(this);
    line->setContentsMargins(QMargins());
    auto *caption = new QLabel(StakeStepHeading(), this);
    m_choice = new QComboBox(this);
    m_choice->setObjectName(QStringLiteral("stepChoice"));
    m_choice->setAccessibleName(StakeStepHeading());
    // This item carries the default StakeStep's setting text, so findData in showStep selects it
    // whenever that step is in force.
    if (offersTyped)
        m_choice->addItem(StepAsTyped(), StakeStep{}.settingText());
    for (const char *offered : OfferedSteps) {
        // The result is dereferenced without a check, so every text in OfferedSteps must be
        // accepted by fromSetting.
        const StakeStep choice = *StakeStep::fromSetting(QLatin1String(offered));
        m_choice->addItem(choice.shownText(), choice.settingText());
    }
    // Empty data marks this item; it must stay last, since showStep selects count() - 1 for any
    // step not found among the items above it.
    m_choice->addItem(StepOtherAmount(), QString());
    m_otherAmount = new QLineEdit(this);
    m_otherAmount->setObjectName(QStringLiteral("otherAmount"));
    m_otherAmount->setAccessibleName(StepOtherAmount());
    m_refused = new QLabel(StepAmountRefused(), this);
    m_refused->setObjectName(QStringLiteral("otherAmountRefused"));
    m_refused->setTextFormat(Qt::PlainText);
    m_refused->hide();
    caption->setBuddy(m_choice);
    line->addWidget(caption);
    line->addWidget(m_choice);
    line->addWidget(m_otherAmount);
    line->addWidget(m_refused);
    setFocusProxy(m_choice);

    // The starting step is shown before the filter and connections exist; stepChosen is emitted
    // only from takeChoice and takeOtherAmount.
    showStep(step);
    m_choice->installEventFilter(this);
    // While the filter passes a key or wheel event to the list (m_passing), activated only marks
    // the shown item as passed; any other activation is a real choice.
    connect(m_choice, &QComboBox::activated, this, [this] {
        if (m_passing)
            m_passed = true;
        else
            takeChoice();
    });
    connect(m_otherAmount, &QLineEdit::editingFinished, this, &StakeStepChooser::takeOtherAmount);
    // Any edit hides the refusal note at once; it comes back only when takeOtherAmount refuses
    // again.
    connect(m_otherAmount, &QLineEdit::textEdited, this, [this] { m_refused->hide(); });
}

// Makes `step` the one in force and selects its item. A step found in no item's data, say 0.25,
// gives -1, so the last item is selected and the field is enabled, showing 0.25.
void StakeStepChooser::showStep(const StakeStep &step)
{
    m_inForce = step;
    m_passed = false;
    const int offered = m_choice->findData(step.settingText());
    const bool other = offered < 0;
    m_choice->setCurrentIndex(other ? m_choice->count() - 1 : offered);
    m_otherAmount->setEnabled(other);
    m_otherAmount->setText(other ? step.shownText() : QString());
}

// Keys and the wheel reach the list with m_passing set, Enter then takes a passed item, and losing
// the focus reverts a passed item to the step in force.
bool StakeStepChooser::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_choice)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // With no passed item, Enter goes on to the list's own handling.
            if (!m_passed)
                return false;
            takeChoice();
            event->accept();
            return true;
        }
        [[fallthrough]];
    }
    case QEvent::Wheel: {
        // The list's own handling, as it would be, with the item it moves to
        // only shown.
        m_passing = true;
        // The list's event() is called directly, so m_passing is set exactly while its handling
        // runs; its result decides whether delivery stops here.
        const bool handled = static_cast<QObject *>(m_choice)->event(event);
        m_passing = false;
        return handled;
    }
    case QEvent::FocusOut:
        // Focus moving into the open popup list is not a leave; only other focus losses revert.
        if (m_passed && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
            showStep(m_inForce);
        return false;
    default:
        return false;
    }
}

// An item with empty data is "other amount": it enables the field and takes its text when
// fromTyped accepts it. Any other item clears the field and becomes the step in force.
void StakeStepChooser::takeChoice()
{
    m_passed = false;
    const QString data = m_choice->currentData().toString();
    if (data.isEmpty()) {
        m_otherAmount->setEnabled(true);
        if (!StakeStep::fromTyped(m_otherAmount->text())) {
            // Waits for an amount it can use; the step in force stays.
            m_otherAmount->setFocus(Qt::OtherFocusReason);
            m_otherAmount->selectAll();
            return;
        }
        takeOtherAmount();
        return;
    }
    m_otherAmount->setEnabled(false);
    m_otherAmount->clear();
    m_refused->hide();
    const StakeStep step = *StakeStep::fromSetting(data);
    // Choosing the step already in force emits nothing.
    if (step == m_inForce)
        return;
    m_inForce = step;
    emit stepChosen(step);
}

void StakeStepChooser::takeOtherAmount()
{
    const std::optional<StakeStep> step = StakeStep::fromTyped(m_otherAmount->text());
    if (!step) {
        // Refused with a note; the field keeps the amount to mend while it
        // has the focus, and shows the step in force again when left.
        m_refused->setVisible(!m_otherAmount->text().trimmed().isEmpty());
        if (m_otherAmount->hasFocus())
            m_otherAmount->selectAll();
        else
            showStep(m_inForce);
        return;
    }
    m_refused->hide();
    // The accepted amount is written back in its shown form, even when it equals the step in
    // force.
    m_otherAmount->setText(step->shownText());
    if (*step == m_inForce)
        return;
    m_inForce = *step;
    emit stepChosen(*step);
}

} // namespace quorvane
