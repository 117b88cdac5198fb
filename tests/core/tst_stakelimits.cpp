// SPDX-License-Identifier: GPL-3.0-or-later
// "Dutch" and "Tolvan" with a minimum, a maximum or a locked stake per row:
// worked cases as cell texts, the problems the limits can leave, and the
// lowest return against a brute force on random small grids.

#include "calculator/core/NumberRules.h"
#include "calculator/core/StakeLimits.h"
#include "tests/support/ExactValues.h"
#include "tests/support/GridText.h"

#include <QRandomGenerator>
#include <QTest>

#include <functional>

using namespace quorvane;
using namespace quorvane::testing;

// Declared as a metatype so StakeLimitProblem can be a QTest column and a QFETCH type.
Q_DECLARE_METATYPE(quorvane::StakeLimitProblem)

namespace {

// "minimum|maximum|locked" per row.
StakeLimits limitsFrom(const QStringList &rows)
{
    // Row i of the list sets limits of grid row i; cells.value gives an empty text for a missing
    // part, so "" or "1||" leaves the other limits empty.
    StakeLimits limits;
    for (int i = 0; i < rows.size(); ++i) {
        const QStringList cells = rows[i].split(u'|');
        limits.minimum[i] = inLocale(cells.value(0));
        limits.maximum[i] = inLocale(cells.value(1));
        limits.locked[i] = inLocale(cells.value(2));
    }
    return limits;
}

} // namespace

class TestStakeLimits : public QObject {
    Q_OBJECT

private slots:
    void results_data();
    void results();
    void smallGridsReachTheBestLowestReturn();
};

void TestStakeLimits::results_data()
{
    // clang-format off
    QTest::addColumn<bool>("tolvan");
    // A stake step in the settings' form, with a dot; "typed" is also accepted.
    QTest::addColumn<QString>("step");          // as kept in the settings
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("capital");
    QTest::addColumn<QStringList>("limits");    // minimum|maximum|locked per row
    QTest::addColumn<StakeLimitProblem>("problem");
    QTest::addColumn<QStringList>("expected");  // stake|return per row; for a problem: its rows and amount

    const auto None = StakeLimitProblem::None;
    const QStringList oneX2 = {"1,3|0|0", "5,5|0|0", "12|0|0"};
    // Alone, row 2 at odds 12 would get less than 1; its minimum holds it at 1 (return 12) and the
    // other 9 is split so rows 0 and 1 both return 9,46.
    QTest::newRow("dutch, a minimum of 1 on every row")
        << false << "0.01" << oneX2 << "10" << QStringList{"1||", "1||", "1||"} << None
        << QStringList{"7,28|9,46", "1,72|9,46", "1|12"};
    QTest::newRow("dutch, as typed with a minimum: whole cents")
        << false << "typed" << oneX2 << "10" << QStringList{"1||", "1||", "1||"} << None
        << QStringList{"7,28|9,46", "1,72|9,46", "1|12"};
    // The locked 20 on X returns 68; the other 80 is split between odds 2,1 and 3,6 so both return
    // about 106,1.
    QTest::newRow("dutch, a stake already placed on X")
        << false << "0.01" << QStringList{"2,1|0|0", "3,4|0|0", "3,6|0|0"} << "100" << QStringList{"", "||20", ""}
        << None << QStringList{"50,53|106,11", "20|68", "29,47|106,09"};
    QTest::newRow("dutch, a maximum holds a row down; the rest goes to the others")
        << false << "1" << QStringList{"2|0|0", "2|0|0"} << "100" << QStringList{"|10|", ""} << None
        << QStringList{"10|20", "90|180"};
    // Row 0 stops at its maximum 10; the other 91 whole steps split 46 and 45, so the odd step
    // goes to the next row and not to the one at its maximum.
    QTest::newRow("dutch, the step left over passes the row at its maximum")
        << false << "1" << QStringList{"2|0|0", "2|0|0", "2|0|0"} << "101" << QStringList{"|10|", "", ""} << None
        << QStringList{"10|20", "46|92", "45|90"};
    // Both maximums together take 50, and the press leaves the other 50 of the capital unspent.
    QTest::newRow("dutch, every maximum fits: the rest stays unspent")
        << false << "1" << QStringList{"2|0|0", "4|0|0"} << "100" << QStringList{"|30|", "|20|"} << None
        << QStringList{"30|60", "20|80"};
    // A wanted return of 10 at odds 2 needs 5, but the minimum of 20 raises the stake; the wanted
    // return cell still shows 10.
    QTest::newRow("tolvan, a fixed row raised to its minimum")
        << true << "0.01" << QStringList{"2|10|0|x", "2|0|0"} << "100" << QStringList{"20||", ""} << None
        << QStringList{"20|10", "80|160"};
    QTest::newRow("tolvan, a locked row and a fixed row")
        << true << "1" << QStringList{"2|10|0|x", "4|0|0", "2|0|0"} << "100" << QStringList{"", "||30", ""} << None
        << QStringList{"5|10", "30|120", "65|130"};
    // The minimums add up to 12 against a capital of 10: all three rows are named and the amount
    // is the excess of 2.
    QTest::newRow("minimums above the capital")
        << false << "0.01" << oneX2 << "10" << QStringList{"4||", "4||", "4||"}
        << StakeLimitProblem::MinimumsAboveCapital << QStringList{"0 1 2", "2"};
    // In steps of 0,37 the minimum 0,5 rises to 0,74 and the maximum 0,7 falls to 0,37, so no step
    // fits; the amount 0,04 matches 0,74 minus 0,7.
    QTest::newRow("no whole step between minimum and maximum")
        << false << "0.37" << oneX2 << "10" << QStringList{"", "0,5|0,7|", ""}
        << StakeLimitProblem::MinimumAboveMaximum << QStringList{"1", "0,04"};
    // Locked stakes of 6 and 5 pass the capital of 10 by 1.
    QTest::newRow("locked stakes above the capital")
        << false << "0.01" << oneX2 << "10" << QStringList{"||6", "||5", ""}
        << StakeLimitProblem::LockedAboveCapital << QStringList{"0 1", "1"};
    // A wanted return of 30 at odds 2 needs a stake of 15, which passes the maximum of 10 by 5.
    QTest::newRow("tolvan, a wanted return beyond the maximum")
        << true << "0.01" << QStringList{"2|30|0|x", "2|0|0"} << "100" << QStringList{"|10|", ""}
        << StakeLimitProblem::ReturnAboveMaximum << QStringList{"0", "5"};
    // A limit text that does not read as a number names its row, with an empty amount.
    QTest::newRow("a limit that is no number")
        << false << "0.01" << oneX2 << "10" << QStringList{"", "|x|", ""}
        << StakeLimitProblem::NotANumber << QStringList{"1", ""};
    // clang-format on
}

void TestStakeLimits::results()
{
    QFETCH(bool, tolvan);
    QFETCH(QString, step);
    QFETCH(QStringList, rows);
    QFETCH(QString, capital);
    QFETCH(QStringList, limits);
    QFETCH(StakeLimitProblem, problem);
    QFETCH(QStringList, expected);

    CalculatorGrid grid = gridFrom(rows, capital);
    // Dereferenced unchecked: every step text in the table must be one fromSetting accepts.
    const StakeStep stakeStep = *StakeStep::fromSetting(step);
    const LimitedPressResult result = tolvan ? pressFixedReturns(grid, stakeStep, limitsFrom(limits))
                                             : pressDutch(grid, stakeStep, limitsFrom(limits));
    QCOMPARE(result.problem, problem);
    // Even when the limits leave a problem, the press itself ends as Done.
    QCOMPARE(result.press.outcome, PressOutcome::Done);
    if (problem != StakeLimitProblem::None) {
        QStringList problemRows;
        for (int row : result.rows)
            problemRows << QString::number(row);
        QCOMPARE((QStringList{problemRows.join(u' '), result.amount}), inLocale(expected));
        // With a problem, no stake cell is written and the capital cell stays as typed.
        for (int i = 0; i < RowCount; ++i)
            QVERIFY(grid.stakeCells[i].isEmpty());
        QCOMPARE(grid.capitalCell, inLocale(capital));
        return;
    }
    QStringList shown;
    for (int i = 0; i < rows.size(); ++i)
        shown << grid.stakeCells[i] + u'|' + grid.wantedReturnCells[i];
    QCOMPARE(shown, inLocale(expected));
    QCOMPARE(grid.capitalCell, inLocale(capital));
}

// Random small grids with random bounds and locks: every stake a whole
// number of steps within its bounds, a locked stake as typed, and the lowest
// return of the shared rows as high as any choice within the bounds.
void TestStakeLimits::smallGridsReachTheBestLowestReturn()
{
    QRandomGenerator random(31);
    // The brute force counts in halves, the same step as the "0.5" setting given to the press.
    const Exact step(1, 2);
    for (int n = 0; n < 400; ++n) {
        CalculatorGrid grid = gridFrom({}, QString());
        StakeLimits limits;
        const bool tolvan = n % 2 == 1;
        // One to four rows, so the brute force below stays small.
        const int rows = 1 + int(random.bounded(4));
        for (int i = 0; i < rows; ++i) {
            // Odds from 1,01 to 11, so every row has odds above 1.
            grid.oddsCells[i] = writeNumber(fraction(101 + random.bounded(1000), 100));
            grid.fixedReturnBoxes[i] = tolvan && random.bounded(3) == 0;
            grid.wantedReturnCells[i]
                = grid.fixedReturnBoxes[i] ? writeNumber(fraction(random.bounded(800), 100)) : QStringLiteral("0");
            grid.commissionCells[i] = writeNumber(fraction(random.bounded(10001), 1000));
            // The fifth case adds no limit, leaving the row free.
            switch (random.bounded(5)) {
            case 0:
                limits.locked[i] = writeNumber(fraction(random.bounded(400), 100));
                break;
            case 1:
                limits.minimum[i] = writeNumber(fraction(random.bounded(300), 100));
                break;
            case 2:
                limits.maximum[i] = writeNumber(fraction(random.bounded(600), 100));
                break;
            case 3:
                limits.minimum[i] = writeNumber(fraction(random.bounded(200), 100));
                limits.maximum[i] = writeNumber(fraction(200 + random.bounded(400), 100));
                break;
            }
        }
        grid.capitalCell = writeNumber(fraction(random.bounded(1400), 100));
        // Kept as typed before the press writes its stakes and returns into grid.
        const CalculatorGrid typed = grid;
        const StakeStep halves = *StakeStep::fromSetting(QStringLiteral("0.5"));
        const LimitedPressResult result
            = tolvan ? pressFixedReturns(grid, halves, limits) : pressDutch(grid, halves, limits);
        const QString context = describe(typed) + "\n" + describe(grid);

        // The bounds in steps and what is left to share, as the brute force sees them.
        Exact left = valueOf(typed.capitalCell);
        std::vector<int> shared;
        std::vector<long> least, most;
        std::vector<Exact> perStep;
        bool boundsMeet = true;
        std::array<std::optional<Exact>, RowCount> fixedStakes;
        std::optional<StakeLimitProblem> fixedProblem;
        for (int i = 0; i < rows; ++i) {
            if (!limits.locked[i].isEmpty())
                left -= valueOf(limits.locked[i]);
        }
        for (int i = 0; i < rows; ++i) {
            if (!limits.locked[i].isEmpty())
                continue;
            const long lo
                = limits.minimum[i].isEmpty() ? 0 : unitsIn(valueOf(limits.minimum[i]), step, Rounding::Up).get_si();
            const long hi = limits.maximum[i].isEmpty()
                ? 1000
                : unitsIn(valueOf(limits.maximum[i]), step, Rounding::Down).get_si();
            const Exact e = effectiveOdds(typed, i).e;
            if (typed.fixedReturnBoxes[i]) {
                // "Tolvan" stakes a ticked row for its wanted return first.
                const long need = unitsIn(valueOf(typed.wantedReturnCells[i]) / e, step, Rounding::Up).get_si();
                // Only the first fixed row's problem is kept, in row order, and a minimum above
                // the maximum comes before a return beyond the maximum.
                if (!fixedProblem && lo > hi)
                    fixedProblem = StakeLimitProblem::MinimumAboveMaximum;
                else if (!fixedProblem && need > hi)
                    fixedProblem = StakeLimitProblem::ReturnAboveMaximum;
                fixedStakes[i] = std::max(need, lo) * step;
                left -= *fixedStakes[i];
                continue;
            }
            boundsMeet = boundsMeet && lo <= hi;
            shared.push_back(i);
            least.push_back(lo);
            most.push_back(hi);
            perStep.push_back(step * e);
        }
        Exact lockedSum = 0;
        for (int i = 0; i < rows; ++i)
            lockedSum += limits.locked[i].isEmpty() ? Exact(0) : valueOf(limits.locked[i]);
        // The checks follow this order of precedence: locked stakes above the capital, a fixed
        // row's problem, an overspent capital, bounds that do not meet, and minimums above what is
        // left.
        if (lockedSum > valueOf(typed.capitalCell)) {
            QVERIFY2(result.problem == StakeLimitProblem::LockedAboveCapital, qPrintable(context));
            continue;
        }
        if (fixedProblem) {
            QVERIFY2(result.problem == *fixedProblem, qPrintable(context));
            continue;
        }
        // When the locked and fixed stakes already take more than the capital, the press reports
        // no problem but gives NoResult.
        if (sgn(left) < 0) {
            QVERIFY2(result.problem == StakeLimitProblem::None && result.press.outcome == PressOutcome::NoResult,
                     qPrintable(context));
            continue;
        }
        if (!boundsMeet) {
            QVERIFY2(result.problem == StakeLimitProblem::MinimumAboveMaximum, qPrintable(context));
            continue;
        }
        const long steps = unitsIn(left, step, Rounding::Down).get_si();
        long leastOfAll = 0;
        for (long lo : least)
            leastOfAll += lo;
        if (leastOfAll > steps) {
            QVERIFY2(result.problem == StakeLimitProblem::MinimumsAboveCapital, qPrintable(context));
            continue;
        }
        QVERIFY2(result.problem == StakeLimitProblem::None, qPrintable(context));

        // Every choice within the bounds and the steps: the best lowest return,
        // and whether it can use every step.
        std::optional<Exact> best;
        long mostOfAll = 0;
        for (long hi : most)
            mostOfAll += hi;
        std::vector<long> counts(shared.size());
        // Tries every count for each shared row between its least and most, spending at most the
        // steps left; at each full choice it takes the lowest return and keeps the highest such
        // value in best.
        std::function<void(std::size_t, long)> visit = [&](std::size_t k, long remaining) {
            if (k == shared.size()) {
                // With no shared rows best stays empty; lowest below then stays empty too and the
                // two compare equal.
                if (shared.empty())
                    return;
                Exact lowest = counts[0] * perStep[0];
                for (std::size_t j = 1; j < shared.size(); ++j)
                    lowest = std::min(lowest, Exact(counts[j] * perStep[j]));
                if (!best || lowest > *best)
                    best = lowest;
                return;
            }
            for (long c = least[k]; c <= std::min(most[k], remaining); ++c) {
                counts[k] = c;
                visit(k + 1, remaining - c);
            }
        };
        visit(0, steps);

        long used = 0;
        std::optional<Exact> lowest;
        for (int i = 0; i < rows; ++i) {
            const Exact stake = valueOf(grid.stakeCells[i]);
            if (!limits.locked[i].isEmpty()) {
                QCOMPARE(stake, valueOf(limits.locked[i]));
                continue;
            }
            if (fixedStakes[i]) {
                QCOMPARE(stake, *fixedStakes[i]);
                QCOMPARE(grid.wantedReturnCells[i], typed.wantedReturnCells[i]);
                continue;
            }
            const Exact count = stake / step;
            // Each shared stake must be a whole number of steps, so the count has denominator 1.
            QVERIFY2(count.get_den() == 1, qPrintable(context));
            // The position of row i among the shared rows, to find its bounds in least and most.
            const std::size_t k = std::size_t(std::find(shared.begin(), shared.end(), i) - shared.begin());
            QVERIFY2(count >= least[k] && count <= most[k], qPrintable(context));
            used += count.get_num().get_si();
            const Exact returned = stake * effectiveOdds(typed, i).e;
            lowest = lowest ? std::min(*lowest, returned) : returned;
        }
        QVERIFY2(lowest == best, qPrintable(context));
        // The press spends every step left unless the maximums of the shared rows stop it first.
        QVERIFY2(used == std::min(steps, mostOfAll), qPrintable(context));
    }
}

QTEST_GUILESS_MAIN(TestStakeLimits)
#include "tst_stakelimits.moc"
