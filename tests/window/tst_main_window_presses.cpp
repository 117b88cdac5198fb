// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window's buttons do to its cells, which message they show
// and when, and the saved grid at close and start.

#include "calculator/GridCell.h"
#include "calculator/core/NumberText.h"
#include "calculator/core/SavedGrid.h"
#include "tests/support/GridText.h"
#include "tests/window/WindowFixture.h"
#include "ui/UiTexts.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <optional>

using namespace quorvane;
using quorvane::testing::inLocale;

namespace {

// Drives the main window through its buttons, keys, clipboard, arrows and close, and checks the
// cells, profit colours, message boxes and saved grid that result. Each test gets a fresh
// WindowUnderTest from init, whose scripted boxes record every request together with the grid
// behind it and answer from expectations queued with expect. cleanup fails a test that met an
// unexpected box or left an expectation unanswered. cellsOf reads the widgets directly, so a test
// can compare them with the grid the form keeps. answerRealBox lets the next box be a real
// QMessageBox, and the test must call scriptMessageBoxesAgain afterwards.
const QColor Green(0, 255, 0);
const QColor Red(255, 0, 0);
const QColor White(255, 255, 255);

// Profit cells signal gain or loss through their Base palette colour, so tests read it here rather
// than from the text.
QColor baseOf(const QWidget *w)
{
    return w->palette().color(QPalette::Base);
}
QColor textOf(const QWidget *w)
{
    return w->palette().color(QPalette::Text);
}

// What the cells show, read from the widgets themselves.
CalculatorGrid cellsOf(const MainWindow &form)
{
    CalculatorGrid cells;
    for (int i = 0; i < RowCount; ++i) {
        cells.labelCells[i] = form.labelCells[i]->text();
        cells.oddsCells[i] = form.oddsCells[i]->text();
        cells.wantedReturnCells[i] = form.wantedReturnCells[i]->text();
        cells.fixedReturnBoxes[i] = form.fixedReturnBoxes[i]->isChecked();
        cells.commissionCells[i] = form.commissionCells[i]->text();
        cells.stakeCells[i] = form.stakeCells[i]->text();
        cells.profitCells[i] = form.profitCells[i]->text();
        // Any base other than exactly Green or Red maps to Cleared, so the White of an untouched
        // cell and any other colour compare equal in the grid.
        const QColor base = baseOf(form.profitCells[i]);
        cells.profitCellColours[i] = base == Green ? ProfitColour::Gain
            : base == Red                          ? ProfitColour::Loss
                                                   : ProfitColour::Cleared;
    }
    cells.capitalCell = form.capitalCell->text();
    cells.requiredCapitalCell = form.requiredCapitalCell->text();
    return cells;
}

} // namespace

class TestMainWindowPresses : public QObject {
    Q_OBJECT

private slots:
    // Numbers are written with the decimal comma and turned into this run's
    // locale (LANG, set by ctest) with inLocale.
    void initTestCase() { applyLookOnce(); }

    // A new window for each test, so no cells, ticks or saved file carry over from the one before.
    void init() { m_window.emplace(); }

    void cleanup()
    {
        // Checked before the window is destroyed: a box nobody expected, or an expected answer
        // never used, fails the test that caused it.
        QCOMPARE(boxes().unexpected, 0);
        QVERIFY(boxes().allAnswered());
        m_window.reset();
    }

    // Odds 11,5 and 16, wanted return 25 each, commissions empty.
    void alternativeOnTwoRows()
    {
        MainWindow &form = this->form();
        form.oddsCells[0]->setText(inLocale(QStringLiteral("11,5")));
        form.oddsCells[1]->setText(QStringLiteral("16"));
        form.wantedReturnCells[0]->setText(QStringLiteral("25"));
        form.wantedReturnCells[1]->setText(QStringLiteral("25"));
        form.commissionCells[0]->clear();
        form.commissionCells[1]->clear();
        // Ticked before the press so the test can show that Alternative clears the tick (checked
        // at the end).
        form.fixedReturnBoxes[1]->setChecked(true);

        QTest::mouseClick(form.alternativeButton, Qt::LeftButton);

        // Stakes match 25 ÷ 11,5 and 25 ÷ 16 to two decimals, and the required capital is their
        // sum: 2,17 + 1,56 = 3,73.
        QCOMPARE(form.stakeCells[0]->text(), inLocale(QStringLiteral("2,17")));
        QCOMPARE(form.stakeCells[1]->text(), inLocale(QStringLiteral("1,56")));
        QCOMPARE(form.requiredCapitalCell->text(), inLocale(QStringLiteral("3,73")));
        for (int i : {0, 1}) {
            // Both rows show the same profit: (25 − 3,73) ÷ 3,73 = 5,7024, shown as 570,24, a
            // percentage of the required capital.
            QCOMPARE(form.profitCells[i]->text(), inLocale(QStringLiteral("570,24")));
            QCOMPARE(baseOf(form.profitCells[i]), Green);
            // The text colour expected on a gain; the loss test expects yellow instead.
            QCOMPARE(textOf(form.profitCells[i]), QColor(1, 0, 0));
            // Empty commission cells are written back as 0 by the press.
            QCOMPARE(form.commissionCells[i]->text(), QStringLiteral("0"));
        }
        QCOMPARE(baseOf(form.profitCells[2]), White);
        QCOMPARE(form.capitalCell->text(), QString());
        QVERIFY(!form.fixedReturnBoxes[1]->isChecked());
        QVERIFY(boxes().shown.isEmpty());
    }

    void lossIsShownRedOnYellow()
    {
        MainWindow &form = this->form();
        // Stakes 5 and 4 for a capital of 9: row 1 returns 8, a loss.
        form.oddsCells[0]->setText(QStringLiteral("2"));
        form.wantedReturnCells[0]->setText(QStringLiteral("10"));
        form.oddsCells[1]->setText(QStringLiteral("2"));
        form.wantedReturnCells[1]->setText(QStringLiteral("8"));
        QTest::mouseClick(form.alternativeButton, Qt::LeftButton);
        // Profit as a percentage of the capital 9: row 0 returns 10, so (10 − 9) ÷ 9 = 11,11; row
        // 1 returns 8, giving −11,11.
        QCOMPARE(form.profitCells[0]->text(), inLocale(QStringLiteral("11,11")));
        QCOMPARE(baseOf(form.profitCells[0]), Green);
        QCOMPARE(form.profitCells[1]->text(), inLocale(QStringLiteral("-11,11")));
        QCOMPARE(baseOf(form.profitCells[1]), Red);
        QCOMPARE(textOf(form.profitCells[1]), QColor(255, 255, 0));
    }

    void dutchWritesReturns()
    {
        MainWindow &form = this->form();
        // Dutch splits this capital across the rows that have odds; row 5 has a wanted return but
        // no odds, so it is reset to 0.
        form.capitalCell->setText(QStringLiteral("100"));
        form.oddsCells[0]->setText(inLocale(QStringLiteral("1,5")));
        form.oddsCells[1]->setText(QStringLiteral("4"));
        form.wantedReturnCells[5]->setText(QStringLiteral("77"));
        QTest::mouseClick(form.dutchButton, Qt::LeftButton);
        // Stakes follow 1/odds: 0,667 and 0,25 of a sum of 0,917 give 72,727… and 27,27…; the
        // second decimal is cut, not rounded, so 72,72 and a total of 99,99.
        QCOMPARE(form.stakeCells[0]->text(), inLocale(QStringLiteral("72,72")));
        QCOMPARE(form.stakeCells[1]->text(), inLocale(QStringLiteral("27,27")));
        QCOMPARE(form.requiredCapitalCell->text(), inLocale(QStringLiteral("99,99")));
        // The press writes each row's return back: 72,72 × 1,5 = 109,08.
        QCOMPARE(form.wantedReturnCells[0]->text(), inLocale(QStringLiteral("109,08")));
        QCOMPARE(form.wantedReturnCells[5]->text(), QStringLiteral("0"));
        QCOMPARE(form.capitalCell->text(), QStringLiteral("100"));
        // Row 1 returns 27,27 × 4 = 109,08, and (109,08 − 99,99) ÷ 99,99 gives 9,09, so profit is
        // measured against the required capital, not the 100 typed.
        QCOMPARE(form.profitCells[1]->text(), inLocale(QStringLiteral("9,09")));
    }

    // Odds typed as a bookmaker prints them: the press works on their
    // decimal odds, the cells and the saved grid keep what was typed.
    void printedOddsKeepTheirText()
    {
        MainWindow &form = this->form();
        form.capitalCell->setText(QStringLiteral("100"));
        // keyClicks types character by character, so any input handling on each key sees the slash
        // and the plus sign.
        QTest::keyClicks(form.oddsCells[0], QStringLiteral("5/2"));
        QTest::keyClicks(form.oddsCells[1], QStringLiteral("+450"));
        QTest::mouseClick(form.dutchButton, Qt::LeftButton);
        QVERIFY(boxes().shown.isEmpty());
        // Dutch 100 over 3,5 and 5,5.
        QCOMPARE(form.stakeCells[0]->text(), inLocale(QStringLiteral("61,11")));
        // 100 split by 1/3,5 and 1/5,5 gives 61,11… and 38,888…; the cut second decimal yields
        // 38,88.
        QCOMPARE(form.stakeCells[1]->text(), inLocale(QStringLiteral("38,88")));
        QCOMPARE(form.oddsCells[0]->text(), QStringLiteral("5/2"));
        QCOMPARE(form.oddsCells[1]->text(), QStringLiteral("+450"));

        // Closing saves and open builds a new form from that save, which must restore the printed
        // odds unchanged.
        QVERIFY(form.close());
        m_window->open();
        QCOMPARE(m_window->form->oddsCells[0]->text(), QStringLiteral("5/2"));
        QCOMPARE(m_window->form->oddsCells[1]->text(), QStringLiteral("+450"));
    }

    void inputErrorMessages_data()
    {
        // clang-format off
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("capital");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("odds");
        QTest::addColumn<QString>("wanted");
        // A number written with the other decimal mark gets a sentence that
        // names the user's mark; any other fault, the prompt alone.
        const QString mark = decimalSeparator();
        const QString other = mark == u"," ? QStringLiteral(".") : QStringLiteral(",");
        const QString markNote = u'\n' + DecimalMarkNote(mark);
        // The first three rows hold numbers readable in any locale; the fault is the button's
        // missing input or a bad capital, so the prompt has no note.
        QTest::newRow("Alternative without a filled row") << "alternativeButton" << "100" << promptA() << "2" << "";
        QTest::newRow("Dutch with an empty capital") << "dutchButton" << "" << promptB() << "2" << "";
        QTest::newRow("Tolvan with a negative capital") << "fixedReturnsButton" << "-10" << promptB() << "2" << "";
        QTest::newRow("Alternative, odds with the other mark")
            << "alternativeButton" << "100" << promptA() + markNote << "2" + other + "10" << "10";
        QTest::newRow("Dutch, a capital with the other mark")
            << "dutchButton" << "10" + other + "5" << promptB() + markNote << "2" << "10";
        // Two different marks, or a minus sign before a number with the other mark, still get the
        // prompt alone: the note is only for an otherwise valid number.
        QTest::newRow("Alternative, odds with two marks") << "alternativeButton" << "100" << promptA() << "2.1,0" << "10";
        QTest::newRow("Alternative, negative odds with the other mark")
            << "alternativeButton" << "100" << promptA() << "-2" + other + "10" << "10";
        // clang-format on
    }

    // The message shows after the outputs were reset, and only OK is offered.
    void inputErrorMessages()
    {
        QFETCH(QString, button);
        QFETCH(QString, capital);
        QFETCH(QString, prompt);
        QFETCH(QString, odds);
        QFETCH(QString, wanted);
        MainWindow &form = this->form();
        // A stale output in row 3; the box must show over a grid where it has already been
        // cleared.
        form.stakeCells[3]->setText(inLocale(QStringLiteral("9,99")));
        form.oddsCells[0]->setText(odds);
        form.wantedReturnCells[0]->setText(wanted);
        form.capitalCell->setText(capital);
        boxes().expect(MessageAnswer::Ok);

        // The button is found by object name, so each data row's button column must match a
        // child's objectName.
        QTest::mouseClick(form.findChild<QPushButton *>(button), Qt::LeftButton);

        QCOMPARE(boxes().shown.size(), 1);
        const auto &box = boxes().shown.first();
        QCOMPARE(box.request.title, QStringLiteral(" ΛΑΘΟΣ"));
        QCOMPARE(box.request.prompt, prompt);
        // Every input error box offers OK alone.
        QCOMPARE(box.request.buttons, MessageButtons::Ok);
        QCOMPARE(box.gridBehind.stakeCells[3], QString());
    }

    // Capital 5 with rows 0, 1 and 4 ticked: the fixed stakes exceed it. The
    // message comes over the reset grid with the capital put back.
    void decimalMarkNoteInGreek()
    {
        // The note quotes the mark between guillemets; the tests above only append it after a
        // newline.
        QCOMPARE(DecimalMarkNote(QStringLiteral(",")), QStringLiteral("Το δεκαδικό σύμβολο είναι το «,»."));
    }

    void noResultMessageComesAfterTheReset()
    {
        MainWindow &form = this->form();
        // Six rows with 5% commission each; rows 0, 1 and 4 are ticked below, and their fixed
        // stakes exceed the capital of 5.
        const char *odds[] = {"11,5", "16", "7,2", "8,4", "13", "13"};
        const char *returns[] = {"25", "30", "50", "50", "15", "50"};
        for (int i = 0; i < 6; ++i) {
            form.oddsCells[i]->setText(inLocale(QString::fromUtf8(odds[i])));
            form.wantedReturnCells[i]->setText(QString::fromUtf8(returns[i]));
            form.commissionCells[i]->setText(QStringLiteral("5"));
        }
        for (int i : {0, 1, 4})
            form.fixedReturnBoxes[i]->setChecked(true);
        form.capitalCell->setText(QStringLiteral("5"));
        // A stale stake in row 7, which has no odds, so the reset of every row shows in
        // gridBehind.
        form.stakeCells[7]->setText(QStringLiteral("1"));
        boxes().expect(MessageAnswer::Ok);

        QTest::mouseClick(form.fixedReturnsButton, Qt::LeftButton);

        QCOMPARE(boxes().shown.size(), 1);
        const auto &box = boxes().shown.first();
        QCOMPARE(box.request.title, QStringLiteral(" ΛΑΘΟΣ"));
        QCOMPARE(box.request.prompt, promptNoResult());
        const CalculatorGrid &behind = box.gridBehind;
        for (int i = 0; i < RowCount; ++i) {
            QCOMPARE(behind.stakeCells[i], QString());
            QCOMPARE(behind.profitCells[i], QString());
            QCOMPARE(behind.profitCellColours[i], ProfitColour::Cleared);
        }
        // The capital survives the reset, while required capital and every stake and profit are
        // empty.
        QCOMPARE(behind.capitalCell, QStringLiteral("5"));
        QCOMPARE(behind.requiredCapitalCell, QString());
        QVERIFY(behind.fixedReturnBoxes[0] && behind.fixedReturnBoxes[1] && behind.fixedReturnBoxes[4]);
        // The grid after the box equals the one behind it, so nothing was written once the message
        // was answered.
        QCOMPARE(form.grid(), behind);
    }

    void clearAsksAndOkEmpties()
    {
        MainWindow &form = this->form();
        fillForClear(form);
        boxes().expect(MessageAnswer::Ok);

        QTest::mouseClick(form.clearButton, Qt::LeftButton);

        QCOMPARE(boxes().shown.size(), 1);
        const MessageBoxRequest &request = boxes().shown.first().request;
        QCOMPARE(request.title, QStringLiteral(" ΚΑΘΑΡΙΣΜΑ ΔΕΔΟΜΕΝΩΝ"));
        // The prompt is padded with 25 spaces on each side.
        QCOMPARE(request.prompt,
                 QString(25, u' ') + QStringLiteral("θα διαγραφουν ολες οι τιμες των δεδομενων.......Να συνεχισω ?")
                     + QString(25, u' '));
        QCOMPARE(request.buttons, MessageButtons::OkCancel);
        // Cancel is the default answer, which clearEnterAtOnceCancels checks on the real box.
        QCOMPARE(request.defaultAnswer, MessageAnswer::Cancel);
        checkCleared(form);
    }

    void clearCancelledChangesNothing()
    {
        MainWindow &form = this->form();
        fillForClear(form);
        const CalculatorGrid before = form.grid();
        boxes().expect(MessageAnswer::Cancel);
        QTest::mouseClick(form.clearButton, Qt::LeftButton);
        QCOMPARE(boxes().shown.size(), 1);
        // A cancelled Clear leaves every cell, tick and colour as before.
        QCOMPARE(form.grid(), before);
    }

    // The real box: Enter at once presses Cancel, its default.
    void clearEnterAtOnceCancels()
    {
        MainWindow &form = this->form();
        fillForClear(form);
        const CalculatorGrid before = form.grid();
        QString title;
        // Starts true so that a callback that never ran fails the icon check.
        bool hadIcon = true;
        answerRealBox([&](QMessageBox *box) {
            title = box->windowTitle();
            hadIcon = box->icon() != QMessageBox::NoIcon;
            // Return goes to the focused widget, which is the default button when the box opens.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        QTest::mouseClick(form.clearButton, Qt::LeftButton);
        // Returns to scripted boxes before asserting, so a failed check does not leave real boxes
        // for later tests.
        scriptMessageBoxesAgain();
        QCOMPARE(title, QStringLiteral(" ΚΑΘΑΡΙΣΜΑ ΔΕΔΟΜΕΝΩΝ"));
        QVERIFY(!hadIcon);
        QCOMPARE(form.grid(), before);
    }

    // The real box as a keyboard user answers it: Tab to OK, Space.
    void clearOkByKeyboard()
    {
        MainWindow &form = this->form();
        fillForClear(form);
        QString focusedOnTab;
        answerRealBox([&](QMessageBox *) {
            // Tab moves focus from the default Cancel to the other button.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            // Mnemonic ampersands are removed before comparing; a focus that is not a button
            // leaves the text empty and fails the check.
            focusedOnTab = qobject_cast<QAbstractButton *>(QApplication::focusWidget())
                ? qobject_cast<QAbstractButton *>(QApplication::focusWidget())->text().remove(u'&')
                : QString();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        });
        QTest::mouseClick(form.clearButton, Qt::LeftButton);
        scriptMessageBoxesAgain();
        QCOMPARE(focusedOnTab, QStringLiteral("OK"));
        checkCleared(form);
    }

    void arrowsStepOnlyTheirRow_data()
    {
        // clang-format off
        QTest::addColumn<bool>("forward");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("stepped");
        // Each row gives the label before and after one arrow press on row 3; at either end of the
        // list the label stays, and a label not in the list becomes empty.
        QTest::newRow("forward from 3-3") << true << "3-3" << "1-0";
        QTest::newRow("back from 1") << false << "1" << "4-5";
        QTest::newRow("back at the first entry") << false << "0-0" << "0-0";
        QTest::newRow("forward at the last entry") << true << "u4,5" << "u4,5";
        QTest::newRow("typed name forward") << true << "Arsenal" << "";
        QTest::newRow("greek chi back") << false << "Χ" << "";
        // clang-format on
    }

    void arrowsStepOnlyTheirRow()
    {
        QFETCH(bool, forward);
        QFETCH(QString, label);
        QFETCH(QString, stepped);
        MainWindow &form = this->form();
        fillForClear(form);
        form.labelCells[3]->setText(label);
        // Only row 3's label may change; every other cell, tick and colour of the filled grid must
        // stay as it was.
        CalculatorGrid expected = form.grid();
        expected.labelCells[3] = stepped;

        QTest::mouseClick(forward ? form.rightArrows[3] : form.leftArrows[3], Qt::LeftButton);

        QCOMPARE(form.grid(), expected);
        QVERIFY(boxes().shown.isEmpty());
    }

    // Closing saves into the chosen folder, ends the program once, and the
    // next start shows the same cells, colours and ticks.
    void closeSavesAndTheNextStartRestores()
    {
        MainWindow &form = this->form();
        form.oddsCells[0]->setText(inLocale(QStringLiteral("11,5")));
        form.wantedReturnCells[0]->setText(inLocale(QStringLiteral("54,5")));
        form.commissionCells[0]->setText(QStringLiteral("5"));
        form.oddsCells[1]->setText(QStringLiteral("2"));
        form.wantedReturnCells[1]->setText(QStringLiteral("100"));
        QTest::mouseClick(form.alternativeButton, Qt::LeftButton);
        // The press shows a loss on row 0 here, so the saved grid carries a Loss colour to
        // restore.
        QCOMPARE(form.profitCells[0]->text(), inLocale(QStringLiteral("-0,83")));
        // Tick, label and capital are changed after the press, so the save must keep edits the
        // press never saw.
        form.fixedReturnBoxes[0]->setChecked(true);
        form.labelCells[0]->setText(QStringLiteral("3-1"));
        form.capitalCell->setText(QStringLiteral("38"));
        const CalculatorGrid saved = form.grid();
        QCOMPARE(saved.profitCellColours[0], ProfitColour::Loss);

        QVERIFY(form.close());
        // The return value is ignored; only the counts below matter.
        form.close(); // a second close neither saves nor ends again
        QCOMPARE(m_window->programEnds, 1);
        // The state file sits in the folder WindowUnderTest chose, not in the user's own.
        QVERIFY(QFile::exists(m_window->folder.filePath(QStringLiteral("xKelt9.txt"))));

        m_window->open();
        QCOMPARE(m_window->form->grid(), saved);
        // The restored cell is painted again, not just given the Loss value: red base, yellow
        // text.
        QCOMPARE(baseOf(m_window->form->profitCells[0]), Red);
        QCOMPARE(textOf(m_window->form->profitCells[0]), QColor(255, 255, 0));
    }

    // A grid that cannot be saved (a folder took its name since the start):
    // the error box naming the file and the reason, then the end.
    void closeReportsAFailedSave()
    {
        // A fresh form is opened before the directory is made, so the start finds no blocking
        // folder and only the save at close meets it.
        m_window->form.reset();
        m_window->open();
        // A directory with the save file's name makes the write fail.
        QVERIFY(QDir(m_window->folder.path()).mkdir(QStringLiteral("xKelt9.txt")));
        int ends = 0;
        int boxesAtEnd = -1;
        // Replaces the end action to count ends and record how many boxes had appeared, which
        // proves the error box came before the end.
        m_window->form->setProgramEnd([&] {
            ++ends;
            boxesAtEnd = int(boxes().shown.size());
        });
        boxes().expect(MessageAnswer::Ok);

        m_window->form->close();

        QCOMPARE(boxes().shown.size(), 1);
        const MessageBoxRequest &request = boxes().shown.first().request;
        QCOMPARE(request.title, QStringLiteral(" ΛΑΘΟΣ"));
        QCOMPARE(request.buttons, MessageButtons::Ok);
        // The file by its full name, and why it was not saved.
        const QString path = QDir::toNativeSeparators(m_window->folder.filePath(QStringLiteral("xKelt9.txt")));
        QCOMPARE(
            request.prompt,
            paddedPrompt(
                QStringLiteral("Το αρχείο %1 δεν αποθηκεύτηκε: δεν είναι κανονικό αρχείο αλλά φάκελος").arg(path)));
        QCOMPARE(ends, 1);
        QCOMPARE(boxesAtEnd, 1);
    }

    // The grid that a save writes is the one the cells show, whatever
    // changed them: typing, editing keys, the clipboard, ticks, arrows and
    // every button.
    void gridFollowsEveryChange_data()
    {
        QTest::addColumn<QString>("step");
        for (const char *step :
             {"type odds", "backspace", "undo", "paste with a line break", "cut the capital", "tick by click",
              "untick by Space", "Alternative", "Dutch", "Tolvan", "Clear", "arrow forward", "arrow back"})
            QTest::newRow(step) << QString::fromLatin1(step);
    }

    void gridFollowsEveryChange()
    {
        QFETCH(QString, step);
        MainWindow &form = this->form();
        // Filled and pressed first, so Clear and the arrows have something to change.
        fillForClear(form);
        // The form's grid must match the widgets before the step as well, or a later match would
        // prove nothing.
        QCOMPARE(form.grid(), cellsOf(form));
        const CalculatorGrid before = form.grid();

        if (step == u"type odds") {
            QTest::keyClicks(form.oddsCells[2], inLocale(QStringLiteral("7,5")));
        } else if (step == u"backspace") {
            form.wantedReturnCells[0]->end(false);
            QTest::keyClick(form.wantedReturnCells[0], Qt::Key_Backspace);
        } else if (step == u"undo") {
            // Types 9 into commission 3, changes label 1 by code, then Ctrl+Z undoes only the
            // typed 9; the grid must still differ through the label and must match the restored
            // commission.
            QTest::keyClicks(form.commissionCells[3], QStringLiteral("9"));
            form.labelCells[1]->setText(QStringLiteral("2-2"));
            QTest::keyClick(form.commissionCells[3], Qt::Key_Z, Qt::ControlModifier);
        } else if (step == u"paste with a line break") {
            // The clipboard text holds a line break, which the odds cell must handle while the
            // grid stays equal to the widgets.
            QGuiApplication::clipboard()->setText(QStringLiteral("12\n34"));
            form.oddsCells[6]->setFocus();
            QTest::keyClick(form.oddsCells[6], Qt::Key_V, Qt::ControlModifier);
        } else if (step == u"cut the capital") {
            form.capitalCell->selectAll();
            QTest::keyClick(form.capitalCell, Qt::Key_X, Qt::ControlModifier);
        } else if (step == u"tick by click") {
            QTest::mouseClick(form.fixedReturnBoxes[3], Qt::LeftButton);
        } else if (step == u"untick by Space") {
            QTest::keyClick(form.fixedReturnBoxes[1], Qt::Key_Space);
        } else if (step == u"Alternative") {
            form.oddsCells[0]->setText(inLocale(QStringLiteral("1,2")));
            QTest::mouseClick(form.alternativeButton, Qt::LeftButton);
        } else if (step == u"Dutch") {
            form.capitalCell->setText(QStringLiteral("50"));
            QTest::mouseClick(form.dutchButton, Qt::LeftButton);
        } else if (step == u"Tolvan") {
            // A large capital so the fixed-return press has enough to cover the ticked row 1.
            form.capitalCell->setText(QStringLiteral("500"));
            QTest::mouseClick(form.fixedReturnsButton, Qt::LeftButton);
        } else if (step == u"Clear") {
            boxes().expect(MessageAnswer::Ok);
            QTest::mouseClick(form.clearButton, Qt::LeftButton);
        } else if (step == u"arrow forward") {
            QTest::mouseClick(form.rightArrows[1], Qt::LeftButton);
        } else if (step == u"arrow back") {
            QTest::mouseClick(form.leftArrows[1], Qt::LeftButton);
        }

        // Each step must change something, or matching cellsOf afterwards would be trivial.
        QVERIFY2(form.grid() != before, "the step changed nothing");
        QCOMPARE(form.grid(), cellsOf(form));
    }

    // With the display gone no widget may be read: the save writes the
    // grid kept in the core, even with every cell destroyed.
    void saveWithoutWindowNeedsNoWidget()
    {
        MainWindow &form = this->form();
        fillForClear(form);
        QTest::keyClicks(form.oddsCells[7], QStringLiteral("3"));
        // Read before the widgets go, to compare with what the save writes.
        const CalculatorGrid shown = cellsOf(form);
        // Destroys every direct child widget, so any read of a cell during the save would touch a
        // deleted object.
        qDeleteAll(form.findChildren<QWidget *>(Qt::FindDirectChildrenOnly));

        form.saveWithoutWindow();

        const QString path = stateFilePath(m_window->folder.path());
        // The file read back must hold exactly the grid the cells showed, including the 3 just
        // typed into row 7.
        QCOMPARE(readStateFileChecked(path, CalculatorGrid()).grid, shown);
        // Saving without a window does not end the program.
        QCOMPARE(m_window->programEnds, 0);
    }

    // After the close has saved, nothing is written again.
    void saveWithoutWindowAfterTheCloseKeepsTheClosedGrid()
    {
        MainWindow &form = this->form();
        form.oddsCells[0]->setText(QStringLiteral("2"));
        QVERIFY(form.close());
        const QString path = stateFilePath(m_window->folder.path());
        // Raw bytes, so any rewrite of the file, even of equal content in another form, shows as a
        // difference.
        const QByteArray saved = fileOf(path);
        // A change after the close must not reach the file.
        form.oddsCells[0]->setText(QStringLiteral("3"));
        form.saveWithoutWindow();
        QCOMPARE(fileOf(path), saved);
        QCOMPARE(m_window->programEnds, 1);
    }

private:
    MainWindow &form() { return *m_window->form; }
    ScriptedMessageBoxes &boxes() { return m_window->boxes; }

    static QByteArray fileOf(const QString &path)
    {
        QFile file(path);
        // An unreadable or missing file yields an empty array, so two failed reads would compare
        // equal.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static void fillForClear(MainWindow &form)
    {
        for (int i = 0; i < RowCount; ++i) {
            // Odds 2,5, 3,5 and so on, one higher per row, all with return 25 and 5% commission.
            form.oddsCells[i]->setText(inLocale(QStringLiteral("%1,5").arg(i + 2)));
            form.wantedReturnCells[i]->setText(QStringLiteral("25"));
            form.commissionCells[i]->setText(QStringLiteral("5"));
        }
        form.labelCells[1]->setText(QStringLiteral("1-1"));
        // The press fills stakes, profits and colours; the tick and capital below come afterwards
        // so the press does not clear them.
        QTest::mouseClick(form.alternativeButton, Qt::LeftButton);
        form.fixedReturnBoxes[1]->setChecked(true);
        form.capitalCell->setText(QStringLiteral("38"));
    }

    static void checkCleared(MainWindow &form)
    {
        for (int i = 0; i < RowCount; ++i) {
            for (GridCell *cell : {form.oddsCells[i], form.wantedReturnCells[i], form.commissionCells[i],
                                   form.stakeCells[i], form.profitCells[i]})
                QCOMPARE(cell->text(), QString());
            QCOMPARE(baseOf(form.profitCells[i]), White);
        }
        QCOMPARE(form.capitalCell->text(), QString());
        QCOMPARE(form.requiredCapitalCell->text(), QString());
        // Clear keeps the labels and ticks: row 1 still shows 1-1 and stays ticked.
        QCOMPARE(form.labelCells[1]->text(), QStringLiteral("1-1"));
        QVERIFY(form.fixedReturnBoxes[1]->isChecked());
    }

    // Lets the next message box be the real one and answers it from inside
    // its modal loop.
    void answerRealBox(std::function<void(QMessageBox *)> answer)
    {
        // Only the next box is real; the caller must call scriptMessageBoxesAgain after the press
        // that opens it.
        boxes().showRealBoxes();
        // A zero-delay timer fires inside the box's modal event loop, which the click that opens
        // it starts, so the box can be answered while the click has not yet returned.
        QTimer::singleShot(0, this, [this, answer] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            // Activated and waited for so that key clicks reach the focused button and not another
            // window.
            box->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(box));
            QVERIFY(QApplication::focusWidget());
            answer(box);
        });
    }

    void scriptMessageBoxesAgain() { boxes().answerFromScript(); }

    // Optional so init can build a new window and cleanup can destroy it before the next test.
    std::optional<WindowUnderTest> m_window;
};

QTEST_MAIN(TestMainWindowPresses)
#include "tst_main_window_presses.moc"
