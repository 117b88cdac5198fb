// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/core/Calculations.h"
#include "calculator/core/NumberRules.h"
#include "tests/support/GridText.h"

#include <QRandomGenerator>
#include <QTest>

using namespace quorvane;
using namespace quorvane::testing;

// PressOutcome is registered so it can be a QTest column type and be read back with QFETCH.
Q_DECLARE_METATYPE(quorvane::PressOutcome)

namespace {

// Picks which of the three press functions a data row runs.
enum class Button { Alternative, Dutch, Tolvan };

// Tolvan breaks out of the switch and reaches pressFixedReturns after it, which also gives the
// function a return on every path.
PressResult press(Button button, CalculatorGrid &grid)
{
    switch (button) {
    case Button::Alternative:
        return pressAlternative(grid);
    case Button::Dutch:
        return pressDutch(grid);
    case Button::Tolvan:
        break;
    }
    return pressFixedReturns(grid);
}

// Pads the expected rows with what an untouched row shows after the press.
QStringList padded(QStringList rows, Button button)
{
    // After a Dutch press an untouched row shows a wanted return of 0 ("|0|"); after the other
    // presses all three cells stay empty ("||").
    while (rows.size() < RowCount)
        rows << (button == Button::Dutch ? QStringLiteral("|0|") : QStringLiteral("||"));
    return rows;
}

// Shared odds for the six-row cases of all three buttons.
const QStringList sixOdds = {"11,5", "16", "7,2", "8,4", "13", "13"};

// Builds "odds|wanted|commission" rows with one commission for all; wanted.value(i) gives an empty
// text past the end, so the wanted list may be shorter than the odds.
QStringList rowsWith(const QStringList &odds, const QStringList &wanted, const QString &commission)
{
    QStringList rows;
    for (int i = 0; i < odds.size(); ++i)
        rows << odds[i] + u'|' + wanted.value(i) + u'|' + commission;
    return rows;
}

// The example with fixed rows 0, 1 and 4 and free rows 2, 3 and 5.
QStringList tolvanRows()
{
    return {"11,5|25|5|x", "16|30|5|x", "7,2|1|5", "8,4|1|5", "13|15|5|x", "13|1|5"};
}

} // namespace

// Button and InputCell are registered as column types for the data-driven slots.
Q_DECLARE_METATYPE(Button)
Q_DECLARE_METATYPE(quorvane::InputCell)

class TestCalculations : public QObject {
    Q_OBJECT

private slots:
    void results_data();
    void results();
    void exactCents_data();
    void exactCents();
    void dutchNeverStakesMoreThanTheCapital();
    void entrySequence_data();
    void entrySequence();
    void refusedWithoutResult_data();
    void refusedWithoutResult();
    void refusalNamesTheCellToMend_data();
    void refusalNamesTheCellToMend();
    void checkAcceptsWhatIsNotNegative_data();
    void checkAcceptsWhatIsNotNegative();
    void printedOddsPressAsTheirDecimals_data();
    void printedOddsPressAsTheirDecimals();
    void clearKeepsLabelsAndTicks();

private:
    // Shared by results and exactCents, which use the same columns and the same check.
    static void addResultColumns();
    static void checkResults();
};

// capitalAfter is what the capital cell holds after the press; required is the required-capital
// cell.
void TestCalculations::addResultColumns()
{
    QTest::addColumn<Button>("button");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("capital");
    QTest::addColumn<PressOutcome>("outcome");
    QTest::addColumn<QStringList>("expected"); // stake|wanted return|profit per row
    QTest::addColumn<QString>("required");     // requiredCapitalCell
    QTest::addColumn<QString>("capitalAfter"); // capitalCell
}

void TestCalculations::results_data()
{
    // clang-format off
    addResultColumns();

    const auto D = PressOutcome::Done;

    // "Alternative"
    QTest::newRow("alternative: two rows, commission empty")
        << Button::Alternative << QStringList{"11,5|25|", "16|25|"} << "100" << D
        << QStringList{"2,17|25|570,24 G", "1,56|25|570,24 G"} << "3,73" << "";
    QTest::newRow("alternative: six rows, one wanted return")
        << Button::Alternative << rowsWith(sixOdds, QStringList(6, "25"), "0") << "" << D
        << QStringList{"2,17|25|78,44 G", "1,56|25|78,44 G", "3,47|25|78,44 G",
                       "2,97|25|78,44 G", "1,92|25|78,44 G", "1,92|25|78,44 G"}
        << "14,01" << "";
    // 25/1,7 = 14,705... is written 14,7: amounts are written without trailing zeros.
    QTest::newRow("alternative: odds keep their typed form")
        << Button::Alternative << rowsWith({"1,70", "4,70", "6,00"}, QStringList(3, "25"), "0") << "" << D
        << QStringList{"14,7|25|3,43 G", "5,31|25|3,43 G", "4,16|25|3,43 G"} << "24,17" << "";
    // The stakes add up to exactly 57,74: no cent is lost in the sum.
    QTest::newRow("alternative: commission 5, different returns")
        << Button::Alternative << rowsWith(sixOdds, {"54,5", "52,5", "142", "49,5", "125", "155"}, "5") << "" << D
        << QStringList{"4,96|54,5|-5,61 R", "3,44|52,5|-9,07 R", "20,6|142|145,93 G",
                       "6,16|49,5|-14,27 R", "10,08|125|116,48 G", "12,5|155|168,44 G"}
        << "57,74" << "";
    // A single row at odds 2 stakes half its wanted return and makes 100 % profit.
    QTest::newRow("alternative: one row at odds 2")
        << Button::Alternative << QStringList{"2|10|0"} << "100" << D
        << QStringList{"5|10|100 G"} << "5" << "";
    // The zero return has a stake of 0 and loses all of the 10 staked in total: −100 %. The other
    // row stakes 30/3 = 10 and earns (30 − 10)/10 = 200 %.
    QTest::newRow("alternative: a zero wanted return loses everything")
        << Button::Alternative << QStringList{"2|0|0", "3|30|0"} << "" << D
        << QStringList{"0|0|-100 R", "10|30|200 G"} << "10" << "";
    // 100 × 0,29 is exactly 29 hundredths: the required capital is 0,29.
    QTest::newRow("alternative: odds 1, a stake of 29 cents")
        << Button::Alternative << QStringList{"1|0,29|0"} << "" << D
        << QStringList{"0,29|0,29|0 G"} << "0,29" << "";
    // A row takes part only with both odds and a wanted return: "3||0" stays fully empty, and
    // "|7|0" keeps its typed 7 but gets no stake or profit.
    QTest::newRow("alternative: unfilled rows stay empty")
        << Button::Alternative << QStringList{"2|10|0", "3||0", "|7|0"} << "100" << D
        << QStringList{"5|10|100 G", "||", "|7|"} << "5" << "";
    // When every stake is 0 the required capital is 0, and no profit is written in any row.
    QTest::newRow("alternative: every wanted return 0")
        << Button::Alternative << QStringList{"2|0|0", "3|0|0"} << "" << D
        << QStringList{"0|0|", "0|0|"} << "0" << "";

    // "Dutch"
    QTest::newRow("dutch: 35,65 with commission 5")
        << Button::Dutch << rowsWith(sixOdds, QStringList(6, "9"), "5") << "35,65" << D
        << QStringList{"5,52|60,58|70,02 G", "3,97|60,54|69,91 G", "8,81|60,7|70,36 G",
                       "7,55|60,62|70,13 G", "4,89|60,63|70,16 G", "4,89|60,63|70,16 G"}
        << "35,63" << "35,65";
    // With book 1/1,5 + 1/4 = 0,9167, the first stake is 100 × 0,6667/0,9167 = 72,727..., cut to
    // 72,72, and the second is 27,27. Both return 109,08 on 99,99 staked, a profit of 9,09 %.
    QTest::newRow("dutch: 100 over odds 1,5 and 4")
        << Button::Dutch << QStringList{"1,5||0", "4||0"} << "100" << D
        << QStringList{"72,72|109,08|9,09 G", "27,27|109,08|9,09 G"} << "99,99" << "100";
    // Equal odds split the capital equally; returns of 99,99 on 99,99 staked make a profit of 0,
    // which is shown in the gain colour.
    QTest::newRow("dutch: three rows at odds 3")
        << Button::Dutch << QStringList{"3||0", "3||0", "3||0"} << "100" << D
        << QStringList{"33,33|99,99|0 G", "33,33|99,99|0 G", "33,33|99,99|0 G"} << "99,99" << "100";
    QTest::newRow("dutch: one row at odds 2")
        << Button::Dutch << QStringList{"2||0"} << "100" << D
        << QStringList{"100|200|100 G"} << "100" << "100";
    // The first-pass sum 5,02 is exact, so the stake never exceeds the capital.
    QTest::newRow("dutch: 10,04 at odds 2")
        << Button::Dutch << QStringList{"2||0"} << "10,04" << D
        << QStringList{"10,04|20,08|100 G"} << "10,04" << "10,04";
    // A capital of 0 yields stakes and returns of 0 and no profits, with Done and no error.
    QTest::newRow("dutch: capital 0 stops quietly")
        << Button::Dutch << QStringList{"2|5|0", "3|5|0"} << "0" << D
        << QStringList{"0|0|", "0|0|"} << "0" << "0";
    // Typed returns are replaced by computed ones, and the row without odds has its typed 40
    // replaced by 0.
    QTest::newRow("dutch: typed returns are replaced, rows without odds show 0")
        << Button::Dutch << QStringList{"2|55|0", "|40|0", "2|12|0"} << "100" << D
        << QStringList{"50|100|0 G", "|0|", "50|100|0 G"} << "100" << "100";

    // "Tolvan"
    const QStringList tolvanEnd = {"2,27|25|-34,21 R", "1,96|30|-21,05 R", "13,49|92,94|144,57 G",
                                   "11,58|92,98|144,68 G", "1,2|15|-60,52 R", "7,49|92,87|144,39 G"};
    // Ticked rows keep their wanted return and stake it at effective odds, where commission 5
    // takes 5 % of the winnings: odds 11,5 count as 1 + 10,5 × 0,95 = 10,975, and 25/10,975 gives
    // 2,27. What is left of the 38 is split over the free rows so that their returns come out
    // close to equal.
    QTest::newRow("tolvan: three fixed rows, capital 38")
        << Button::Tolvan << tolvanRows() << "38" << D << tolvanEnd << "38" << "38";
    // The capital cell, and the required capital copied from it, keep the typed "38,0" rather than
    // a rewritten number.
    QTest::newRow("tolvan: the capital keeps its typed form")
        << Button::Tolvan << tolvanRows() << "38,0" << D << tolvanEnd << "38,0" << "38,0";
    // The fixed stakes 2,27 + 1,96 + 1,2 = 5,43 exceed the capital of 5: NoResult writes no
    // stakes, leaves the required capital empty and keeps the wanted returns and the capital.
    QTest::newRow("tolvan: fixed rows need more than the capital")
        << Button::Tolvan << tolvanRows() << "5" << PressOutcome::NoResult
        << QStringList{"|25|", "|30|", "|1|", "|1|", "|15|", "|1|"} << "" << "5";
    // 2,27 + 1,96 + 1,2 is exactly 5,43: nothing is left for the free rows.
    QTest::newRow("tolvan: fixed rows take the whole capital")
        << Button::Tolvan << tolvanRows() << "5,43" << D
        << QStringList{"2,27|25|", "1,96|30|", "0|1|", "0|1|", "1,2|15|", "0|1|"} << "0" << "5,43";
    // Without ticks the typed returns 7 and 8 count for nothing, and the whole capital is split
    // over both rows.
    QTest::newRow("tolvan: no fixed row splits the whole capital")
        << Button::Tolvan << QStringList{"2|7|0", "3|8|0"} << "100" << D
        << QStringList{"60|120|20 G", "39,99|119,97|19,97 G"} << "100" << "100";
    // With no free row to share the capital, the fixed stakes are written, no profits, a required
    // capital of 0, and the press ends as Done.
    QTest::newRow("tolvan: every filled row fixed stops quietly")
        << Button::Tolvan << QStringList{"11,5|25|5|x", "16|30|5|x", "13|15|5|x"} << "38" << D
        << QStringList{"2,27|25|", "1,96|30|", "1,2|15|"} << "0" << "38";
    // A ticked row without a wanted return is not filled, so it gets nothing and the other rows
    // are split as if it were absent.
    QTest::newRow("tolvan: a ticked row without wanted return takes no part")
        << Button::Tolvan << QStringList{"2|7|0", "3||0|x", "3|8|0"} << "100" << D
        << QStringList{"60|120|20 G", "||", "39,99|119,97|19,97 G"} << "100" << "100";
    // clang-format on
}

void TestCalculations::results()
{
    checkResults();
}

// One press on the row's grid, compared cell by cell with the row's results.
void TestCalculations::checkResults()
{
    QFETCH(Button, button);
    QFETCH(QStringList, rows);
    QFETCH(QString, capital);
    QFETCH(PressOutcome, outcome);
    QFETCH(QStringList, expected);
    QFETCH(QString, required);
    QFETCH(QString, capitalAfter);

    CalculatorGrid grid = gridFrom(rows, capital);
    QCOMPARE(press(button, grid).outcome, outcome);
    // Both sides are full-length lists, one text per row, so rows the press should leave alone are
    // checked too.
    QCOMPARE(resultsOf(grid), inLocale(padded(expected, button)));
    QCOMPARE(grid.requiredCapitalCell, inLocale(required));
    QCOMPARE(grid.capitalCell, inLocale(capitalAfter));
}

void TestCalculations::exactCents_data()
{
    // clang-format off
    // Every cent is the exact truncation of the true value, however large the
    // amounts; worked out with exact fractions outside the program.
    addResultColumns();
    const auto D = PressOutcome::Done;

    // The return is exactly 74135,559984375.
    QTest::newRow("dutch: a return just below a cent")
        << Button::Dutch << QStringList{"14,61||3,125"} << "5226,45" << D
        << QStringList{"5226,45|74135,55|1318,46 G"} << "5226,45" << "5226,45";
    // The return is exactly 7500000,015, the profit 49,9999...
    QTest::newRow("dutch: millions at odds 1,5")
        << Button::Dutch << QStringList{"1,5||0"} << "5000000,01" << D
        << QStringList{"5000000,01|7500000,01|49,99 G"} << "5000000,01" << "5000000,01";
    // Profits are cut, never rounded up, even when the true value lies just below the next
    // hundredth.
    QTest::newRow("alternative: a profit just below a hundredth")
        << Button::Alternative << QStringList{"16,47|9499,49|0", "20,21|81008,45|0", "19,95|41598,16|0"} << "" << D
        << QStringList{"576,77|9499,49|42,41 G", "4008,33|81008,45|1114,47 G", "2085,12|41598,16|523,63 G"}
        << "6670,22" << "";
    // R - K is 520541,45 on a capital of 473219500: exactly 0,11 %, which
    // binary arithmetic computes as 10,99999999999975 hundredths.
    QTest::newRow("alternative: a profit after cancellation in R - K")
        << Button::Alternative << QStringList{"1000|473740041,45|0", "1|472745759,96|0"} << "" << D
        << QStringList{"473740,04|473740041,45|0,11 G", "472745759,96|472745759,96|-0,1 R"} << "473219500" << "";
    // The commission is read in full, 400 zeros and all; its effect is far below a cent, so the
    // result is that of commission 0.
    QTest::newRow("alternative: a commission of 400 zeros and a one")
        << Button::Alternative << QStringList{"2|10|0," + QString(400, u'0') + "1"} << "" << D
        << QStringList{"5|10|100 G"} << "5" << "";
    // A capital of 1 followed by 999 zeros; the Dutch press at odds 2 must stake all of it and
    // return exactly twice as much, digit for digit.
    const QString capital = "1" + QString(999, u'0');
    QTest::newRow("dutch: a capital of 1000 digits")
        << Button::Dutch << QStringList{"2||0"} << capital << D
        << QStringList{capital + "|2" + QString(999, u'0') + "|100 G"} << capital << capital;
    // clang-format on
}

void TestCalculations::exactCents()
{
    checkResults();
}

namespace {
// Builds an exact value numerator/denominator and canonicalizes it before it is written or
// compared.
Exact fraction(qint64 numerator, long denominator)
{
    Exact value(long(numerator), denominator);
    value.canonicalize();
    return value;
}
} // namespace

// Random grids checked against the rule that a Dutch press never stakes more than the capital; the
// fixed seed makes every run draw the same 2000 grids.
void TestCalculations::dutchNeverStakesMoreThanTheCapital()
{
    QRandomGenerator random(20261213);
    for (int n = 0; n < 2000; ++n) {
        CalculatorGrid grid = gridFrom({}, QString());
        // bounded(RowCount) gives 0 to RowCount − 1, so every grid has at least one row and at
        // most all of them.
        const int rows = 1 + int(random.bounded(RowCount));
        for (int i = 0; i < rows; ++i) {
            // Odds run from 101/100 = 1,01 up to 100100/100 = 1001, in hundredths; commissions
            // from 0 to 100000/1000 = 100, in thousandths.
            grid.oddsCells[i] = writeNumber(fraction(101 + random.bounded(100000), 100));
            grid.commissionCells[i] = writeNumber(fraction(random.bounded(100001), 1000));
        }
        // Capitals are whole cents from 0 up to just under a thousand million.
        grid.capitalCell = writeNumber(fraction(random.bounded(Q_INT64_C(100000000000)), 100));
        QCOMPARE(pressDutch(grid).outcome, PressOutcome::Done);
        const Exact capital = readNumber(grid.capitalCell).value();
        const Exact staked = readNumber(grid.requiredCapitalCell).value();
        // The required-capital cell and the sum of the stake cells are written separately, so both
        // are read back and checked against the capital.
        QVERIFY2(staked <= capital, qPrintable(grid.requiredCapitalCell + " staked of " + grid.capitalCell));
        Exact sum = 0;
        for (int i = 0; i < rows; ++i)
            sum += readNumber(grid.stakeCells[i]).value();
        QVERIFY2(sum <= capital, qPrintable(grid.capitalCell));
    }
}

void TestCalculations::entrySequence_data()
{
    // What each press leaves in the input cells and tick boxes, also when
    // the check fails: commissions, wanted returns and ticks after the press.
    QTest::addColumn<Button>("button");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("capital");
    QTest::addColumn<PressOutcome>("outcome");
    QTest::addColumn<QStringList>("commissions");
    QTest::addColumn<QStringList>("wanted");
    QTest::addColumn<QString>("ticks");

    QTest::newRow("no filled row") << Button::Alternative << QStringList{"2||0|x", "|5|0"} << "100"
                                   << PressOutcome::InputErrorA << QStringList{"0", "0", "", "", "", "", "", ""}
                                   << QStringList{"", "5", "", "", "", "", "", ""} << "........";
    QTest::newRow("an empty commission of a filled row becomes 0")
        << Button::Alternative << QStringList{"11,5|25|"} << "" << PressOutcome::Done
        << QStringList{"0", "", "", "", "", "", "", ""} << QStringList{"25", "", "", "", "", "", "", ""} << "........";
    QTest::newRow("letters in the commission of an unfilled row are no error")
        << Button::Alternative << QStringList{"2|10|", "3||abc"} << "" << PressOutcome::Done
        << QStringList{"0", "abc", "", "", "", "", "", ""} << QStringList{"10", "", "", "", "", "", "", ""}
        << "........";
    QTest::newRow("a negative value goes on visiting")
        << Button::Alternative << QStringList{"2|10|", "2|10|", "2|10|", "2|-5|", "2|10|", "|10|", "2|10|"} << ""
        << PressOutcome::InputErrorA << QStringList{"0", "0", "0", "0", "0", "", "0", ""}
        << QStringList{"10", "10", "10", "-5", "10", "10", "10", ""} << "........";
    QTest::newRow("a text that is no number ends the visit")
        << Button::Alternative << QStringList{"2|10|", "2|10|", "x|10|", "2|10|", "2|10|", "2|10|"} << ""
        << PressOutcome::InputErrorA << QStringList{"0", "0", "0", "", "", "", "", ""}
        << QStringList{"10", "10", "10", "10", "10", "10", "", ""} << "........";
    QTest::newRow("alternative unticks") << Button::Alternative << QStringList{"2|10|0|x", "3|10|0|x"} << ""
                                         << PressOutcome::Done << QStringList{"0", "0", "", "", "", "", "", ""}
                                         << QStringList{"10", "10", "", "", "", "", "", ""} << "........";
    QTest::newRow("dutch: empty capital")
        << Button::Dutch << QStringList{"2|10|0|x", "|10|"} << "" << PressOutcome::InputErrorB
        << QStringList{"0", "", "", "", "", "", "", ""} << QStringList(8, "0") << "........";
    QTest::newRow("dutch: negative capital")
        << Button::Dutch << QStringList{"2|10|"} << "-10" << PressOutcome::InputErrorB
        << QStringList{"", "", "", "", "", "", "", ""} << QStringList(8, "0") << "........";
    QTest::newRow("tolvan keeps ticks and wanted returns on an error")
        << Button::Tolvan << QStringList{"2|10||x", "3|-1|"} << "100" << PressOutcome::InputErrorB
        << QStringList{"0", "0", "", "", "", "", "", ""} << QStringList{"10", "-1", "", "", "", "", "", ""}
        << "x.......";
}

void TestCalculations::entrySequence()
{
    QFETCH(Button, button);
    QFETCH(QStringList, rows);
    QFETCH(QString, capital);
    QFETCH(PressOutcome, outcome);
    QFETCH(QStringList, commissions);
    QFETCH(QStringList, wanted);
    QFETCH(QString, ticks);

    // The stale stakes, profits and required capital put in below let the test see whether a
    // press, even a failing one, clears them.
    CalculatorGrid grid = gridFrom(rows, capital);
    // What an earlier press left in every row.
    for (int i = 0; i < RowCount; ++i) {
        grid.stakeCells[i] = QStringLiteral("9");
        grid.profitCells[i] = QStringLiteral("12");
        grid.profitCellColours[i] = ProfitColour::Gain;
    }
    grid.requiredCapitalCell = QStringLiteral("77");
    QCOMPARE(press(button, grid).outcome, outcome);
    QCOMPARE(QStringList(grid.commissionCells.begin(), grid.commissionCells.end()), inLocale(commissions));
    QCOMPARE(QStringList(grid.wantedReturnCells.begin(), grid.wantedReturnCells.end()), inLocale(wanted));
    QString tickText;
    // Writes the tick boxes as one character per row, 'x' for ticked and '.' for not, to match the
    // ticks column.
    for (bool ticked : grid.fixedReturnBoxes)
        tickText += ticked ? u'x' : u'.';
    QCOMPARE(tickText, ticks);
    // Whatever the outcome, no stake or profit of the earlier press survives.
    for (int i = 0; i < RowCount; ++i) {
        // After Done the filled rows hold fresh results, so only unfilled rows must be empty;
        // after any other outcome every row must.
        if (outcome != PressOutcome::Done || !grid.isFilled(i)) {
            QCOMPARE(grid.stakeCells[i], QString());
            QCOMPARE(profitText(grid, i), QString());
        }
    }
    // Whatever the outcome, the stale required capital of 77 must be gone.
    QVERIFY(grid.requiredCapitalCell != QStringLiteral("77"));
}

void TestCalculations::refusedWithoutResult_data()
{
    // Effective odds of 0 or below cannot carry a stake: refused as input
    // errors, with nothing written.
    QTest::addColumn<Button>("button");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("capital");
    QTest::addColumn<PressOutcome>("outcome");

    QTest::newRow("alternative: odds 0") << Button::Alternative << QStringList{"2|10|0", "0|10|0"} << ""
                                         << PressOutcome::InputErrorA;
    QTest::newRow("alternative: commission 250")
        << Button::Alternative << QStringList{"2|10|250"} << "" << PressOutcome::InputErrorA;
    QTest::newRow("alternative: commission 200 at odds 2 gives effective odds 0")
        << Button::Alternative << QStringList{"2|10|200"} << "" << PressOutcome::InputErrorA;
    QTest::newRow("dutch: odds 0") << Button::Dutch << QStringList{"2||0", "0||0"} << "100"
                                   << PressOutcome::InputErrorB;
    QTest::newRow("tolvan: fixed row at odds 0")
        << Button::Tolvan << QStringList{"0|10|0|x", "2|10|0"} << "100" << PressOutcome::InputErrorB;
    QTest::newRow("tolvan: free row with commission 300")
        << Button::Tolvan << QStringList{"2|10|0|x", "2|10|300"} << "100" << PressOutcome::InputErrorB;
    // The fixed row alone needs more than the capital, but the refusal of the
    // free row's effective odds comes first.
    QTest::newRow("tolvan: unusable odds before the no-result message")
        << Button::Tolvan << QStringList{"2|10|0|x", "2|10|200"} << "4" << PressOutcome::InputErrorB;
}

void TestCalculations::refusedWithoutResult()
{
    QFETCH(Button, button);
    QFETCH(QStringList, rows);
    QFETCH(QString, capital);
    QFETCH(PressOutcome, outcome);

    CalculatorGrid grid = gridFrom(rows, capital);
    QCOMPARE(press(button, grid).outcome, outcome);
    for (int i = 0; i < RowCount; ++i) {
        QCOMPARE(grid.stakeCells[i], QString());
        QCOMPARE(profitText(grid, i), QString());
    }
    // Beyond the stake and profit cells, a refusal also leaves the required capital empty.
    QCOMPARE(grid.requiredCapitalCell, QString());
}

// The faulty cell is given as column and row; the capital has no row and is named with row 0.
void TestCalculations::refusalNamesTheCellToMend_data()
{
    QTest::addColumn<Button>("button");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("capital");
    QTest::addColumn<InputCell>("cell");

    const auto at = [](InputColumn column, int row) { return InputCell{column, row}; };
    const InputCell capital = at(InputColumn::Capital, 0);
    QTest::newRow("dutch: empty capital") << Button::Dutch << QStringList{"2||0"} << "" << capital;
    // The row's commission "x" is also faulty, but the capital is the cell named, so Dutch checks
    // the capital before the rows.
    QTest::newRow("dutch: capital with letters") << Button::Dutch << QStringList{"2|1|x"} << "10e" << capital;
    QTest::newRow("tolvan: negative capital") << Button::Tolvan << QStringList{"2|1|0"} << "-1" << capital;
    QTest::newRow("alternative: no filled row")
        << Button::Alternative << QStringList{"2||0", "|5|0"} << "" << at(InputColumn::Odds, 0);
    QTest::newRow("dutch: no odds at all") << Button::Dutch << QStringList{"||0"} << "100" << at(InputColumn::Odds, 0);
    QTest::newRow("alternative: odds with letters")
        << Button::Alternative << QStringList{"2|1|0", "2|1|0", "x|1|0"} << "" << at(InputColumn::Odds, 2);
    // A blank counts as a filled wanted return but is no number, so that cell is named.
    QTest::newRow("alternative: a blank wanted return")
        << Button::Alternative << QStringList{"2| |0"} << "" << at(InputColumn::WantedReturn, 0);
    QTest::newRow("alternative: the first fault, not the one that ends the visit")
        << Button::Alternative << QStringList{"2|1|0", "2|1|0", "2|1|0", "2|-5|0", "2|1|0", "x|1|0"} << ""
        << at(InputColumn::WantedReturn, 3);
    QTest::newRow("tolvan: commission with letters")
        << Button::Tolvan << QStringList{"2|1|0", "2|1|y|x"} << "100" << at(InputColumn::Commission, 1);
    QTest::newRow("alternative: odds 0") << Button::Alternative << QStringList{"2|1|0", "0|1|0"} << ""
                                         << at(InputColumn::Odds, 1);
    // Commission 100 takes all the winnings, so odds 0 count as 1 + (0 − 1) × 0 = 1 and pass; row
    // 1 at odds 0 and commission 0 has effective odds 0 and is named.
    QTest::newRow("alternative: odds 0 with commission 100 is no refusal, odds 0 alone is")
        << Button::Alternative << QStringList{"0|1|100", "0|1|0"} << "" << at(InputColumn::Odds, 1);
    QTest::newRow("alternative: commission 250")
        << Button::Alternative << QStringList{"2|1|0", "2|1|0", "2|1|250"} << "" << at(InputColumn::Commission, 2);
    // Odds 2 with commission 200 have effective odds 0; the commission is the cell named, not the
    // odds.
    QTest::newRow("tolvan: a free row's commission turns its odds")
        << Button::Tolvan << QStringList{"2|10|0|x", "2|10|200"} << "4" << at(InputColumn::Commission, 1);
    QTest::newRow("dutch: odds 0 in row 4")
        << Button::Dutch << QStringList{"2||0", "2||0", "2||0", "2||0", "0||0"} << "100" << at(InputColumn::Odds, 4);
    // Signed odds are American odds of at least 100; a fraction needs a denominator.
    QTest::newRow("dutch: odds -2") << Button::Dutch << QStringList{"2||0", "-2||0"} << "100"
                                    << at(InputColumn::Odds, 1);
    // +99 is below the American minimum of 100, so row 0's odds are named even though row 1 is
    // fine.
    QTest::newRow("dutch: odds +99") << Button::Dutch << QStringList{"+99||0", "2||0"} << "100"
                                     << at(InputColumn::Odds, 0);
    // A fraction with denominator 0 is refused like any text that is no number.
    QTest::newRow("alternative: odds 5/0")
        << Button::Alternative << QStringList{"2|1|0", "5/0|1|0"} << "" << at(InputColumn::Odds, 1);
}

void TestCalculations::refusalNamesTheCellToMend()
{
    QFETCH(Button, button);
    QFETCH(QStringList, rows);
    QFETCH(QString, capital);
    QFETCH(InputCell, cell);

    CalculatorGrid grid = gridFrom(rows, capital);
    const PressResult result = press(button, grid);
    QCOMPARE_NE(result.outcome, PressOutcome::Done);
    // Column and row are compared one by one, with the column as an integer.
    QCOMPARE(int(result.faultyCell.column), int(cell.column));
    QCOMPARE(result.faultyCell.row, cell.row);
}

// checkInput in Dutch mode, on its own: it passes any value that is not negative and refuses
// effective odds of 0 or below, as well as texts that are no number.
void TestCalculations::checkAcceptsWhatIsNotNegative_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("capital");
    QTest::addColumn<bool>("passes");

    QTest::newRow("odds 1 with commission 100") << QStringList{"1|10|100"} << "100" << true;
    // Odds 1,5 with commission 150 count as 1 + 0,5 × (1 − 1,5) = 0,75, still above 0, so the
    // check passes.
    QTest::newRow("commission 150 at odds 1,5") << QStringList{"1,5|10|150"} << "100" << true;
    QTest::newRow("capital 0") << QStringList{"2|10|0"} << "0" << true;
    QTest::newRow("odds 0: effective odds 0") << QStringList{"0|10|0"} << "100" << false;
    QTest::newRow("commission 250: effective odds below 0") << QStringList{"2|10|250"} << "100" << false;
    // A decimal comma may stand first or last: ",5" and "5," both read as numbers.
    QTest::newRow("leading and trailing separator") << QStringList{",5|5,|0"} << "100" << true;
    QTest::newRow("a blank counts as filled and is no number") << QStringList{"2| |0"} << "100" << false;
    QTest::newRow("a group separator is no number") << QStringList{"1.5|10|0"} << "100" << false;
    QTest::newRow("capital with letters") << QStringList{"2|10|0"} << "10e" << false;
}

void TestCalculations::checkAcceptsWhatIsNotNegative()
{
    QFETCH(QStringList, rows);
    QFETCH(QString, capital);
    QFETCH(bool, passes);

    CalculatorGrid grid = gridFrom(rows, capital);
    QCOMPARE(checkInput(grid, CheckMode::Dutch).passed, passes);
}

// Printed odds and their decimal forms: 5/2 is 1 + 5/2 = 3,5; +450 is 1 + 450/100 = 5,5; −200 is 1
// + 100/200 = 1,5; 1/4 is 1,25; −125 is 1 + 100/125 = 1,8.
void TestCalculations::printedOddsPressAsTheirDecimals_data()
{
    QTest::addColumn<Button>("button");
    QTest::addColumn<QStringList>("printed"); // rows with fractional or American odds
    QTest::addColumn<QStringList>("decimal"); // the same rows with their decimal odds
    QTest::addColumn<QString>("capital");

    QTest::newRow("dutch: 5/2 and +450") << Button::Dutch << QStringList{"5/2||0", "+450||0"}
                                         << QStringList{"3,5||0", "5,5||0"} << "100";
    QTest::newRow("dutch: 9/2, -200, 4 with commission") << Button::Dutch << QStringList{"9/2||5", "-200||5", "4||5"}
                                                         << QStringList{"5,5||5", "1,5||5", "4||5"} << "37,5";
    QTest::newRow("alternative: 1/4 and -125")
        << Button::Alternative << QStringList{"1/4|50|0", "-125|80|2"} << QStringList{"1,25|50|0", "1,8|80|2"} << "";
    QTest::newRow("tolvan: 5/2 fixed, +450 free")
        << Button::Tolvan << QStringList{"5/2|35|0|x", "+450|1|0"} << QStringList{"3,5|35|0|x", "5,5|1|0"} << "60";
}

// Fractional and American odds give to the cent what their decimal odds give,
// and the odds cells keep the texts as typed.
void TestCalculations::printedOddsPressAsTheirDecimals()
{
    QFETCH(Button, button);
    QFETCH(QStringList, printed);
    QFETCH(QStringList, decimal);
    QFETCH(QString, capital);

    CalculatorGrid fromPrinted = gridFrom(printed, capital);
    CalculatorGrid fromDecimal = gridFrom(decimal, capital);
    QCOMPARE(press(button, fromPrinted).outcome, PressOutcome::Done);
    QCOMPARE(press(button, fromDecimal).outcome, PressOutcome::Done);
    QCOMPARE(resultsOf(fromPrinted), resultsOf(fromDecimal));
    QCOMPARE(fromPrinted.requiredCapitalCell, fromDecimal.requiredCapitalCell);
    QCOMPARE(fromPrinted.capitalCell, fromDecimal.capitalCell);
    for (int i = 0; i < printed.size(); ++i)
        QCOMPARE(fromPrinted.oddsCells[i], inLocale(printed[i].section(u'|', 0, 0)));
    // A non-empty first stake shows that the two grids compared above hold results and are not
    // both empty.
    QVERIFY(!fromPrinted.stakeCells[0].isEmpty());
}

// After a Tolvan press, clearing empties every cell of the grid except the labels and the tick
// boxes, which are compared with a grid built empty.
void TestCalculations::clearKeepsLabelsAndTicks()
{
    CalculatorGrid grid = gridFrom({"2|10|5|x", "3|20|0"}, "100");
    grid.labelCells[0] = QStringLiteral("1-1");
    QCOMPARE(pressFixedReturns(grid).outcome, PressOutcome::Done);
    clearAll(grid);

    CalculatorGrid expected = gridFrom({"||", "||"}, "");
    expected.commissionCells.fill(QString());
    expected.labelCells[0] = QStringLiteral("1-1");
    expected.fixedReturnBoxes[0] = true;
    // The whole grid is compared at once, so any cell that clearAll leaves behind fails the test.
    QCOMPARE(grid, expected);
}

// Only the calculation core is tested here, without widgets, so no GUI application is built.
QTEST_GUILESS_MAIN(TestCalculations)
#include "tst_calculations.moc"
