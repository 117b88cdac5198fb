// SPDX-License-Identifier: GPL-3.0-or-later
// Stakes in whole steps: the step's texts, worked results as cell texts, and
// properties on random grids, with a brute force on small ones.

#include "calculator/core/Calculations.h"
#include "calculator/core/NumberRules.h"
#include "calculator/core/StakeStep.h"
#include "tests/support/ExactValues.h"
#include "tests/support/GridText.h"

#include <QRandomGenerator>
#include <QTest>

#include <functional>

using namespace quorvane;
using namespace quorvane::testing;

// Registered so that PressOutcome can be a QTest data column and be fetched with QFETCH in
// results().
Q_DECLARE_METATYPE(quorvane::PressOutcome)

namespace {

// The three press functions a test can choose between. Tolvan leads to pressFixedReturns, in which
// only rows with their box ticked keep their wanted return.
enum class Button { Alternative, Dutch, Tolvan };

// Tolvan breaks out of the switch and falls to the last return, so any value other than the two
// named cases ends in pressFixedReturns. randomGrids only makes values 0 to 2.
PressResult press(Button button, CalculatorGrid &grid, const StakeStep &step)
{
    switch (button) {
    case Button::Alternative:
        return pressAlternative(grid, step);
    case Button::Dutch:
        return pressDutch(grid, step);
    case Button::Tolvan:
        break;
    }
    return pressFixedReturns(grid, step);
}

// Fills the expected rows up to RowCount with the text an untouched row shows after this button:
// "|0|" after Dutch, "||" after the others. A test row therefore lists only the rows it typed.
QStringList padded(QStringList rows, Button button)
{
    while (rows.size() < RowCount)
        rows << (button == Button::Dutch ? QStringLiteral("|0|") : QStringLiteral("||"));
    return rows;
}

// qFatal ends the whole test run, so only texts that fromSetting accepts may be passed. Every
// entry of Steps and every step column in results_data is such a setting text.
StakeStep stepOf(const QString &settingText)
{
    const std::optional<StakeStep> step = StakeStep::fromSetting(settingText);
    if (!step)
        qFatal("no step: %s", qPrintable(settingText));
    return *step;
}

// x is a whole number of units exactly when x / unit has denominator 1. For example, 1.11 / 0.37 =
// 3 gives true, and 1 / 0.37 = 100/37 gives false. The unit must not be zero; fromSetting refuses
// a zero step.
bool isMultipleOf(const Exact &x, const Exact &unit)
{
    const Exact q = x / unit;
    return q.get_den() == 1;
}

// The highest lowest return that any stakes of whole steps, within
// `steps` steps in all, reach on rows paying `perStep` a step.
Exact bestLowestReturn(const std::vector<Exact> &perStep, long steps)
{
    // Every candidate lowest return is at least 0, so -1 is replaced by the first distribution
    // visited.
    Exact best = -1;
    std::vector<long> counts(perStep.size(), 0);
    // The std::function lets the lambda call itself. Each row takes 0 to `left` steps and later
    // rows share the rest, so every distribution using at most `steps` steps is visited once. With
    // 4 rows and 15 steps that is C(19,4) = 3876 leaves.
    std::function<void(std::size_t, long)> visit = [&](std::size_t row, long left) {
        if (row == perStep.size()) {
            // Needs at least one row, since perStep[0] is read. The caller always has 1 to 4 rows.
            Exact lowest = counts[0] * perStep[0];
            for (std::size_t i = 1; i < perStep.size(); ++i)
                lowest = std::min(lowest, Exact(counts[i] * perStep[i]));
            best = std::max(best, lowest);
            return;
        }
        for (long n = 0; n <= left; ++n) {
            counts[row] = n;
            visit(row + 1, left - n);
        }
    };
    visit(0, steps);
    return best;
}

// Setting texts for the random tests: steps from a cent to ten, plus 0.37, which fits no whole
// number of times into a unit.
const char *const Steps[] = {"0.01", "0.1", "0.5", "1", "2", "5", "10", "0.37"};

} // namespace

// Needed for addColumn<Button> and QFETCH in results().
Q_DECLARE_METATYPE(Button)

class TestSteppedStakes : public QObject {
    Q_OBJECT

private slots:
    void stepTexts_data();
    void stepTexts();
    void results_data();
    void results();
    void randomGrids();
    void smallGridsReachTheBestLowestReturn();
};

// Columns: the input text, whether it goes through fromTyped or fromSetting, whether a step
// results, and for valid steps the expected setting text (point, no trailing zeros) and shown text
// (comma, two decimals unless whole). Invalid rows leave the last two empty and unchecked.
void TestSteppedStakes::stepTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("typedByUser"); // else from the settings
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("shown");

    // "typed" is a valid setting with an empty shown text. The results test shows it leaves stakes
    // unrounded to a step.
    QTest::newRow("setting: typed") << "typed" << false << true << "typed"
                                    << "";
    QTest::newRow("setting: a cent") << "0.01" << false << true << "0.01"
                                     << "0,01";
    // The kept setting drops the trailing zero to 0.5, while the shown text keeps cents as 0,50.
    QTest::newRow("setting: trailing zero dropped") << "0.50" << false << true << "0.5"
                                                    << "0,50";
    QTest::newRow("setting: whole") << "1" << false << true << "1"
                                    << "1";
    QTest::newRow("setting: odd amount") << "0.37" << false << true << "0.37"
                                         << "0,37";
    // Below a cent, zero, a sign, a comma, an empty text and a word are all refused as settings.
    // Only plain point-separated positive amounts of at least a cent pass.
    QTest::newRow("setting: below a cent") << "0.001" << false << false << ""
                                           << "";
    QTest::newRow("setting: zero") << "0" << false << false << ""
                                   << "";
    QTest::newRow("setting: negative") << "-1" << false << false << ""
                                       << "";
    QTest::newRow("setting: plus sign") << "+1" << false << false << ""
                                        << "";
    QTest::newRow("setting: comma") << "0,5" << false << false << ""
                                    << "";
    QTest::newRow("setting: empty") << "" << false << false << ""
                                    << "";
    QTest::newRow("setting: word") << "ten" << false << false << ""
                                   << "";
    QTest::newRow("typed: user's separator") << "2,5" << true << true << "2.5"
                                             << "2,50";
    QTest::newRow("typed: blanks around") << " 10 " << true << true << "10"
                                          << "10";
    // In typed text a group separator is refused rather than read as a thousand.
    QTest::newRow("typed: group separator") << "1.000" << true << false << ""
                                            << "";
    QTest::newRow("typed: zero") << "0,00" << true << false << ""
                                 << "";
    // Past the 15 digits a cell shows, a step stays digit for digit.
    QTest::newRow("setting: 17 digits, whole") << "12345678901234567" << false << true << "12345678901234567"
                                               << "12345678901234567";
    QTest::newRow("setting: 17 digits with cents") << "123456789012345.67" << false << true << "123456789012345.67"
                                                   << "123456789012345,67";
    QTest::newRow("setting: 30 digits, tens of cents")
        << "1234567890123456789012345678.9" << false << true << "1234567890123456789012345678.9"
        << "1234567890123456789012345678,90";
    // 10^16 + 0.01 lies beyond what a double can tell apart from 10^16. Its cent survives only if
    // the step is held exactly.
    QTest::newRow("setting: a cent above 10^16") << "10000000000000000.01" << false << true << "10000000000000000.01"
                                                 << "10000000000000000,01";
    QTest::newRow("typed: 17 digits, whole") << "12345678901234567" << true << true << "12345678901234567"
                                             << "12345678901234567";
    QTest::newRow("typed: 19 digits with cents") << "98765432109876543,21" << true << true << "98765432109876543.21"
                                                 << "98765432109876543,21";
    QTest::newRow("typed: long, trailing zeros dropped")
        << "12345678901234567,80" << true << true << "12345678901234567.8"
        << "12345678901234567,80";
}

void TestSteppedStakes::stepTexts()
{
    QFETCH(QString, text);
    QFETCH(bool, typedByUser);
    QFETCH(bool, valid);
    QFETCH(QString, setting);
    QFETCH(QString, shown);

    // Typed rows go through inLocale first; setting rows are parsed as written.
    const std::optional<StakeStep> step
        = typedByUser ? StakeStep::fromTyped(inLocale(text)) : StakeStep::fromSetting(text);
    QCOMPARE(step.has_value(), valid);
    if (!step)
        return;
    QCOMPARE(step->settingText(), setting);
    QCOMPARE(step->shownText(), inLocale(shown));
    // Round trip: re-reading the kept setting text gives an equal step, so a saved step restores
    // unchanged.
    QCOMPARE(StakeStep::fromSetting(step->settingText()), step);
}

void TestSteppedStakes::results_data()
{
    // clang-format off
    QTest::addColumn<Button>("button");
    QTest::addColumn<QString>("step");         // as kept in the settings
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("capital");
    QTest::addColumn<PressOutcome>("outcome");
    QTest::addColumn<QStringList>("expected"); // stake|return|profit per row
    QTest::addColumn<QString>("required");     // requiredCapitalCell
    QTest::addColumn<QString>("capitalAfter"); // capitalCell

    // Grid rows are written "odds|wanted return|commission", with a fourth field "x" ticking the
    // fixed-return box. Expected profits are percentages of the required capital, marked G for a
    // gain and R for a loss.
    const auto D = PressOutcome::Done;
    const QStringList threeRows = {"5||0", "2||0", "4,5||0"};
    QTest::newRow("dutch: as typed leaves 2 cents")
        << Button::Dutch << "typed" << threeRows << "100" << D
        << QStringList{"21,68|108,4|8,42 G", "54,21|108,42|8,44 G", "24,09|108,4|8,42 G"} << "99,98" << "100";
    // At odds 5, 2 and 4,5 a capital of 100 evens out near 108,4. In whole units each row needs
    // the least stake reaching 108: 108/5 = 21,6 rounds to 22, then 54 and 24. That makes exactly
    // 100, and the lowest return is 108.
    QTest::newRow("dutch: step 1")
        << Button::Dutch << "1" << threeRows << "100" << D
        << QStringList{"22|110|10 G", "54|108|8 G", "24|108|8 G"} << "100" << "100";
    // Cents: 21,69 + 54,21 + 24,10 = 100 exactly. The lowest return, 108,42, beats the 108,4 of
    // the unrounded stakes.
    QTest::newRow("dutch: step 0,01 uses every cent")
        << Button::Dutch << "0.01" << threeRows << "100" << D
        << QStringList{"21,69|108,45|8,45 G", "54,21|108,42|8,42 G", "24,1|108,45|8,45 G"} << "100" << "100";
    // Commission 5 cuts the winnings. At odds 3 the effective odds are 1 + 2 × 0,95 = 2,9, and 21
    // × 2,9 = 60,9. The profit is (60,9 − 50)/50 = 21,8 %.
    QTest::newRow("dutch: step 0,50, commission 5")
        << Button::Dutch << "0.5" << QStringList{"3||5", "3,5||5", "6||5"} << "50" << D
        << QStringList{"21|60,9|21,8 G", "18|60,75|21,5 G", "11|63,25|26,5 G"} << "50" << "50";
    // A step past the 15 digits a cell shows: the stakes are whole steps of
    // the step as written (2 and 3 steps here; a step rounded to 15 digits
    // would stake ...200 and ...038), then shown as every cell is.
    QTest::newRow("dutch: a whole step of 17 digits")
        << Button::Dutch << "12345678901234567" << QStringList{"2||0"} << "30000000000000000" << D
        << QStringList{"24691357802469100|49382715604938300|100 G"} << "24691357802469100" << "30000000000000000";
    // Wanting 700000000000000 at odds 2: two steps return 493827156049382,68, which is short, so
    // three steps are staked. That is 370370367037037,01, shown cut to the 15 digits a cell holds.
    QTest::newRow("alternative: a step of 17 digits with cents")
        << Button::Alternative << "123456789012345.67" << QStringList{"2|700000000000000|0"} << "" << D
        << QStringList{"370370367037037|700000000000000|100 G"} << "370370367037037" << "";
    // A capital of 1 holds two steps of 0,5. Each step goes to the row whose return is lowest, and
    // the tie at 0 goes to the upper row. Rows 1 and 2 get a step each, and row 3 is left with
    // nothing and a -100 % loss.
    QTest::newRow("dutch: fewer steps than rows go to the lowest returns, lower row first")
        << Button::Dutch << "0.5" << QStringList{"2||0", "3||0", "4||0"} << "1" << D
        << QStringList{"0,5|1|0 G", "0,5|1,5|50 G", "0|0|-100 R"} << "1" << "1";
    // 10,37 / 0,37 is 28,03, so 28 steps = 10,36 are staked: 20 steps on odds 1,5 and 8 on odds 4.
    // The capital cell keeps 10,37.
    QTest::newRow("dutch: odd step 0,37, the capital not a whole number of steps")
        << Button::Dutch << "0.37" << QStringList{"1,5||0", "4||0"} << "10,37" << D
        << QStringList{"7,4|11,1|7,14 G", "2,96|11,84|14,28 G"} << "10,36" << "10,37";
    // 0,3 is less than one step of 0,5, so no step fits. Stakes and returns become 0, the profit
    // stays empty and the required capital is 0.
    QTest::newRow("dutch: a capital below one step stakes nothing")
        << Button::Dutch << "0.5" << QStringList{"2||0", "3||0"} << "0,3" << D
        << QStringList{"0|0|", "0|0|"} << "0" << "0,3";
    // 25 / 11,5 = 2,17 rounds up to 2,5, which is 5 steps. 25 / 16 = 1,5625 rounds up to 2. The
    // returns stay as typed, and the capital cell stays empty.
    QTest::newRow("alternative: step 0,50, the wanted returns kept")
        << Button::Alternative << "0.5" << QStringList{"11,5|25|", "16|25|"} << "" << D
        << QStringList{"2,5|25|538,88 G", "2|25|611,11 G"} << "4,5" << "";
    // Effective odds 1 + 6,2 × 0,95 = 6,89: 20,60 returns 141,93, so 20,61 (142,0029) is needed.
    // At 8,03, 6,16 returns 49,46, so 6,17 is needed. Together 26,78.
    QTest::newRow("alternative: step 0,01, commission 5")
        << Button::Alternative << "0.01" << QStringList{"7,2|142|5", "8,4|49,5|5"} << "" << D
        << QStringList{"20,61|142|430,24 G", "6,17|49,5|84,98 G"} << "26,78" << "";
    QTest::newRow("alternative: every wanted return 0")
        << Button::Alternative << "1" << QStringList{"2|0|0", "3|0|0"} << "" << D
        << QStringList{"0|0|", "0|0|"} << "0" << "";
    // The ticked rows take the least whole steps reaching their returns: 25 / 10,975 → 3, 30 /
    // 15,25 → 2, 15 / 12,4 → 2. That is 7 of the 38. The other 31 are spread so that their returns
    // even out: 13 × 6,89 = 89,57, 11 × 8,03 = 88,33, 7 × 12,4 = 86,8.
    QTest::newRow("tolvan: step 1, three fixed rows, capital 38")
        << Button::Tolvan << "1" << QStringList{"11,5|25|5|x", "16|30|5|x", "7,2|1|5", "8,4|1|5", "13|15|5|x", "13|1|5"}
        << "38" << D
        << QStringList{"3|25|-13,36 R", "2|30|-19,73 R", "13|89,57|135,71 G",
                       "11|88,33|132,44 G", "2|15|-34,73 R", "7|86,8|128,42 G"} << "38" << "38";
    // The two ticked rows alone need 3 + 2 = 5 > 4,99, so the press gives NoResult. Stakes and the
    // required capital stay empty, and the typed returns and capital stay as they were.
    QTest::newRow("tolvan: step 1, fixed rows need more than the capital")
        << Button::Tolvan << "1" << QStringList{"11,5|25|5|x", "16|30|5|x", "7,2|1|5"} << "4,99"
        << PressOutcome::NoResult << QStringList{"|25|", "|30|", "|1|"} << "" << "4,99";
    // clang-format on
}

// Presses once on the grid built from the row texts, then checks the outcome, every row's
// stake|return|profit and both capital cells, all in the test locale.
void TestSteppedStakes::results()
{
    QFETCH(Button, button);
    QFETCH(QString, step);
    QFETCH(QStringList, rows);
    QFETCH(QString, capital);
    QFETCH(PressOutcome, outcome);
    QFETCH(QStringList, expected);
    QFETCH(QString, required);
    QFETCH(QString, capitalAfter);

    CalculatorGrid grid = gridFrom(rows, capital);
    QCOMPARE(press(button, grid, stepOf(step)).outcome, outcome);
    QCOMPARE(resultsOf(grid), inLocale(padded(expected, button)));
    QCOMPARE(grid.requiredCapitalCell, inLocale(required));
    QCOMPARE(grid.capitalCell, inLocale(capitalAfter));
}

void TestSteppedStakes::randomGrids()
{
    // A fixed seed, so every run draws the same 1500 grids and a failure repeats.
    QRandomGenerator random(20261213);
    for (int n = 0; n < 1500; ++n) {
        const Button button = Button(random.bounded(3));
        const QString stepText = QString::fromLatin1(Steps[random.bounded(int(std::size(Steps)))]);
        // The step's exact value is read back from its shown text, with the comma turned into the
        // locale's decimal point so that valueOf accepts it.
        const Exact step = valueOf(stepOf(stepText).shownText().replace(QStringLiteral(","), QLocale().decimalPoint()));
        CalculatorGrid grid = gridFrom({}, QString());
        const int rows = 1 + int(random.bounded(RowCount));
        for (int i = 0; i < rows; ++i) {
            // Odds 1,01 to 1001,00 in hundredths, wanted returns and capital 0 to 9 999 999,99,
            // and commissions 0 to 100 in thousandths. About one row in three has its box ticked.
            grid.oddsCells[i] = writeNumber(fraction(101 + random.bounded(100000), 100));
            grid.wantedReturnCells[i] = writeNumber(fraction(random.bounded(Q_INT64_C(1000000000)), 100));
            grid.commissionCells[i] = writeNumber(fraction(random.bounded(100001), 1000));
            grid.fixedReturnBoxes[i] = random.bounded(3) == 0;
        }
        grid.capitalCell = writeNumber(fraction(random.bounded(Q_INT64_C(1000000000)), 100));
        // The grid as typed, kept for comparing cells after the press and for the failure message.
        const CalculatorGrid typed = grid;
        const PressOutcome outcome = press(button, grid, stepOf(stepText)).outcome;
        const QString context = describe(typed) + "\nstep " + stepText + "\n" + describe(grid);
        // Only Tolvan may refuse, when the ticked rows alone need more than the capital. Such a
        // grid is skipped.
        if (outcome == PressOutcome::NoResult) {
            QCOMPARE(button, Button::Tolvan);
            continue;
        }
        QVERIFY2(outcome == PressOutcome::Done, qPrintable(context));
        Exact sum = 0;
        for (int i = 0; i < rows; ++i) {
            const Exact stake = valueOf(grid.stakeCells[i]);
            QVERIFY2(isMultipleOf(stake, step), qPrintable(context));
            sum += stake;
            // A row must keep its typed wanted return on Alternative, and on Tolvan when its box
            // is ticked. The stake must still reach that return once the product is cut to cents.
            const bool keepsReturn
                = button == Button::Alternative || (button == Button::Tolvan && grid.fixedReturnBoxes[i]);
            if (!keepsReturn)
                continue;
            QCOMPARE(grid.wantedReturnCells[i], typed.wantedReturnCells[i]);
            const Exact e = effectiveOdds(grid, i).e;
            QVERIFY2(truncToCent(stake * e) >= valueOf(grid.wantedReturnCells[i]), qPrintable(context));
        }
        // The required capital is the exact sum of the stakes.
        QCOMPARE(valueOf(grid.requiredCapitalCell), sum);
        // Alternative is exempt because it works from wanted returns alone. The other two must
        // stay within the capital and leave its cell untouched.
        if (button != Button::Alternative) {
            const Exact capital = valueOf(grid.capitalCell);
            QVERIFY2(sum <= capital, qPrintable(context));
            QCOMPARE(grid.capitalCell, typed.capitalCell);
        }
        // For example, with step 0,37 and capital 10,37: 28 steps make 10,36, and 10,36 + 0,37 >
        // 10,37.
        if (button == Button::Dutch) // every step that fits is placed
            QVERIFY2(sum + step > valueOf(grid.capitalCell), qPrintable(context));
    }
}

void TestSteppedStakes::smallGridsReachTheBestLowestReturn()
{
    QRandomGenerator random(7);
    for (int n = 0; n < 300; ++n) {
        const QString stepText = QString::fromLatin1(Steps[random.bounded(int(std::size(Steps)))]);
        const Exact step = valueOf(stepOf(stepText).shownText().replace(QStringLiteral(","), QLocale().decimalPoint()));
        CalculatorGrid grid = gridFrom({}, QString());
        // At most 4 rows, with under 16 steps when there are 4 and under 24 otherwise. This keeps
        // the brute force to a few thousand distributions.
        const int rows = 1 + int(random.bounded(4));
        for (int i = 0; i < rows; ++i) {
            grid.oddsCells[i] = writeNumber(fraction(101 + random.bounded(1000), 100));
            // No wanted returns, so only the odds, commissions and capital decide Dutch's stakes.
            grid.wantedReturnCells[i] = QStringLiteral("0");
            grid.commissionCells[i] = writeNumber(fraction(random.bounded(10001), 1000));
        }
        const long steps = long(random.bounded(rows == 4 ? 16 : 24));
        // The capital is `steps` whole steps plus under one more step, so exactly `steps` steps
        // fit. For example, step 0,5 with steps 3 and a draw of 40 gives 1,5 + 0,2 = 1,7.
        grid.capitalCell = writeNumber(steps * step + fraction(random.bounded(100), 100) * step);
        const CalculatorGrid typed = grid;
        QCOMPARE(pressDutch(grid, stepOf(stepText)).outcome, PressOutcome::Done);

        std::vector<Exact> perStep;
        Exact lowest = -1;
        for (int i = 0; i < rows; ++i) {
            const Exact e = effectiveOdds(grid, i).e;
            perStep.push_back(step * e);
            // The exact return, uncut to cents, so that it compares with the exact products in
            // perStep.
            const Exact returned = valueOf(grid.stakeCells[i]) * e;
            if (lowest < 0 || returned < lowest)
                lowest = returned;
        }
        // Equality means Dutch's stakes reach the highest lowest return of any whole-step
        // distribution within the capital.
        QVERIFY2(lowest == bestLowestReturn(perStep, steps),
                 qPrintable(describe(typed) + "\nstep " + stepText + "\n" + describe(grid)));
    }
}

// Runs without a widget application.
QTEST_GUILESS_MAIN(TestSteppedStakes)
#include "tst_steppedstakes.moc"
