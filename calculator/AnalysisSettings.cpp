// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/AnalysisSettings.h"

#include <QSettings>

namespace quorvane {

namespace {
// No organization name is set on the application (it would move the saved
// grid's data folder), so the settings file is named here.
QSettings settings()
{
    return QSettings(QStringLiteral("Quorvane"), QStringLiteral("Quorvane"));
}
const QString StepKey = QStringLiteral("Stakes/step");
const QString OpenKey = QStringLiteral("Analysis/open");
const QString ExchangeOpenKey = QStringLiteral("Exchange/open");
} // namespace

StakeStep readStakeStep()
{
    const QVariant value = settings().value(StepKey);
    if (value.typeId() != QMetaType::QString)
        return StakeStep{};
    return StakeStep::fromSetting(value.toString()).value_or(StakeStep{});
}

void writeStakeStep(const StakeStep &step)
{
    settings().setValue(StepKey, step.settingText());
}

bool readAnalysisOpen()
{
    return settings().value(OpenKey).toString() == QLatin1String("true");
}

void writeAnalysisOpen(bool open)
{
    settings().setValue(OpenKey, open ? QStringLiteral("true") : QStringLiteral("false"));
}

bool readExchangeOpen()
{
    return settings().value(ExchangeOpenKey).toString() == QLatin1String("true");
}

void writeExchangeOpen(bool open)
{
    settings().setValue(ExchangeOpenKey, open ? QStringLiteral("true") : QStringLiteral("false"));
}

} // namespace quorvane
