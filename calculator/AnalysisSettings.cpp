// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/AnalysisSettings.h"

#include "calculator/MessageBoxes.h"
#include "calculator/core/SettingsFile.h"
#include "ui/CoreWords.h"
#include "ui/UiTexts.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace quorvane {

namespace {
// Every use of the settings file goes through here, under the rules of the
// files the program keeps (see SettingsFile.h). A write that fails is said
// once a run, over the window in use, once the action that wrote is done.
class Settings {
public:
    QVariant value(const QString &key) const { return readSetting(key); }
    void setValue(const QString &key, const QVariant &value)
    {
        const std::optional<FileProblem> failure = writeSetting(key, value);
        if (!failure || !qApp)
            return;
        QTimer::singleShot(0, qApp, [message = inWords(*failure), window = QPointer<QWidget>(QApplication::activeWindow())] {
            showMessageBox(window, {ErrorTitle(), paddedPrompt(message), MessageButtons::Ok, MessageAnswer::Ok});
        });
    }
};

Settings settings()
{
    return {};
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
