// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/StakeStepChooser.h"

#include "ui/UiTexts.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace quorvane {

namespace {
// The steps offered, with a dot; the chooser shows them as the user writes.
const char *const OfferedSteps[] = {"0.01", "0.1", "0.5", "1", "2", "5", "10"};
} // namespace

StakeStepChooser::StakeStepChooser(bool offersTyped, const StakeStep &step, QWidget *parent)
    : QWidget(parent)
{
    auto *line = new QHBoxLayout(this);
    line->setContentsMargins(QMargins());
    auto *caption = new QLabel(StakeStepHeading(), this);
    m_choice = new QComboBox(this);
    m_choice->setObjectName(QStringLiteral("stepChoice"));
    m_choice->setAccessibleName(StakeStepHeading());
    if (offersTyped)
        m_choice->addItem(StepAsTyped(), StakeStep{}.settingText());
    for (const char *offered : OfferedSteps) {
        const StakeStep choice = *StakeStep::fromSetting(QLatin1String(offered));
        m_choice->addItem(choice.shownText(), choice.settingText());
    }
    m_choice->addItem(StepOtherAmount(), QString());
    m_otherAmount = new QLineEdit(this);
    m_otherAmount->setObjectName(QStringLiteral("otherAmount"));
    m_otherAmount->setAccessibleName(StepOtherAmount());
    caption->setBuddy(m_choice);
    line->addWidget(caption);
    line->addWidget(m_choice);
    line->addWidget(m_otherAmount);
    setFocusProxy(m_choice);

    showStep(step);
    connect(m_choice, &QComboBox::activated, this, [this] { takeChoice(); });
    connect(m_otherAmount, &QLineEdit::editingFinished, this, [this] { takeChoice(); });
}

void StakeStepChooser::showStep(const StakeStep &step)
{
    const int offered = m_choice->findData(step.settingText());
    const bool other = offered < 0;
    m_choice->setCurrentIndex(other ? m_choice->count() - 1 : offered);
    m_otherAmount->setEnabled(other);
    m_otherAmount->setText(other ? step.shownText() : QString());
}

void StakeStepChooser::takeChoice()
{
    const QString data = m_choice->currentData().toString();
    const bool other = data.isEmpty();
    m_otherAmount->setEnabled(other);
    std::optional<StakeStep> step;
    if (!other) {
        step = StakeStep::fromSetting(data);
        m_otherAmount->clear();
    } else {
        step = StakeStep::fromTyped(m_otherAmount->text());
        if (!step) {
            // Waits for an amount it can use; the step in force stays.
            m_otherAmount->setFocus(Qt::OtherFocusReason);
            return;
        }
        m_otherAmount->setText(step->shownText());
    }
    emit stepChosen(*step);
}

} // namespace quorvane
