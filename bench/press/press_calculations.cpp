// SPDX-License-Identifier: GPL-3.0-or-later
// Prints how long one press of "Alternative", "Dutch" and "Tolvan" takes on
// eight filled rows with commissions, through the core: the entry sequence,
// the input check and the calculation, as a user pressing again would. Then
// "Dutch" on a capital of 10 000 000 as typed and with the stake steps 0,01
// and 1 (a core without stake steps prints the first only), and with bounds
// and a locked stake.
//   bench_press [PRESSES_PER_FIGURE]

#include "calculator/core/Calculations.h"
#include "calculator/core/CalculatorGrid.h"

#if __has_include("calculator/core/StakeStep.h")
#include "calculator/core/StakeStep.h"
#define BENCH_STAKE_STEPS 1
#endif
#if __has_include("calculator/core/StakeLimits.h")
#include "calculator/core/StakeLimits.h"
#define BENCH_STAKE_LIMITS 1
#endif

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QTextStream>

#include <type_traits>
#include <utility>

using namespace quorvane;

namespace {

CalculatorGrid eightRows()
{
    // Written with the user's decimal separator.
    const QString separator = QLocale().decimalPoint();
    const char *odds[RowCount] = {"11,5", "16", "7,2", "8,4", "13", "13", "3,25", "1,7"};
    const char *returns[RowCount] = {"54,5", "52,5", "142", "49,5", "125", "155", "40", "25"};
    CalculatorGrid grid;
    for (int i = 0; i < RowCount; ++i) {
        grid.oddsCells[i] = QString::fromUtf8(odds[i]).replace(u',', separator);
        grid.wantedReturnCells[i] = QString::fromUtf8(returns[i]).replace(u',', separator);
        grid.commissionCells[i] = QStringLiteral("5");
        grid.fixedReturnBoxes[i] = i % 3 == 0; // fixed rows for "Tolvan"
    }
    grid.capitalCell = QStringLiteral("1000");
    return grid;
}

// Eight rows whose odds and wanted returns fill their cells: numbers of the
// most digits a cell holds.
CalculatorGrid longestNumbers()
{
    constexpr qsizetype Digits = 32767;
    CalculatorGrid grid = eightRows();
    for (int i = 0; i < RowCount; ++i) {
        grid.oddsCells[i] = QString::number(i + 2) + QString(Digits - 1, QChar(u'0' + i));
        grid.wantedReturnCells[i] = QString::number(9 - i) + QString(Digits - 1, QChar(u'7'));
    }
    grid.capitalCell = QStringLiteral("1") + QString(Digits - 1, u'0');
    return grid;
}

// What a press ended with; the same source builds against an earlier core
// whose presses returned the outcome alone.
const auto outcomeOf = [](const auto &result) {
    if constexpr (std::is_same_v<std::decay_t<decltype(result)>, PressOutcome>)
        return result;
    else
        return result.outcome;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const struct {
        const char *name;
        CalculatorGrid grid;
        int share; // of the presses per figure
    } grids[] = {{"8 rows", eightRows(), 1}, {"8 rows of 32767-digit numbers", longestNumbers(), 1000}};
    const struct {
        const char *name;
        // One-argument presses; an earlier core returned the outcome alone.
        decltype(pressAlternative(std::declval<CalculatorGrid &>())) (*press)(CalculatorGrid &);
    } presses[] = {{"Alternative", pressAlternative}, {"Dutch", pressDutch}, {"Tolvan", pressFixedReturns}};

    // The number of presses per figure; fewer for a run under a profiler.
    const int Iterations = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 20000;
    for (const auto &[gridName, filled, share] : grids) {
        for (const auto &press : presses) {
            for (int round = 0; round < 3; ++round) {
                QString required;
                QElapsedTimer timer;
                timer.start();
                const int presses = qMax(1, Iterations / share);
                for (int n = 0; n < presses; ++n) {
                    CalculatorGrid grid = filled;
                    if (outcomeOf(press.press(grid)) != PressOutcome::Done) {
                        QTextStream(stderr) << "the press of " << press.name << " did not calculate\n";
                        return 1;
                    }
                    required = grid.requiredCapitalCell;
                }
                const double micros = double(timer.nsecsElapsed()) / 1000.0 / presses;
                out << "press " << press.name << ", " << gridName << ": " << QString::number(micros, 'f', 2)
                    << " us per press (" << presses << " presses, required capital " << required.left(20) << ")\n";
            }
        }
    }

    // "Dutch" on ten million, as typed and in whole steps.
    CalculatorGrid million = eightRows();
    million.capitalCell = QStringLiteral("10000000");
    const struct {
        const char *name;
        const char *step; // as kept in the settings
    } steps[] = {{"as typed", nullptr}, {"step 0,01", "0.01"}, {"step 1", "1"}};
    for (const auto &step : steps) {
#ifdef BENCH_STAKE_STEPS
        const StakeStep stakeStep = step.step ? *StakeStep::fromSetting(QLatin1String(step.step)) : StakeStep{};
        const auto pressOnce = [&](CalculatorGrid &grid) { return pressDutch(grid, stakeStep); };
#else
        if (step.step)
            continue;
        const auto pressOnce = [](CalculatorGrid &grid) { return pressDutch(grid); };
#endif
        for (int round = 0; round < 3; ++round) {
            QString required;
            QElapsedTimer timer;
            timer.start();
            for (int n = 0; n < Iterations; ++n) {
                CalculatorGrid grid = million;
                if (outcomeOf(pressOnce(grid)) != PressOutcome::Done) {
                    QTextStream(stderr) << "the press of Dutch " << step.name << " did not calculate\n";
                    return 1;
                }
                required = grid.requiredCapitalCell;
            }
            const double micros = double(timer.nsecsElapsed()) / 1000.0 / Iterations;
            out << "press Dutch on 10000000, 8 rows, " << step.name << ": " << QString::number(micros, 'f', 2)
                << " us per press (" << Iterations << " presses, required capital " << required << ")\n";
        }
    }

#ifdef BENCH_STAKE_LIMITS
    // "Dutch" on ten million in whole cents, every row with a minimum and a
    // maximum, and one stake already placed.
    StakeLimits limits;
    for (int i = 0; i < RowCount; ++i) {
        limits.minimum[i] = QString::number(1000 * (i + 1));
        limits.maximum[i] = QString::number(4000000 - 100000 * i);
    }
    limits.minimum[2].clear();
    limits.maximum[2].clear();
    limits.locked[2] = QStringLiteral("250000");
    const StakeStep cents = *StakeStep::fromSetting(QStringLiteral("0.01"));
    for (int round = 0; round < 3; ++round) {
        QString required;
        QElapsedTimer timer;
        timer.start();
        for (int n = 0; n < Iterations; ++n) {
            CalculatorGrid grid = million;
            const LimitedPressResult result = pressDutch(grid, cents, limits);
            if (result.problem != StakeLimitProblem::None || result.press.outcome != PressOutcome::Done) {
                QTextStream(stderr) << "the press of Dutch with limits did not calculate\n";
                return 1;
            }
            required = grid.requiredCapitalCell;
        }
        const double micros = double(timer.nsecsElapsed()) / 1000.0 / Iterations;
        out << "press Dutch on 10000000, 8 rows, step 0,01, bounds and a lock: " << QString::number(micros, 'f', 2)
            << " us per press (" << Iterations << " presses, required capital " << required << ")\n";
    }
#endif
    return 0;
}
