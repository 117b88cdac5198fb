// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/session/HeadlessCalculation.h"

#include "calculator/AnalysisSettings.h"
#include "calculator/StandardTexts.h"
#include "calculator/core/Calculations.h"
#include "calculator/core/GridTable.h"
#include "calculator/core/NumberText.h"
#include "calculator/core/PastedNumber.h"
#include "ui/UiTexts.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

namespace quorvane {

namespace {

enum class Mode { Alternative, Dutch, Tolvan };

struct ModeName {
    const char *name;
    Mode mode;
};
constexpr ModeName ModeNames[] = {
    {"alternative", Mode::Alternative},
    {"dutch", Mode::Dutch},
    {"tolvan", Mode::Tolvan},
};

QString modeList()
{
    QStringList names;
    for (const ModeName &mode : ModeNames)
        names << QLatin1String(mode.name);
    return names.join(QStringLiteral(", "));
}

// Standard input is a few rows: anything much larger is no input for this.
constexpr qint64 InputLimit = 64 * 1024;

// The fields of a main-window row: label, odds, wanted return, commission,
// fixed, minimum stake, maximum stake, locked stake.
constexpr qsizetype MainRowFields = 8;
constexpr qsizetype FirstStakeBoundField = 5;

CommandLineAnswer usageError(const QString &what)
{
    return CommandLineAnswer{2, QString(), QStringLiteral("quorvane: %1\n").arg(what)};
}

// The message the window shows, on one line: its blanks of the box left out.
CommandLineAnswer inputError(const QString &message)
{
    return CommandLineAnswer{1, QString(), QStringLiteral("quorvane: %1\n").arg(message.trimmed())};
}

QStringList rowLines(const QString &input)
{
    QString text = input;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    if (text.endsWith(u'\n'))
        text.chop(1);
    if (text.isEmpty())
        return {};
    return text.split(u'\n');
}

// A number typed on the command line or read from a row, with the user's
// decimal mark or the other one, as a paste brings it.
QString asTypedNumber(const QString &text)
{
    return withDecimalSeparator(text, decimalSeparator());
}

// The step of --step: typed, or an amount of whole cents.
std::optional<StakeStep> stepOption(const QString &value)
{
    if (value == QLatin1String("typed"))
        return StakeStep{};
    return StakeStep::fromTyped(asTypedNumber(value));
}

CommandLineAnswer calculateMainWindow(Mode mode, const QString &modeName, const CalculationRequest &request,
                                      const QStringList &lines)
{
    if (request.commission) {
        return usageError(
            QStringLiteral("--commission is for the exchange modes; in %1 each row carries its commission")
                .arg(modeName));
    }
    if (mode == Mode::Alternative && request.amount)
        return usageError(QStringLiteral("alternative takes no --amount: each row carries its wanted return"));
    if (mode != Mode::Alternative && !request.amount)
        return usageError(QStringLiteral("%1 needs --amount, the capital").arg(modeName));
    std::optional<StakeStep> step = readStakeStep();
    if (request.step) {
        step = stepOption(*request.step);
        if (!step)
            return usageError(
                QStringLiteral("--step takes typed or an amount of whole cents, not '%1'").arg(*request.step));
    }
    if (lines.size() > RowCount)
        return usageError(QStringLiteral("at most %1 rows, not %2").arg(RowCount).arg(lines.size()));

    CalculatorGrid grid;
    if (request.amount)
        grid.Text2 = asTypedNumber(*request.amount);
    for (int i = 0; i < RowCount; ++i) {
        const QStringList fields = i < lines.size() ? lines[i].split(u'\t') : QStringList();
        const int line = i + 1;
        if (fields.size() > MainRowFields)
            return usageError(QStringLiteral("line %1: more than %2 fields").arg(line).arg(MainRowFields));
        for (qsizetype field = FirstStakeBoundField; field < fields.size(); ++field) {
            if (!fields[field].isEmpty()) {
                return usageError(
                    QStringLiteral("line %1: minimum, maximum and locked stakes are not supported yet").arg(line));
            }
        }
        const QString fixed = fields.value(4);
        if (!fixed.isEmpty() && fixed != QLatin1String("0") && fixed != QLatin1String("1"))
            return usageError(QStringLiteral("line %1: fixed is 1 or 0, not '%2'").arg(line).arg(fixed));
        grid.Text8[i] = fields.value(0);
        grid.Text1[i] = asTypedNumber(fields.value(1));
        grid.Text3[i] = asTypedNumber(fields.value(2));
        grid.Text4[i] = asTypedNumber(fields.value(3));
        grid.Check1[i] = fixed == QLatin1String("1");
    }

    PressResult press;
    switch (mode) {
    case Mode::Alternative:
        press = pressAlternative(grid, *step);
        break;
    case Mode::Dutch:
        press = pressDutch(grid, *step);
        break;
    case Mode::Tolvan:
        press = pressTolvan(grid, *step);
        break;
    }
    switch (press.outcome) {
    case PressOutcome::InputErrorA:
        return inputError(promptA());
    case PressOutcome::InputErrorB:
        return inputError(promptB());
    case PressOutcome::NoResult:
        return inputError(promptNoResult());
    case PressOutcome::Done:
        break;
    }
    return CommandLineAnswer{0, gridAsTable(grid, *step), QString()};
}

} // namespace

CommandLineAnswer calculateRows(const CalculationRequest &request, const QString &input)
{
    for (const ModeName &mode : ModeNames) {
        if (request.mode == QLatin1String(mode.name))
            return calculateMainWindow(mode.mode, request.mode, request, rowLines(input));
    }
    return usageError(QStringLiteral("unknown mode '%1' for --calculate (%2)").arg(request.mode, modeList()));
}

CommandLineAnswer calculateWithoutDisplay(const CalculationRequest &request, int argc, char **argv)
{
    // The settings file is named after the application, as in the window.
    QCoreApplication::setApplicationName(QStringLiteral("Quorvane"));
    QCoreApplication application(argc, argv);
    const auto programTexts = installProgramTexts();

    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly))
        return usageError(QStringLiteral("standard input cannot be read"));
    const QByteArray bytes = in.read(InputLimit + 1);
    if (bytes.size() > InputLimit)
        return usageError(QStringLiteral("standard input holds more than %1 bytes").arg(InputLimit));
    return calculateRows(request, QString::fromUtf8(bytes));
}

} // namespace quorvane
