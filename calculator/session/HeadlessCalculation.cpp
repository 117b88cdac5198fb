// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/session/HeadlessCalculation.h"

#include "calculator/AnalysisSettings.h"
#include "calculator/ExchangeTable.h"
#include "calculator/ProgramLanguage.h"
#include "calculator/core/Calculations.h"
#include "calculator/core/Exchange.h"
#include "calculator/core/GridTable.h"
#include "calculator/core/NumberText.h"
#include "calculator/core/PastedNumber.h"
#include "calculator/core/StakeLimits.h"
#include "quorvane_version.h"
#include "ui/CoreWords.h"
#include "ui/UiTexts.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

namespace quorvane {

namespace {

// The main window's calculations and the exchange calculator's modes, by
// the names the command line gives them.
enum class Mode { Alternative, Dutch, Tolvan };
struct ModeByName {
    const char *name;
    Mode mode;
};
constexpr ModeByName ModesByName[] = {
    {"alternative", Mode::Alternative},
    {"dutch", Mode::Dutch},
    {"tolvan", Mode::Tolvan},
};
struct ExchangeModeByName {
    const char *name;
    ExchangeMode mode;
};
constexpr ExchangeModeByName ExchangeModesByName[] = {
    {"lay-liability", ExchangeMode::LayToLiability},
    {"lay-stake", ExchangeMode::LayForStake},
    {"exchange-dutch", ExchangeMode::BackDutch},
    {"back-lay", ExchangeMode::BackAndLay},
};

QString modeList()
{
    QStringList names;
    for (const ModeByName &mode : ModesByName)
        names << QLatin1String(mode.name);
    for (const ExchangeModeByName &mode : ExchangeModesByName)
        names << QLatin1String(mode.name);
    return names.join(QStringLiteral(", "));
}

// Standard input is a few rows: anything much larger is no input for this.
constexpr qint64 InputLimit = 64 * 1024;

// The fields of a main-window row: label, odds, wanted return, commission,
// fixed, minimum stake, maximum stake, locked stake.
constexpr qsizetype MainRowFields = 8;
constexpr qsizetype FirstStakeBoundField = 5;

// One line, whatever line breaks a quoted value brings.
CommandLineAnswer usageError(QString what)
{
    what.replace(u'\r', u' ').replace(u'\n', u' ');
    return CommandLineAnswer{2, QString(), QStringLiteral("%1: %2\n").arg(QLatin1String(build::CommandName), what)};
}

// The message the window shows, on one line: its blanks of the box left out.
CommandLineAnswer inputError(const QString &message)
{
    return CommandLineAnswer{1, QString(),
                             QStringLiteral("%1: %2\n").arg(QLatin1String(build::CommandName), message.trimmed())};
}

// Whether a row has a non-empty field from `count` on: a spreadsheet may
// end its lines with empty cells.
bool hasFieldsFrom(const QStringList &fields, qsizetype count)
{
    for (qsizetype field = count; field < fields.size(); ++field) {
        if (!fields[field].isEmpty())
            return true;
    }
    return false;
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

// The step of --step (typed, or an amount of whole cents), or `fallback`
// without one; nothing for a value that is no step.
std::optional<StakeStep> requestedStep(const CalculationRequest &request, const StakeStep &fallback)
{
    if (!request.step)
        return fallback;
    if (*request.step == QLatin1String("typed"))
        return StakeStep{};
    return StakeStep::fromTyped(asTypedNumber(*request.step));
}

CommandLineAnswer wrongStep(const CalculationRequest &request)
{
    return usageError(QStringLiteral("--step takes typed or an amount of whole cents, not '%1'").arg(*request.step));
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
    // The step the user chose in the window, as its calculations take it.
    const std::optional<StakeStep> step = requestedStep(request, readStakeStep());
    if (!step)
        return wrongStep(request);
    if (lines.size() > RowCount)
        return usageError(QStringLiteral("at most %1 rows, not %2").arg(RowCount).arg(lines.size()));

    CalculatorGrid grid;
    StakeLimits limits;
    // The table names the capital: none unless given (not a first start's 100).
    grid.capitalCell = request.amount ? asTypedNumber(*request.amount) : QString();
    for (int i = 0; i < RowCount; ++i) {
        const QStringList fields = i < lines.size() ? lines[i].split(u'\t') : QStringList();
        const int line = i + 1;
        if (hasFieldsFrom(fields, MainRowFields))
            return usageError(QStringLiteral("line %1: more than %2 fields").arg(line).arg(MainRowFields));
        if (mode == Mode::Alternative && hasFieldsFrom(fields, FirstStakeBoundField)) {
            return usageError(
                QStringLiteral("line %1: alternative takes no minimum, maximum or locked stake").arg(line));
        }
        const QString fixed = fields.value(4);
        if (!fixed.isEmpty() && fixed != QLatin1String("0") && fixed != QLatin1String("1"))
            return usageError(QStringLiteral("line %1: fixed is 1 or 0, not '%2'").arg(line).arg(fixed));
        grid.labelCells[i] = fields.value(0);
        grid.oddsCells[i] = asTypedNumber(fields.value(1));
        grid.wantedReturnCells[i] = asTypedNumber(fields.value(2));
        grid.commissionCells[i] = asTypedNumber(fields.value(3));
        grid.fixedReturnBoxes[i] = fixed == QLatin1String("1");
        limits.minimum[i] = asTypedNumber(fields.value(FirstStakeBoundField));
        limits.maximum[i] = asTypedNumber(fields.value(FirstStakeBoundField + 1));
        limits.locked[i] = asTypedNumber(fields.value(FirstStakeBoundField + 2));
    }

    LimitedPressResult limited;
    switch (mode) {
    case Mode::Alternative:
        limited.press = pressAlternative(grid, *step);
        break;
    case Mode::Dutch:
        limited = pressDutch(grid, *step, limits);
        break;
    case Mode::Tolvan:
        limited = pressFixedReturns(grid, *step, limits);
        break;
    }
    if (limited.problem != StakeLimitProblem::None) {
        QList<int> rows;
        for (int row : limited.rows)
            rows << row + 1;
        return inputError(StakeLimitNote(int(limited.problem), int(limited.field), rows, limited.amount));
    }
    const PressResult &press = limited.press;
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
    return CommandLineAnswer{0, gridAsTable(grid, tableHeadings(), *step), QString()};
}

// The back bet's kind in a back-lay row (normal, free-snr, free-sr, or as
// the copied table writes it); empty is a normal bet.
std::optional<BackBetKind> backKindOf(const QString &text)
{
    if (text.isEmpty())
        return BackBetKind::Qualifying;
    return backBetKindOf(text);
}

// The field a problem is about, named as the exchange window names its cell
// (the column's heading and the row, the amount's or the commission's
// caption), so that the message is the window's own.
QString exchangeFieldName(const ExchangeResult &result, ExchangeMode mode)
{
    using H = ExchangeHeading;
    const bool back = mode == ExchangeMode::BackDutch;
    const auto rowCell = [&](ExchangeHeading heading) {
        return ExchangeRowName(ExchangeColumnHeading(heading), result.faultyRow + 1);
    };
    switch (result.field) {
    case ExchangeField::None:
        break;
    case ExchangeField::Amount:
        return ExchangeAmountCaption(int(mode));
    case ExchangeField::Commission:
        return ExchangeCommissionCaption();
    case ExchangeField::Odds:
        return rowCell(back ? H::Odds : H::LayOdds);
    case ExchangeField::BackOdds:
        return rowCell(H::BackOdds);
    case ExchangeField::BackStake:
        return rowCell(H::BackStake);
    case ExchangeField::Stake:
        return rowCell(back ? H::Stake : H::LayStake);
    }
    return QString();
}

CommandLineAnswer calculateExchangeRows(ExchangeMode mode, const QString &modeName, const CalculationRequest &request,
                                        const QStringList &lines)
{
    const bool backAndLay = mode == ExchangeMode::BackAndLay;
    if (backAndLay && request.amount)
        return usageError(QStringLiteral("back-lay takes no --amount: each row carries its back bet"));
    if (!backAndLay && !request.amount) {
        const QString amount = mode == ExchangeMode::LayToLiability ? QStringLiteral("the liability")
            : mode == ExchangeMode::LayForStake                     ? QStringLiteral("the total stake")
                                                                    : QStringLiteral("the capital");
        return usageError(QStringLiteral("%1 needs --amount, %2").arg(modeName, amount));
    }
    // An exchange takes cents.
    const std::optional<StakeStep> step = requestedStep(request, *StakeStep::fromSetting(QStringLiteral("0.01")));
    if (!step)
        return wrongStep(request);
    if (lines.size() > ExchangeRowCount)
        return usageError(QStringLiteral("at most %1 rows, not %2").arg(ExchangeRowCount).arg(lines.size()));

    ExchangeInput input;
    input.mode = mode;
    input.amount = asTypedNumber(request.amount.value_or(QString()));
    input.commission = asTypedNumber(request.commission.value_or(QString()));
    input.step = *step;
    // label, odds; for back-lay: label, back odds, back stake, back kind, lay odds.
    const qsizetype fieldCount = backAndLay ? 5 : 2;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringList fields = lines[i].split(u'\t');
        const qsizetype line = i + 1;
        if (hasFieldsFrom(fields, fieldCount))
            return usageError(
                QStringLiteral("line %1: more than %2 fields for %3").arg(line).arg(fieldCount).arg(modeName));
        ExchangeRowInput row;
        row.label = fields.value(0);
        if (backAndLay) {
            const std::optional<BackBetKind> kind = backKindOf(fields.value(3));
            if (!kind) {
                return usageError(QStringLiteral("line %1: the back bet is normal, free-snr or free-sr, not '%2'")
                                      .arg(line)
                                      .arg(fields.value(3)));
            }
            row.backOdds = asTypedNumber(fields.value(1));
            row.backStake = asTypedNumber(fields.value(2));
            row.backKind = *kind;
            row.odds = asTypedNumber(fields.value(4));
        } else {
            row.odds = asTypedNumber(fields.value(1));
        }
        input.rows.push_back(row);
    }

    const ExchangeResult result = calculateExchange(input);
    if (result.problem != ExchangeProblem::None)
        return inputError(ExchangeProblemNote(int(result.problem), exchangeFieldName(result, mode)));
    return CommandLineAnswer{0, exchangeAsTable(input, result), QString()};
}

} // namespace

CommandLineAnswer calculateRows(const CalculationRequest &request, const QString &input)
{
    for (const ModeByName &mode : ModesByName) {
        if (request.mode == QLatin1String(mode.name))
            return calculateMainWindow(mode.mode, request.mode, request, rowLines(input));
    }
    for (const ExchangeModeByName &mode : ExchangeModesByName) {
        if (request.mode == QLatin1String(mode.name))
            return calculateExchangeRows(mode.mode, request.mode, request, rowLines(input));
    }
    return usageError(QStringLiteral("unknown mode '%1' for --calculate (%2)").arg(request.mode, modeList()));
}

CommandLineAnswer calculateWithoutDisplay(const CalculationRequest &request, int argc, char **argv)
{
    // The settings file is named after the application, as in the window.
    QCoreApplication::setApplicationName(QLatin1String(build::ApplicationName));
    QCoreApplication application(argc, argv);
    const auto texts = installTexts(textLanguage());

    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly))
        return usageError(QStringLiteral("standard input cannot be read"));
    const QByteArray bytes = in.read(InputLimit + 1);
    if (bytes.size() > InputLimit)
        return usageError(QStringLiteral("standard input holds more than %1 bytes").arg(InputLimit));
    return calculateRows(request, QString::fromUtf8(bytes));
}

} // namespace quorvane
