// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis window's figures, as texts, for grids as the user sees them.

#include "calculator/core/Analysis.h"
#include "calculator/core/Calculations.h"
#include "tests/support/GridText.h"

#include <QTest>

using namespace quorvane;
using namespace quorvane::testing;

// Compares the analysis window's figures, as texts, for grids given as compact rows, either
// untouched or after a Dutch press with a chosen stake step.
class TestAnalysis : public QObject {
    Q_OBJECT

private slots:
    void figures_data();
    void figures();
};

void TestAnalysis::figures_data()
{
    // clang-format off
    QTest::addColumn<QString>("step");         // pressed with this step; empty: not pressed
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("capital");
    QTest::addColumn<QString>("book");
    QTest::addColumn<bool>("wins");
    QTest::addColumn<QStringList>("perRow");   // label|stake|return|profit|percent
    QTest::addColumn<QStringList>("totals");   // staked|capital|unspent|returns low-high|profits low-high

    // Three rows with odds and commission 0 but no wanted return, which the Dutch press fills in.
    // The book is 1/5 + 1/2 + 1/4,5 = 0,2 + 0,5 + 0,2222, shown as 92,22.
    const QStringList threeRows = {"5||0", "2||0", "4,5||0"};
    // With the stakes as typed, 21,68 + 54,21 + 24,09 = 99,98, which leaves 0,02 of the capital of
    // 100 unspent; with step 1 the stakes 22 + 54 + 24 use it all.
    QTest::newRow("dutch as typed: two cents unspent")
        << "typed" << threeRows << "100" << "92,22" << true
        << QStringList{"0-0|21,68|108,4|8,42|8,42", "0-0|54,21|108,42|8,44|8,44", "0-0|24,09|108,4|8,42|8,42"}
        << QStringList{"99,98", "100", "0,02", "108,4-108,42", "8,42-8,44"};
    QTest::newRow("dutch with step 1: the whole capital")
        << "1" << threeRows << "100" << "92,22" << true
        << QStringList{"0-0|22|110|10|10", "0-0|54|108|8|8", "0-0|24|108|8|8"}
        << QStringList{"100", "100", "0", "108-110", "8-10"};
    // Commission 5 cuts the winnings: odds 3 count as 2,9 and 3,5 as 3,375, so the book is 1/2,9 +
    // 1/3,375 = 64,11, and the stake 26,89 returns 26,89 × 2,9 = 77,981, shown as 77,98.
    QTest::newRow("commission 5: the real return of the stake")
        << "typed" << QStringList{"3||5", "3,5||5"} << "50" << "64,11" << true
        << QStringList{"0-0|26,89|77,98|27,99|55,99", "0-0|23,1|77,96|27,97|55,95"}
        << QStringList{"49,99", "50", "0,01", "77,96-77,98", "27,97-27,99"};
    // Without a press there are no stakes, so only the book (1/1,5 + 1/2 gives 116,66) and the
    // typed capital show; joining two empty bounds with '-' gives "-".
    QTest::newRow("before a press: the book alone")
        << "" << QStringList{"1,5|10|", "2|10|"} << "100" << "116,66" << false
        << QStringList{"0-0||||", "0-0||||"}
        << QStringList{"", "100", "", "-", "-"};
    QTest::newRow("odds that are no number: no book")
        << "" << QStringList{"1,5|10|", "x|10|"} << "" << "" << false
        << QStringList{"0-0||||", "0-0||||"}
        << QStringList{"", "", "", "-", "-"};
    // clang-format on
}

void TestAnalysis::figures()
{
    QFETCH(QString, step);
    QFETCH(QStringList, rows);
    QFETCH(QString, capital);
    QFETCH(QString, book);
    QFETCH(bool, wins);
    QFETCH(QStringList, perRow);
    QFETCH(QStringList, totals);

    CalculatorGrid grid = gridFrom(rows, capital);
    // An empty step means no press. Each other step in the table must be one that
    // StakeStep::fromSetting accepts, because its result is dereferenced.
    if (!step.isEmpty())
        QCOMPARE(pressDutch(grid, *StakeStep::fromSetting(step)).outcome, PressOutcome::Done);
    const AnalysisFigures figures = analyse(grid);
    QCOMPARE(figures.bookPercent, inLocale(book));
    QCOMPARE(figures.everyOutcomeWins, wins);
    QStringList shownRows;
    // Each row is joined with '|' in the perRow column's order, label|stake|return|profit|percent,
    // so one QCOMPARE checks every row at once.
    for (const AnalysisRow &row : figures.rows)
        shownRows << QStringList{row.label, row.stake, row.realReturn, row.profit, row.profitPercent}.join(u'|');
    QCOMPARE(shownRows, inLocale(perRow));
    // The lowest and highest values are joined with '-', so the table writes low-high ranges, and
    // "-" when both are empty.
    const QStringList shownTotals{figures.staked, figures.capital, figures.unspent,
                                  figures.lowestReturn + u'-' + figures.highestReturn,
                                  figures.lowestProfit + u'-' + figures.highestProfit};
    QCOMPARE(shownTotals, inLocale(totals));
}

// No widgets are needed, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestAnalysis)
#include "tst_analysis.moc"
