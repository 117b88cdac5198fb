// SPDX-License-Identifier: GPL-3.0-or-later
// The grid copied as a table and pasted blocks spread over the input cells.

#include "calculator/ProgramLanguage.h"
#include "calculator/core/Calculations.h"
#include "calculator/core/GridTable.h"
#include "calculator/core/PastedNumber.h"
#include "tests/support/GridText.h"
#include "ui/CoreWords.h"
#include "ui/UiTexts.h"

#include <QTest>

using namespace quorvane;
using namespace quorvane::testing;

// Registers InputCell so the pasteSpreads data rows can hold a target cell.
Q_DECLARE_METATYPE(quorvane::InputCell)

namespace {

// "Odds 2", "Return 0", "Commission 7", "Capital" for a piece's cell.
QString cellName(InputCell cell)
{
    // The Capital case breaks out to the final return, so the capital is named without a row,
    // while every other column adds cell.row, as in "Odds 2".
    switch (cell.column) {
    case InputColumn::Capital:
        break;
    case InputColumn::Odds:
        return QStringLiteral("Odds %1").arg(cell.row);
    case InputColumn::WantedReturn:
        return QStringLiteral("Return %1").arg(cell.row);
    case InputColumn::Commission:
        return QStringLiteral("Commission %1").arg(cell.row);
    case InputColumn::Label:
        return QStringLiteral("Label %1").arg(cell.row);
    }
    return QStringLiteral("Capital");
}

// The copied table's heading, from the label to the tick.
const QByteArray Heading = "Σημείο\tΑπόδοση\tΖητούμενη Επιστροφή\tΠρομήθεια\tΠοσον Στοιχηματος\tΚερδος Ζημια "
                           "(%)\tΕπιστροφή\tΣταθερή επιστροφή\n";

// One of the main window's presses by its button's name, or none.
void press(const QString &button, CalculatorGrid &grid, const StakeStep &step)
{
    // An empty or unknown button name presses nothing, which is how the "not pressed" row runs. A
    // press that does not report Done fails the test through QCOMPARE, which returns only from
    // this helper.
    if (button == QLatin1String("Alternative"))
        QCOMPARE(pressAlternative(grid, step).outcome, PressOutcome::Done);
    else if (button == QLatin1String("Dutch"))
        QCOMPARE(pressDutch(grid, step).outcome, PressOutcome::Done);
    else if (button == QLatin1String("Tolvan"))
        QCOMPARE(pressFixedReturns(grid, step).outcome, PressOutcome::Done);
}

StakeStep stepOf(const QString &setting)
{
    // An empty setting means stakes as typed and gives a default StakeStep; any other setting is
    // taken to parse, as the dereference needs.
    return setting.isEmpty() ? StakeStep{} : *StakeStep::fromSetting(setting);
}

// What the main window does with a paste's plan.
void applyPaste(const PastePlan &plan, CalculatorGrid &grid)
{
    // Each piece's row indexes the column's cell array without a check, so the plan must stay
    // within the grid's rows, and the capital piece ignores its row. Ticks are applied after all
    // texts, and only cells named by a piece change.
    for (const PastePiece &piece : plan.pieces) {
        const int i = piece.cell.row;
        switch (piece.cell.column) {
        case InputColumn::Capital:
            grid.capitalCell = piece.text;
            break;
        case InputColumn::Odds:
            grid.oddsCells[i] = piece.text;
            break;
        case InputColumn::WantedReturn:
            grid.wantedReturnCells[i] = piece.text;
            break;
        case InputColumn::Commission:
            grid.commissionCells[i] = piece.text;
            break;
        case InputColumn::Label:
            grid.labelCells[i] = piece.text;
            break;
        }
    }
    for (const PasteTick &tick : plan.ticks)
        grid.fixedReturnBoxes[tick.row] = tick.ticked;
}

} // namespace

// Every slot reads and writes texts under the Greek texts installed once in initTestCase, and the
// expected tables and notes are written in that language.
class TestGridTable : public QObject {
    Q_OBJECT

private slots:
    // The program's own Greek, with the forms of its counted texts, in any locale.
    void initTestCase() { m_texts = installTexts(QLocale::Greek); }

    // Rows 1 and 3 yield no table lines, and rows 0 and 2 appear with the labels, stakes and
    // profits set by hand. Row 2's return 24,96 is 1,56 × 16 with no commission, the required
    // capital 6,52 is 4,96 + 1,56, and a row's last field is its tick as 0 or 1. The capital line
    // stays empty because the grid was built with an empty capital.
    void copiedTableHoldsTheFilledRows()
    {
        CalculatorGrid grid = gridFrom({"11,5|54,5|5", "", "16|25|", "3|"}, "");
        grid.labelCells[0] = QStringLiteral("3-1");
        grid.labelCells[2] = QStringLiteral("Χ");
        grid.stakeCells[0] = inLocale(QStringLiteral("4,96"));
        grid.profitCells[0] = inLocale(QStringLiteral("-5,59"));
        grid.stakeCells[2] = inLocale(QStringLiteral("1,56"));
        grid.profitCells[2] = inLocale(QStringLiteral("570,24"));
        grid.requiredCapitalCell = inLocale(QStringLiteral("6,52"));
        grid.fixedReturnBoxes[2] = true;
        grid.fixedReturnBoxes[3] = true; // not filled: not copied
        const QByteArray rows = "3-1\t11,5\t54,5\t5\t4,96\t-5,59\t54,43\t0\n"
                                "Χ\t16\t25\t\t1,56\t570,24\t24,96\t1\n"
                                "Απαιτούμενο Κεφάλαιο\t6,52\n"
                                "Ποσοστό βιβλίου\t15,36\n";
        const QByteArray capital = "Κεφάλαιο\t\nΑδιάθετο κεφάλαιο\t\n";
        // Both sides go through inLocale, so the expected comma turns into whatever mark the
        // running locale uses, as the grid's own cells do.
        QCOMPARE(gridAsTable(grid, tableHeadings()).toUtf8(),
                 inLocale(QString::fromUtf8(Heading + rows + capital)).toUtf8());
        // A chosen step follows, as the user reads it.
        QCOMPARE(gridAsTable(grid, tableHeadings(), *StakeStep::fromSetting(QStringLiteral("0.5"))).toUtf8(),
                 inLocale(QString::fromUtf8(Heading + rows + "Βήμα ποσού\t0,50\n" + capital)).toUtf8());
    }

    // A default grid has no filled rows, so its table is the heading and four closing lines, five
    // line ends in all. Its required capital, book percentage and spare capital are empty, and its
    // capital shows 100.
    void copiedTableOfAnEmptyGrid()
    {
        CalculatorGrid grid;
        QCOMPARE(gridAsTable(grid, tableHeadings()).count(u'\n'), 5);
        QVERIFY(gridAsTable(grid, tableHeadings())
                    .endsWith(QStringLiteral(
                        "Απαιτούμενο Κεφάλαιο\t\nΠοσοστό βιβλίου\t\nΚεφάλαιο\t100\nΑδιάθετο κεφάλαιο\t\n")));
    }

    // After a press: the return each stake really pays, the ticks, the
    // capital and what the stakes leave of it.
    void copiedTableAfterAPress_data()
    {
        // Each row gives a button name for press, a step setting, rows in gridFrom's form, the
        // capital and the expected table without the heading.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("step"); // as the settings keep it; empty: as typed
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("capital");
        QTest::addColumn<QByteArray>("table"); // without the heading
        // clang-format off
        QTest::newRow("Dutch as typed: two cents unspent")
            << "Dutch" << "" << QStringList{"5||0", "2||0", "4,5||0"} << "100"
            << QByteArray("0-0\t5\t108,4\t0\t21,68\t8,42\t108,4\t0\n"
                          "0-0\t2\t108,42\t0\t54,21\t8,44\t108,42\t0\n"
                          "0-0\t4,5\t108,4\t0\t24,09\t8,42\t108,4\t0\n"
                          "Απαιτούμενο Κεφάλαιο\t99,98\nΠοσοστό βιβλίου\t92,22\n"
                          "Κεφάλαιο\t100\nΑδιάθετο κεφάλαιο\t0,02\n");
        // clang-format on
    }

    // Traced for the Dutch row: the stakes 21,68 + 54,21 + 24,09 = 99,98 leave 0,02 of the capital
    // of 100. The returns are 21,68 × 5 = 108,40, 54,21 × 2 = 108,42 and 24,09 × 4,5 = 108,405,
    // shown as 108,4. The profit 108,42 − 99,98 = 8,44 is 8,44 % of the stakes, and the book
    // percentage 92,22 is 100 × (1/5 + 1/2 + 1/4,5).
    void copiedTableAfterAPress()
    {
        QFETCH(QString, button);
        QFETCH(QString, step);
        QFETCH(QStringList, rows);
        QFETCH(QString, capital);
        QFETCH(QByteArray, table);
        CalculatorGrid grid = gridFrom(rows, capital);
        // The same step goes to the press and to the table, so the step line appears in the table
        // only when a step was chosen.
        press(button, grid, stepOf(step));
        QCOMPARE(gridAsTable(grid, tableHeadings(), stepOf(step)).toUtf8(),
                 inLocale(QString::fromUtf8(Heading + table)).toUtf8());
    }

    // Copied, pasted into the label cell of a grid with another capital and
    // other ticks, and pressed again: the same table, as the labels, inputs,
    // ticks and capital came back.
    void copiedTableRoundTrip_data()
    {
        // Rows are in gridFrom's form and the capital is as typed, and an empty button means no
        // press at all.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("capital");
        // clang-format off
        QTest::newRow("Dutch as typed") << "Dutch" << "" << QStringList{"5||0", "2||0", "4,5||0"} << "100";
        QTest::newRow("Dutch in steps of 0,50, commissions")
            << "Dutch" << "0.5" << QStringList{"3||5", "3,5||2,5", "9||"} << "250,5";
        QTest::newRow("Tolvan with ticked rows")
            << "Tolvan" << "" << QStringList{"2|50||x", "3|0|", "4|0|0", "7|10|0|x"} << "100";
        QTest::newRow("Tolvan in steps of 1") << "Tolvan" << "1" << QStringList{"2,5|20||x", "3|0|", "4|0|0"} << "75";
        QTest::newRow("Alternative, which unticks") << "Alternative" << "" << QStringList{"11,5|25||x", "16|25|"} << "";
        QTest::newRow("not pressed") << "" << "" << QStringList{"1,5|10||x", "2|10|"} << "12,5";
        // clang-format on
    }

    void copiedTableRoundTrip()
    {
        QFETCH(QString, button);
        QFETCH(QString, step);
        QFETCH(QStringList, rows);
        QFETCH(QString, capital);
        // The labels Σ1, Σ2 and so on fill the label column, so the copied lines start with a text
        // label that the paste must put back in the label cells.
        CalculatorGrid copied = gridFrom(rows, capital);
        for (int i = 0; i < int(rows.size()); ++i)
            copied.labelCells[i] = QStringLiteral("Σ%1").arg(i + 1);
        press(button, copied, stepOf(step));
        const QString table = gridAsTable(copied, tableHeadings(), stepOf(step));

        // The target grid starts with capital 1 and every tick set, so the checks below prove that
        // the paste wrote both back and did not just find them there.
        CalculatorGrid pasted = gridFrom({}, QStringLiteral("1"));
        pasted.fixedReturnBoxes.fill(true);
        // Pasting the whole table, heading and closing lines included, at the first label cell
        // must leave no line and no field out.
        const PastePlan plan = spreadPaste({InputColumn::Label, 0}, table, tableHeadings());
        QCOMPARE(plan.linesLeftOut, 0);
        QCOMPARE(plan.fieldsLeftOut, 0);
        applyPaste(plan, pasted);
        // Only the capital and the ticks are checked here; odds, returns and commissions are
        // checked through the second press, whose table must match the first one text for text.
        QCOMPARE(pasted.capitalCell, copied.capitalCell);
        for (int i = 0; i < int(rows.size()); ++i)
            QCOMPARE(pasted.fixedReturnBoxes[i], copied.fixedReturnBoxes[i]);
        press(button, pasted, stepOf(step));
        QCOMPARE(gridAsTable(pasted, tableHeadings(), stepOf(step)), table);
    }

    // Texts are written with the decimal comma; under English settings the
    // comma and the dot swap (inLocale), so "2.10" is the other mark there.
    void pasteSpreads_data()
    {
        // Each expected piece reads "cell=text" with cellName's names, and ticks follow all pieces
        // as "Tick row=0 or 1", in the order pasteSpreads lists them.
        QTest::addColumn<InputCell>("target");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("pieces"); // "cell=text"
        QTest::addColumn<int>("linesLeftOut");
        QTest::addColumn<int>("fieldsLeftOut");

        const InputCell odds2{InputColumn::Odds, 2};
        const InputCell label0{InputColumn::Label, 0};
        // clang-format off
        QTest::newRow("a column of three odds") << odds2 << "2,1\n3,4\n3,6\n"
            << QStringList{"Odds 2=2,1", "Odds 3=3,4", "Odds 4=3,6"} << 0 << 0;
        // A lone CR ends a line just as CR LF does, and a trailing line end, as in the row before,
        // adds no empty last line.
        QTest::newRow("CR LF and a lone CR") << odds2 << "2\r\n3\r4"
            << QStringList{"Odds 2=2", "Odds 3=3", "Odds 4=4"} << 0 << 0;
        // Fields fill the cells to the right of the target and each line goes one row down: odds,
        // then wanted return, then commission.
        QTest::newRow("a block of 2 x 3 fields") << odds2 << "2,1\t10\t5\n3,4\t20\t0\n"
            << QStringList{"Odds 2=2,1", "Return 2=10", "Commission 2=5", "Odds 3=3,4", "Return 3=20",
                           "Commission 3=0"} << 0 << 0;
        // From the wanted-return cell only two columns are left, so 99 and 98 count as two fields
        // left out while the second line goes on below.
        QTest::newRow("fields beyond the commission are left out")
            << InputCell{InputColumn::WantedReturn, 0} << "10\t5\t99\t98\n20"
            << QStringList{"Return 0=10", "Commission 0=5", "Return 1=20"} << 0 << 2;
        // Rows 6 and 7 are the grid's last, so only two of the four lines fit and two are counted
        // as left out.
        QTest::newRow("lines beyond the last row are left out")
            << InputCell{InputColumn::Commission, 6} << "1\n2\n3\n4\n" << QStringList{"Commission 6=1", "Commission 7=2"}
            << 2 << 0;
        // An empty field between tabs is still a piece, so it empties its cell and does not leave
        // the cell as it was.
        QTest::newRow("an empty field empties its cell")
            << odds2 << "2\t\t5" << QStringList{"Odds 2=2", "Return 2=", "Commission 2=5"} << 0 << 0;
        // Only the capital's first line is used, and the dropped line is not counted as left out.
        QTest::newRow("the capital keeps the first line")
            << InputCell{InputColumn::Capital, 0} << "100\n200" << QStringList{"Capital=100"} << 0 << 0;
        QTest::newRow("one line, one field") << odds2 << "2,5" << QStringList{"Odds 2=2,5"} << 0 << 0;

        // The other decimal mark in the number cells, never in a label.
        QTest::newRow("the other mark in every number column")
            << InputCell{InputColumn::Odds, 0} << "2.10\t12.75\t1.5\n.5\t-3.25\t0.500"
            << QStringList{"Odds 0=2,10", "Return 0=12,75", "Commission 0=1,5", "Odds 1=,5", "Return 1=-3,25",
                           "Commission 1=0,500"} << 0 << 0;
        // The capital gets the same change, and its second line is dropped.
        QTest::newRow("the other mark into the capital") << InputCell{InputColumn::Capital, 0} << "250.5\n1"
            << QStringList{"Capital=250,5"} << 0 << 0;
        // A field with both marks, two marks or a blank inside is no plain number, so it stays
        // unchanged even in a number cell.
        QTest::newRow("grouped or doubled marks stay as they are")
            << InputCell{InputColumn::WantedReturn, 2} << "1.000,5\t2.1.0\n2 .10\t2.x"
            << QStringList{"Return 2=1.000,5", "Commission 2=2.1.0", "Return 3=2 .10", "Commission 3=2.x"} << 0 << 0;
        // Blanks and one currency sign at either end are stripped from number fields before the
        // mark changes.
        QTest::newRow("blanks and currency signs go from numbers")
            << InputCell{InputColumn::Odds, 0} << "3.40 \t€2.10\n 3.40\t2.10€\n$2.10"
            << QStringList{"Odds 0=3,40", "Return 0=2,10", "Odds 1=3,40", "Return 1=2,10", "Odds 2=2,10"} << 0 << 0;
        // The label cell takes its field exactly as pasted, and only the odds after it change.
        QTest::newRow("a label keeps its blanks and currency sign") << label0 << "€2.10 \t3.40 "
            << QStringList{"Label 0=€2.10 ", "Odds 0=3,40"} << 0 << 0;
        // "1.000" may be a thousand and keeps its dot, and a mark with no digit is left alone.
        QTest::newRow("a thousand or not stays as it is") << InputCell{InputColumn::Commission, 0} << "1.000\n.\n-."
            << QStringList{"Commission 0=1.000", "Commission 1=.", "Commission 2=-."} << 0 << 0;
        // When the first field pasted into an odds cell cannot be read as odds, the line starts at
        // the label instead, which moves every field one column left.
        QTest::newRow("odds that are no number start at the label") << odds2 << "1.000,5\t2.10"
            << QStringList{"Label 2=1.000,5", "Odds 2=2,10"} << 0 << 0;
        // The same "2.10" stays as it is in the label and becomes "2,10" in the odds.
        QTest::newRow("a label keeps its mark") << label0 << "2.10\t2.10\n"
            << QStringList{"Label 0=2.10", "Odds 0=2,10"} << 0 << 0;

        // From a label: label, odds, wanted return, commission, stake, profit.
        QTest::newRow("the copied table into a label cell")
            << InputCell{InputColumn::Label, 5}
            << "Σημείο\tΑπόδοση\tΖητούμενη Επιστροφή\tΠρομήθεια\tΠοσον Στοιχηματος\tΚερδος Ζημια (%)\n"
               "3-1\t11,5\t54,5\t5\t4,96\t-5,59\n"
               "Χ\t16\t25\t\t1,56\t570,24\n"
               "Απαιτούμενο Κεφάλαιο\t6,52\n"
               "Ποσοστό\t101,5\n"
            << QStringList{"Label 5=3-1", "Odds 5=11,5", "Return 5=54,5", "Commission 5=5",
                           "Label 6=Χ", "Odds 6=16", "Return 6=25", "Commission 6="} << 0 << 0;
        // When the heading is present, the heading line and the closing lines are skipped, and the
        // stake and profit fields are passed over without being counted. Three rows from label 6
        // leave one line out, and the required-capital line is not counted.
        QTest::newRow("the copied table with more rows than fit")
            << InputCell{InputColumn::Label, 6}
            << "Σημείο\tΑπόδοση\tΖητούμενη Επιστροφή\tΠρομήθεια\tΠοσον Στοιχηματος\tΚερδος Ζημια (%)\n"
               "1\t2\t3\t4\t5\t6\n1\t2\t3\t4\t5\t6\n1\t2\t3\t4\t5\t6\nΑπαιτούμενο Κεφάλαιο\t6,52\n"
            << QStringList{"Label 6=1", "Odds 6=2", "Return 6=3", "Commission 6=4",
                           "Label 7=1", "Odds 7=2", "Return 7=3", "Commission 7=4"} << 1 << 0;
        // A table under its heading still starts at the label even when pasted into an odds cell,
        // and "7.5" changes its mark like any odds field.
        QTest::newRow("the copied table into an odds cell")
            << InputCell{InputColumn::Odds, 0}
            << "Σημείο\tΑπόδοση\tΖητούμενη Επιστροφή\tΠρομήθεια\tΠοσον Στοιχηματος\tΚερδος Ζημια (%)\n"
               "1-0\t7.5\t10\t0\t\t\nΑπαιτούμενο Κεφάλαιο\t\n"
            << QStringList{"Label 0=1-0", "Odds 0=7,5", "Return 0=10", "Commission 0=0"} << 0 << 0;
        // With no heading, a first field that is not odds moves the line to the label. The fifth
        // and sixth fields, where stake and profit stand, are skipped silently, and only the
        // seventh counts as left out.
        QTest::newRow("rows with labels into an odds cell")
            << InputCell{InputColumn::Odds, 3} << "1-0\t7,5\t10\t0\t1\t2\t3\nΧ\t3,2"
            << QStringList{"Label 3=1-0", "Odds 3=7,5", "Return 3=10", "Commission 3=0", "Label 4=Χ", "Odds 4=3,2"}
            << 0 << 1;
        // Fractional and American odds count as odds, so the line stays at the odds cell, and only
        // their outer blanks go.
        QTest::newRow("fractional and American odds stay odds, without blanks")
            << odds2 << " 5/2 \t10\n+450 \n1/3" << QStringList{"Odds 2=5/2", "Return 2=10", "Odds 3=+450", "Odds 4=1/3"}
            << 0 << 0;
        // "7.5" reads as odds once its mark changes, so the line does not move to the label.
        QTest::newRow("odds with the other mark stay odds")
            << InputCell{InputColumn::Odds, 3} << "7.5\t10\n2" << QStringList{"Odds 3=7,5", "Return 3=10", "Odds 4=2"}
            << 0 << 0;
        // The table with the real returns and the ticks: the ticks and the
        // capital come back, the rest of the closing lines are skipped.
        const QString heading = QString::fromUtf8(Heading).chopped(1);
        // Under this heading each row's eighth field becomes a tick for the row it lands on. The
        // capital "250.5" comes back as 250,5, while the step, book percentage and spare capital
        // lines are skipped.
        QTest::newRow("the table with ticks into a label cell")
            << InputCell{InputColumn::Label, 5}
            << heading + "\n3-1\t11,5\t54,5\t5\t4,96\t-5,59\t54,43\t1\n"
               "Χ\t16\t25\t\t1,56\t570,24\t24,96\t0\n"
               "Απαιτούμενο Κεφάλαιο\t6,52\nΠοσοστό βιβλίου\t15,36\nΒήμα ποσού\t0,01\n"
               "Κεφάλαιο\t250.5\nΑδιάθετο κεφάλαιο\t243,98\n"
            << QStringList{"Label 5=3-1", "Odds 5=11,5", "Return 5=54,5", "Commission 5=5",
                           "Label 6=Χ", "Odds 6=16", "Return 6=25", "Commission 6=",
                           "Capital=250,5", "Tick 5=1", "Tick 6=0"} << 0 << 0;
        // Rows begin at the label even from odds 7. The second row does not fit, so its tick goes
        // with it, and an empty capital field still gives an empty Capital piece.
        QTest::newRow("the table with ticks, more rows than fit")
            << InputCell{InputColumn::Odds, 7}
            << heading + "\n1\t2\t3\t4\t5\t6\t7\t1\n1\t2\t3\t4\t5\t6\t7\t1\n"
               "Απαιτούμενο Κεφάλαιο\t6,52\nΚεφάλαιο\t\n"
            << QStringList{"Label 7=1", "Odds 7=2", "Return 7=3", "Commission 7=4", "Capital=", "Tick 7=1"} << 1 << 0;
        // With no capital line the plan holds no capital piece, so applying it leaves the grid's
        // capital as it was.
        QTest::newRow("the table with ticks, no capital line")
            << InputCell{InputColumn::Label, 0}
            << heading + "\n1\t2\t3\t4\t5\t6\t7\t0\n"
            << QStringList{"Label 0=1", "Odds 0=2", "Return 0=3", "Commission 0=4", "Tick 0=0"} << 0 << 0;
        // Without the heading no tick is read: the seventh and eighth fields count as two fields
        // left out, and "Κεφάλαιο" becomes an ordinary row with 9 as its odds.
        QTest::newRow("rows with ticks without the heading")
            << InputCell{InputColumn::Label, 0} << "1\t2\t3\t4\t5\t6\t7\t1\nΚεφάλαιο\t9"
            << QStringList{"Label 0=1", "Odds 0=2", "Return 0=3", "Commission 0=4", "Label 1=Κεφάλαιο", "Odds 1=9"}
            << 0 << 2;
        // Labels fill rows 6 and 7, so the third line is left out.
        QTest::newRow("a column of labels") << InputCell{InputColumn::Label, 6} << "0-0\n1-0\n2-0"
            << QStringList{"Label 6=0-0", "Label 7=1-0"} << 1 << 0;
        // clang-format on
    }

    void pasteSpreads()
    {
        QFETCH(InputCell, target);
        QFETCH(QString, text);
        QFETCH(QStringList, pieces);
        QFETCH(int, linesLeftOut);
        QFETCH(int, fieldsLeftOut);
        // The text goes through inLocale, and so do the expected pieces below, so the same rows
        // check either decimal mark.
        const PastePlan plan = spreadPaste(target, inLocale(text), tableHeadings());
        QStringList spread;
        for (const PastePiece &piece : plan.pieces)
            spread << cellName(piece.cell) + u'=' + piece.text;
        // Ticks are listed after every piece, which sets their place in the expected lists.
        for (const PasteTick &tick : plan.ticks)
            spread << QStringLiteral("Tick %1=%2").arg(tick.row).arg(int(tick.ticked));
        QCOMPARE(spread, inLocale(pieces));
        QCOMPARE(plan.linesLeftOut, linesLeftOut);
        QCOMPARE(plan.fieldsLeftOut, fieldsLeftOut);
    }

    // The expected notes are Greek because initTestCase installed the program's Greek texts, and
    // the singular and plural of line and field come from its counted forms.
    void pasteNote_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("fields");
        QTest::addColumn<QString>("note");
        // Nothing left out gives an empty note; otherwise lines come before fields, and a zero
        // count is not mentioned.
        QTest::newRow("nothing left out") << 0 << 0 << "";
        QTest::newRow("one line") << 1 << 0 << "Δεν χώρεσαν και έμειναν έξω: 1 γραμμή";
        QTest::newRow("lines and fields") << 3 << 2 << "Δεν χώρεσαν και έμειναν έξω: 3 γραμμές, 2 πεδία";
        QTest::newRow("one field") << 0 << 1 << "Δεν χώρεσαν και έμειναν έξω: 1 πεδίο";
    }

    void pasteNote()
    {
        QFETCH(int, lines);
        QFETCH(int, fields);
        QFETCH(QString, note);
        // The plan is built by hand, and only its two counts reach the note.
        PastePlan plan;
        plan.linesLeftOut = lines;
        plan.fieldsLeftOut = fields;
        QCOMPARE(PasteLeftOutNote(plan.linesLeftOut, plan.fieldsLeftOut), note);
    }

    // The rule alone, for either separator.
    void otherDecimalMark_data()
    {
        // A field that, without its outer blanks and a single currency sign, is a number with one
        // mark and an optional sign comes back without them, with the other mark swapped for the
        // separator. When three digits follow a whole part other than 0, the field may be a
        // thousand and stays whole, blanks and sign included, and a separator other than comma or
        // dot changes nothing.
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("pasted");
        // clang-format off
        QTest::newRow("2.10 under a comma") << "," << "2.10" << "2,10";
        QTest::newRow("2,10 under a dot") << "." << "2,10" << "2.10";
        QTest::newRow("1.5") << "," << "1.5" << "1,5";
        QTest::newRow("12.75") << "," << "12.75" << "12,75";
        QTest::newRow("signs") << "," << "-0.25" << "-0,25";
        QTest::newRow("plus") << "." << "+3,5" << "+3.5";
        QTest::newRow("no whole part") << "," << ".5" << ",5";
        QTest::newRow("no fraction") << "," << "7." << "7,";
        QTest::newRow("three decimals behind 0") << "," << "0.125" << "0,125";
        QTest::newRow("the user's own mark") << "," << "2,10" << "2,10";
        QTest::newRow("a whole number") << "," << "210" << "210";
        QTest::newRow("may be a thousand") << "," << "1.000" << "1.000";
        QTest::newRow("may be a thousand, English") << "." << "12,750" << "12,750";
        QTest::newRow("grouped with a decimal") << "," << "1.000,5" << "1.000,5";
        QTest::newRow("two marks") << "," << "2.1.0" << "2.1.0";
        QTest::newRow("a mark alone") << "," << "." << ".";
        QTest::newRow("a sign and a mark") << "," << "-." << "-.";
        QTest::newRow("a blank before") << "," << " 3.40" << "3,40";
        QTest::newRow("a blank after") << "," << "3.40 " << "3,40";
        QTest::newRow("euro before") << "," << "€2.10" << "2,10";
        QTest::newRow("euro after") << "," << "2.10€" << "2,10";
        QTest::newRow("dollar before") << "," << "$2.10" << "2,10";
        QTest::newRow("pound and blanks") << "," << " £ 2.10 " << "2,10";
        QTest::newRow("euro, English") << "." << "2,10 €" << "2.10";
        QTest::newRow("blanks, own mark") << "," << "\t2,10 " << "2,10";
        QTest::newRow("euro, own mark") << "," << "€2,10" << "2,10";
        QTest::newRow("a sign and euro") << "," << "-2.10€" << "-2,10";
        QTest::newRow("blanks inside") << "," << "2 .10" << "2 .10";
        QTest::newRow("two currency signs") << "," << "€2.10€" << "€2.10€";
        QTest::newRow("a currency sign alone") << "," << "€" << "€";
        QTest::newRow("may be a thousand, with euro") << "," << "1.000 €" << "1.000 €";
        QTest::newRow("a word and blanks") << "," << " abc " << " abc ";
        QTest::newRow("letters") << "," << "2.1a" << "2.1a";
        QTest::newRow("exponent") << "," << "2.1e3" << "2.1e3";
        QTest::newRow("empty") << "," << "" << "";
        QTest::newRow("another separator altogether") << "٫" << "2.10" << "2.10";
        // clang-format on
    }

    void otherDecimalMark()
    {
        QFETCH(QString, separator);
        QFETCH(QString, field);
        QFETCH(QString, pasted);
        // The separator is passed in directly, so the rule is checked apart from the running
        // locale.
        QCOMPARE(withDecimalSeparator(field, separator), pasted);
    }

private:
    // Owns the translators returned by installTexts, which keeps the Greek texts in place for as
    // long as the test object lives.
    std::vector<std::unique_ptr<QTranslator>> m_texts;
};

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication, so no GUI is needed.
QTEST_GUILESS_MAIN(TestGridTable)
#include "tst_gridtable.moc"
