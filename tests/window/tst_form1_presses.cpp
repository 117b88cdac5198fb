// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window's buttons do to its cells, which message they show
// and when, and the saved grid at close and start.

#include "calculator/GridCell.h"
#include "calculator/core/NumberText.h"
#include "calculator/core/StateFile.h"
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

// Drives the main window through its buttons, cells, ticks and close, and checks both the widgets
// and the grid the form keeps. Each test gets a fresh WindowUnderTest from init, and cleanup drops
// it after failing the test on any box that was not expected or any queued answer left unused.
// Message boxes are answered from a script. answerRealBox lets one real box run and presses keys
// inside its modal loop, and scriptMessageBoxesAgain must follow it. cellsOf reads the widgets
// directly, so it can be compared against form.grid() after any kind of change.
const QColor Green(0, 255, 0);
const QColor Red(255, 0, 0);
const QColor White(255, 255, 255);

// The profit cell's background; tests compare it exactly against Green, Red and White.
QColor baseOf(const QWidget *w)
{
    return w->palette().color(QPalette::Base);
}
// The text colour drawn over that background, e.g. yellow on a loss.
QColor textOf(const QWidget *w)
{
    return w->palette().color(QPalette::Text);
}

// What the cells show, read from the widgets themselves.
CalculatorGrid cellsOf(const Form1 &form)
{
    // Built only from widget text, ticks and colours, never from form.grid(), so comparing the two
    // catches a grid that fails to follow a change.
    CalculatorGrid cells;
    for (int i = 0; i < RowCount; ++i) {
        cells.Text8[i] = form.Text8[i]->text();
        cells.Text1[i] = form.Text1[i]->text();
        cells.Text3[i] = form.Text3[i]->text();
        cells.Check1[i] = form.Check1[i]->isChecked();
        cells.Text4[i] = form.Text4[i]->text();
        cells.Text6[i] = form.Text6[i]->text();
        cells.Text7[i] = form.Text7[i]->text();
        // Only exact Green or Red count as Gain or Loss; any other base, white included, maps to
        // Cleared.
        const QColor base = baseOf(form.Text7[i]);
        cells.Text7Colour[i] = base == Green ? ProfitColour::Gain
            : base == Red                    ? ProfitColour::Loss
                                             : ProfitColour::Cleared;
    }
    cells.Text2 = form.Text2->text();
    cells.Text5 = form.Text5->text();
    return cells;
}

} // namespace

// Qt Test runs initTestCase once, then init, the slot and cleanup around every slot and every data
// row.
class TestForm1Presses : public QObject {
    Q_OBJECT

private slots:
    // Numbers are written with the decimal comma and turned into this run's
    // locale (LANG, set by ctest) with inLocale.
    void initTestCase() { applyLookOnce(); }

    // A new window per test, so no cell, tick or saved file state carries over from the previous
    // test.
    void init() { m_window.emplace(); }

    void cleanup()
    {
        // A box with no queued answer counts as unexpected, and allAnswered fails when a queued
        // answer was never used, e.g. an expected Ok for a box that never appeared.
        QCOMPARE(boxes().unexpected, 0);
        QVERIFY(boxes().allAnswered());
        m_window.reset();
    }

    // Odds 11,5 and 16, wanted return 25 each, commissions empty.
    void alternativeOnTwoRows()
    {
        Form1 &form = this->form();
        form.Text1[0]->setText(inLocale(QStringLiteral("11,5")));
        form.Text1[1]->setText(QStringLiteral("16"));
        form.Text3[0]->setText(QStringLiteral("25"));
        form.Text3[1]->setText(QStringLiteral("25"));
        form.Text4[0]->clear();
        form.Text4[1]->clear();
        // The tick on row 1 is cleared by the press, as checked below.
        form.Check1[1]->setChecked(true);

        QTest::mouseClick(form.Command1, Qt::LeftButton);

        // The stakes are 25/11,5 = 2,17 and 25/16 = 1,5625, shown as 1,56. Text5 is their sum,
        // 3,73.
        QCOMPARE(form.Text6[0]->text(), inLocale(QStringLiteral("2,17")));
        QCOMPARE(form.Text6[1]->text(), inLocale(QStringLiteral("1,56")));
        QCOMPARE(form.Text5->text(), inLocale(QStringLiteral("3,73")));
        for (int i : {0, 1}) {
            // Profit is (25 − 3,73)/3,73 = 5,7024, shown as the percentage 570,24. It is the same
            // on both rows since both return 25.
            QCOMPARE(form.Text7[i]->text(), inLocale(QStringLiteral("570,24")));
            QCOMPARE(baseOf(form.Text7[i]), Green);
            // A gain's text colour is QColor(1, 0, 0), not pure black.
            QCOMPARE(textOf(form.Text7[i]), QColor(1, 0, 0));
            // Empty commissions come back written as 0.
            QCOMPARE(form.Text4[i]->text(), QStringLiteral("0"));
        }
        // Row 2 had no odds, so its profit cell keeps the white base.
        QCOMPARE(baseOf(form.Text7[2]), White);
        // Alternative leaves the empty capital empty.
        QCOMPARE(form.Text2->text(), QString());
        QVERIFY(!form.Check1[1]->isChecked());
        QVERIFY(boxes().shown.isEmpty());
    }

    void lossIsShownRedOnYellow()
    {
        Form1 &form = this->form();
        // Stakes 5 and 4 for a capital of 9: row 1 returns 8, a loss.
        form.Text1[0]->setText(QStringLiteral("2"));
        form.Text3[0]->setText(QStringLiteral("10"));
        form.Text1[1]->setText(QStringLiteral("2"));
        form.Text3[1]->setText(QStringLiteral("8"));
        QTest::mouseClick(form.Command1, Qt::LeftButton);
        // Row 0 gives (10 − 9)/9 = 0,1111, shown as 11,11 percent. Row 1 gives (8 − 9)/9, the same
        // size with a minus.
        QCOMPARE(form.Text7[0]->text(), inLocale(QStringLiteral("11,11")));
        QCOMPARE(baseOf(form.Text7[0]), Green);
        QCOMPARE(form.Text7[1]->text(), inLocale(QStringLiteral("-11,11")));
        QCOMPARE(baseOf(form.Text7[1]), Red);
        // A loss is drawn in yellow text on red.
        QCOMPARE(textOf(form.Text7[1]), QColor(255, 255, 0));
    }

    void dutchWritesReturns()
    {
        Form1 &form = this->form();
        form.Text2->setText(QStringLiteral("100"));
        form.Text1[0]->setText(inLocale(QStringLiteral("1,5")));
        form.Text1[1]->setText(QStringLiteral("4"));
        form.Text3[5]->setText(QStringLiteral("77"));
        QTest::mouseClick(form.Command7, Qt::LeftButton);
        // The stakes follow 1/odds: 100 × 0,6667/0,9167 = 72,72 and 100 × 0,25/0,9167 = 27,27.
        // Their rounded sum is 99,99.
        QCOMPARE(form.Text6[0]->text(), inLocale(QStringLiteral("72,72")));
        QCOMPARE(form.Text6[1]->text(), inLocale(QStringLiteral("27,27")));
        QCOMPARE(form.Text5->text(), inLocale(QStringLiteral("99,99")));
        // Return is 72,72 × 1,5 = 109,08. The profit of 9,09 below matches the unrounded
        // 100/0,9167 = 109,0909 rather than the rounded return.
        QCOMPARE(form.Text3[0]->text(), inLocale(QStringLiteral("109,08")));
        // Row 5 has no odds, so its typed 77 is overwritten with 0.
        QCOMPARE(form.Text3[5]->text(), QStringLiteral("0"));
        QCOMPARE(form.Text2->text(), QStringLiteral("100"));
        QCOMPARE(form.Text7[1]->text(), inLocale(QStringLiteral("9,09")));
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
        // The other mark is whichever of comma and period this locale does not use.
        const QString other = mark == u"," ? QStringLiteral(".") : QStringLiteral(",");
        const QString markNote = u'\n' + DecimalMarkNote(mark);
        // The first three rows are plain faults: no filled row, an empty capital and a negative
        // capital, each answered by the button's own prompt.
        QTest::newRow("Alternative without a filled row") << "Command1" << "100" << promptA() << "2" << "";
        QTest::newRow("Dutch with an empty capital") << "Command7" << "" << promptB() << "2" << "";
        QTest::newRow("Tolvan with a negative capital") << "Command8" << "-10" << promptB() << "2" << "";
        QTest::newRow("Alternative, odds with the other mark")
            << "Command1" << "100" << promptA() + markNote << "2" + other + "10" << "10";
        QTest::newRow("Dutch, a capital with the other mark")
            << "Command7" << "10" + other + "5" << promptB() + markNote << "2" << "10";
        // Two different marks, or a minus sign before the other mark, get the bare prompt. Only a
        // lone other mark adds the note.
        QTest::newRow("Alternative, odds with two marks") << "Command1" << "100" << promptA() << "2.1,0" << "10";
        QTest::newRow("Alternative, negative odds with the other mark")
            << "Command1" << "100" << promptA() << "-2" + other + "10" << "10";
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
        Form1 &form = this->form();
        // A stale stake in row 3 must already be empty in the grid captured as the box appeared,
        // which shows the reset ran before the message.
        form.Text6[3]->setText(inLocale(QStringLiteral("9,99")));
        form.Text1[0]->setText(odds);
        form.Text3[0]->setText(wanted);
        form.Text2->setText(capital);
        // One Ok is queued for the single box; cleanup fails if it goes unused.
        boxes().expect(MessageAnswer::Ok);

        // The button is found by its object name, taken from the data row.
        QTest::mouseClick(form.findChild<QPushButton *>(button), Qt::LeftButton);

        QCOMPARE(boxes().shown.size(), 1);
        const auto &box = boxes().shown.first();
        // The title carries a leading space.
        QCOMPARE(box.request.title, QStringLiteral(" ΛΑΘΟΣ"));
        QCOMPARE(box.request.prompt, prompt);
        QCOMPARE(box.request.buttons, MessageButtons::Ok);
        QCOMPARE(box.gridBehind.Text6[3], QString());
    }

    // Capital 5 with rows 0, 1 and 4 ticked: the fixed stakes exceed it. The
    // message comes over the reset grid with the capital put back.
    void decimalMarkNoteInGreek()
    {
        // Pins the exact Greek sentence for a comma mark, so the note appended in the error rows
        // above is known text.
        QCOMPARE(DecimalMarkNote(QStringLiteral(",")), QStringLiteral("Το δεκαδικό σύμβολο είναι το «,»."));
    }

    void noResultMessageComesAfterTheReset()
    {
        Form1 &form = this->form();
        const char *odds[] = {"11,5", "16", "7,2", "8,4", "13", "13"};
        const char *returns[] = {"25", "30", "50", "50", "15", "50"};
        for (int i = 0; i < 6; ++i) {
            // Every row gets odds, a wanted return and a commission of 5.
            form.Text1[i]->setText(inLocale(QString::fromUtf8(odds[i])));
            form.Text3[i]->setText(QString::fromUtf8(returns[i]));
            form.Text4[i]->setText(QStringLiteral("5"));
        }
        for (int i : {0, 1, 4})
            form.Check1[i]->setChecked(true);
        form.Text2->setText(QStringLiteral("5"));
        // Row 7 has only a stale stake, which the reset must empty before the box shows.
        form.Text6[7]->setText(QStringLiteral("1"));
        boxes().expect(MessageAnswer::Ok);

        QTest::mouseClick(form.Command8, Qt::LeftButton);

        QCOMPARE(boxes().shown.size(), 1);
        const auto &box = boxes().shown.first();
        QCOMPARE(box.request.title, QStringLiteral(" ΛΑΘΟΣ"));
        QCOMPARE(box.request.prompt, promptNoResult());
        // gridBehind is the form's grid as it was when the box was requested.
        const CalculatorGrid &behind = box.gridBehind;
        for (int i = 0; i < RowCount; ++i) {
            QCOMPARE(behind.Text6[i], QString());
            QCOMPARE(behind.Text7[i], QString());
            QCOMPARE(behind.Text7Colour[i], ProfitColour::Cleared);
        }
        QCOMPARE(behind.Text2, QStringLiteral("5"));
        QCOMPARE(behind.Text5, QString());
        // The reset keeps the ticks.
        QVERIFY(behind.Check1[0] && behind.Check1[1] && behind.Check1[4]);
        // Answering the box changes nothing further.
        QCOMPARE(form.grid(), behind);
    }

    void clearAsksAndOkEmpties()
    {
        Form1 &form = this->form();
        fillForClear(form);
        boxes().expect(MessageAnswer::Ok);

        QTest::mouseClick(form.Command2, Qt::LeftButton);

        QCOMPARE(boxes().shown.size(), 1);
        const MessageBoxRequest &request = boxes().shown.first().request;
        QCOMPARE(request.title, QStringLiteral(" ΚΑΘΑΡΙΣΜΑ ΔΕΔΟΜΕΝΩΝ"));
        // The prompt is padded with 25 spaces on each side.
        QCOMPARE(request.prompt,
                 QString(25, u' ') + QStringLiteral("θα διαγραφουν ολες οι τιμες των δεδομενων.......Να συνεχισω ?")
                     + QString(25, u' '));
        QCOMPARE(request.buttons, MessageButtons::OkCancel);
        // Cancel is the default, so a careless Enter keeps the data.
        QCOMPARE(request.defaultAnswer, MessageAnswer::Cancel);
        // OK empties the cells. checkCleared also checks that the label and tick set by
        // fillForClear survive.
        checkCleared(form);
    }

    void clearCancelledChangesNothing()
    {
        Form1 &form = this->form();
        fillForClear(form);
        // Cancel must leave the whole grid, ticks and labels included, as it was.
        const CalculatorGrid before = form.grid();
        boxes().expect(MessageAnswer::Cancel);
        QTest::mouseClick(form.Command2, Qt::LeftButton);
        QCOMPARE(boxes().shown.size(), 1);
        QCOMPARE(form.grid(), before);
    }

    // The real box: Enter at once presses Cancel, its default.
    void clearEnterAtOnceCancels()
    {
        Form1 &form = this->form();
        fillForClear(form);
        const CalculatorGrid before = form.grid();
        QString title;
        // Starts true so the check below fails if the callback never ran.
        bool hadIcon = true;
        answerRealBox([&](QMessageBox *box) {
            title = box->windowTitle();
            hadIcon = box->icon() != QMessageBox::NoIcon;
            // Return goes to the focused widget and presses the box's default button.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        QTest::mouseClick(form.Command2, Qt::LeftButton);
        // Called before any check, since a failing check returns from the slot and would leave the
        // next box real.
        scriptMessageBoxesAgain();
        QCOMPARE(title, QStringLiteral(" ΚΑΘΑΡΙΣΜΑ ΔΕΔΟΜΕΝΩΝ"));
        QVERIFY(!hadIcon);
        QCOMPARE(form.grid(), before);
    }

    // The real box as a keyboard user answers it: Tab to OK, Space.
    void clearOkByKeyboard()
    {
        Form1 &form = this->form();
        fillForClear(form);
        QString focusedOnTab;
        answerRealBox([&](QMessageBox *) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            // The '&' is removed because a button's text may carry a mnemonic marker.
            focusedOnTab = qobject_cast<QAbstractButton *>(QApplication::focusWidget())
                ? qobject_cast<QAbstractButton *>(QApplication::focusWidget())->text().remove(u'&')
                : QString();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        });
        QTest::mouseClick(form.Command2, Qt::LeftButton);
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
        // The arrows walk a fixed list of labels. Forward from 3-3 gives 1-0 and back from 1 gives
        // 4-5. Going back at 0-0 or forward at u4,5 keeps the label, and a label not in the list
        // is emptied.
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
        Form1 &form = this->form();
        fillForClear(form);
        form.Text8[3]->setText(label);
        // Only row 3's label may differ afterwards; every other cell, output and tick must stay.
        CalculatorGrid expected = form.grid();
        expected.Text8[3] = stepped;

        // Command6 steps forward, Command5 steps back.
        QTest::mouseClick(forward ? form.Command6[3] : form.Command5[3], Qt::LeftButton);

        QCOMPARE(form.grid(), expected);
        QVERIFY(boxes().shown.isEmpty());
    }

    // Closing saves into the chosen folder, ends the program once, and the
    // next start shows the same cells, colours and ticks.
    void closeSavesAndTheNextStartRestores()
    {
        Form1 &form = this->form();
        form.Text1[0]->setText(inLocale(QStringLiteral("11,5")));
        form.Text3[0]->setText(inLocale(QStringLiteral("54,5")));
        form.Text4[0]->setText(QStringLiteral("5"));
        form.Text1[1]->setText(QStringLiteral("2"));
        form.Text3[1]->setText(QStringLiteral("100"));
        QTest::mouseClick(form.Command1, Qt::LeftButton);
        // Row 0 ends at a loss, so its saved colour must be Loss.
        QCOMPARE(form.Text7[0]->text(), inLocale(QStringLiteral("-0,83")));
        // The tick, label and capital are changed after the press, so the save must take them from
        // the current cells, not from the last calculation.
        form.Check1[0]->setChecked(true);
        form.Text8[0]->setText(QStringLiteral("3-1"));
        form.Text2->setText(QStringLiteral("38"));
        const CalculatorGrid saved = form.grid();
        QCOMPARE(saved.Text7Colour[0], ProfitColour::Loss);

        QVERIFY(form.close());
        form.close(); // a second close neither saves nor ends again
        // programEnds counts calls to the program end; the second close must not raise it.
        QCOMPARE(m_window->programEnds, 1);
        QVERIFY(QFile::exists(m_window->folder.filePath(QStringLiteral("xKelt9.txt"))));

        // open builds a new form over the same folder, which reads back the saved file.
        m_window->open();
        QCOMPARE(m_window->form->grid(), saved);
        // The restored Loss is painted again as yellow on red.
        QCOMPARE(baseOf(m_window->form->Text7[0]), Red);
        QCOMPARE(textOf(m_window->form->Text7[0]), QColor(255, 255, 0));
    }

    // A grid that cannot be saved (a folder took its name since the start):
    // the error box naming the file and the reason, then the end.
    void closeReportsAFailedSave()
    {
        m_window->form.reset();
        m_window->open();
        // A directory with the state file's name makes the save fail.
        QVERIFY(QDir(m_window->folder.path()).mkdir(QStringLiteral("xKelt9.txt")));
        int ends = 0;
        int boxesAtEnd = -1;
        // The program end is replaced by a counter that also notes how many boxes were shown by
        // then. Seeing 1 shows the error box came before the end.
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
        Form1 &form = this->form();
        fillForClear(form);
        // The grid and the widgets must agree before the step, so any mismatch afterwards comes
        // from the step itself.
        QCOMPARE(form.grid(), cellsOf(form));
        const CalculatorGrid before = form.grid();

        if (step == u"type odds") {
            QTest::keyClicks(form.Text1[2], inLocale(QStringLiteral("7,5")));
        } else if (step == u"backspace") {
            // end(false) puts the cursor after the last character without selecting, so Backspace
            // removes one character.
            form.Text3[0]->end(false);
            QTest::keyClick(form.Text3[0], Qt::Key_Backspace);
        } else if (step == u"undo") {
            // The undo is pressed in Text4[3] after another cell changed in code, so only that
            // cell's own typing is undone.
            QTest::keyClicks(form.Text4[3], QStringLiteral("9"));
            form.Text8[1]->setText(QStringLiteral("2-2"));
            QTest::keyClick(form.Text4[3], Qt::Key_Z, Qt::ControlModifier);
        } else if (step == u"paste with a line break") {
            // Only the first line, 12, should land in the cell.
            QGuiApplication::clipboard()->setText(QStringLiteral("12\n34"));
            form.Text1[6]->setFocus();
            QTest::keyClick(form.Text1[6], Qt::Key_V, Qt::ControlModifier);
        } else if (step == u"cut the capital") {
            form.Text2->selectAll();
            QTest::keyClick(form.Text2, Qt::Key_X, Qt::ControlModifier);
        } else if (step == u"tick by click") {
            // A click and a Space toggle the tick through the widget itself, not through
            // setChecked.
            QTest::mouseClick(form.Check1[3], Qt::LeftButton);
        } else if (step == u"untick by Space") {
            QTest::keyClick(form.Check1[1], Qt::Key_Space);
        } else if (step == u"Alternative") {
            form.Text1[0]->setText(inLocale(QStringLiteral("1,2")));
            QTest::mouseClick(form.Command1, Qt::LeftButton);
        } else if (step == u"Dutch") {
            form.Text2->setText(QStringLiteral("50"));
            QTest::mouseClick(form.Command7, Qt::LeftButton);
        } else if (step == u"Tolvan") {
            form.Text2->setText(QStringLiteral("500"));
            QTest::mouseClick(form.Command8, Qt::LeftButton);
        } else if (step == u"Clear") {
            boxes().expect(MessageAnswer::Ok);
            QTest::mouseClick(form.Command2, Qt::LeftButton);
        } else if (step == u"arrow forward") {
            QTest::mouseClick(form.Command6[1], Qt::LeftButton);
        } else if (step == u"arrow back") {
            QTest::mouseClick(form.Command5[1], Qt::LeftButton);
        }

        // Each step must change something, or the match below would prove nothing.
        QVERIFY2(form.grid() != before, "the step changed nothing");
        QCOMPARE(form.grid(), cellsOf(form));
    }

    // With the display gone no widget may be read: the save writes the
    // grid kept in the core, even with every cell destroyed.
    void saveWithoutWindowNeedsNoWidget()
    {
        Form1 &form = this->form();
        fillForClear(form);
        // The last edit is typed, so the grid kept in the core must have followed it.
        QTest::keyClicks(form.Text1[7], QStringLiteral("3"));
        const CalculatorGrid shown = cellsOf(form);
        // Deletes every direct child widget, so any read from a cell during the save would touch a
        // destroyed object.
        qDeleteAll(form.findChildren<QWidget *>(Qt::FindDirectChildrenOnly));

        form.saveWithoutWindow();

        const QString path = stateFilePath(m_window->folder.path());
        // The file is read back against an empty default grid and must equal what the cells showed
        // before they were destroyed.
        QCOMPARE(readStateFileChecked(path, CalculatorGrid()).grid, shown);
        // Saving without the window does not end the program.
        QCOMPARE(m_window->programEnds, 0);
    }

    // After the close has saved, nothing is written again.
    void saveWithoutWindowAfterTheCloseKeepsTheClosedGrid()
    {
        Form1 &form = this->form();
        form.Text1[0]->setText(QStringLiteral("2"));
        QVERIFY(form.close());
        const QString path = stateFilePath(m_window->folder.path());
        // The bytes written by the close, kept for comparison.
        const QByteArray saved = fileOf(path);
        // A change after the close that must not reach the file.
        form.Text1[0]->setText(QStringLiteral("3"));
        form.saveWithoutWindow();
        QCOMPARE(fileOf(path), saved);
        QCOMPARE(m_window->programEnds, 1);
    }

private:
    Form1 &form() { return *m_window->form; }
    ScriptedMessageBoxes &boxes() { return m_window->boxes; }

    // Gives an empty array when the file cannot be opened.
    static QByteArray fileOf(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Fills every row with odds i+2,5 (2,5, 3,5, …), return 25 and commission 5, then presses
    // Alternative so the outputs and profits are filled. The tick, label and capital are set
    // afterwards, since Alternative unticks rows as alternativeOnTwoRows shows.
    static void fillForClear(Form1 &form)
    {
        for (int i = 0; i < RowCount; ++i) {
            form.Text1[i]->setText(inLocale(QStringLiteral("%1,5").arg(i + 2)));
            form.Text3[i]->setText(QStringLiteral("25"));
            form.Text4[i]->setText(QStringLiteral("5"));
        }
        form.Text8[1]->setText(QStringLiteral("1-1"));
        QTest::mouseClick(form.Command1, Qt::LeftButton);
        form.Check1[1]->setChecked(true);
        form.Text2->setText(QStringLiteral("38"));
    }

    // Clear empties inputs, outputs, capital and profit colours, but keeps row 1's label and tick
    // as fillForClear set them.
    static void checkCleared(Form1 &form)
    {
        for (int i = 0; i < RowCount; ++i) {
            for (GridCell *cell : {form.Text1[i], form.Text3[i], form.Text4[i], form.Text6[i], form.Text7[i]})
                QCOMPARE(cell->text(), QString());
            QCOMPARE(baseOf(form.Text7[i]), White);
        }
        QCOMPARE(form.Text2->text(), QString());
        QCOMPARE(form.Text5->text(), QString());
        QCOMPARE(form.Text8[1]->text(), QStringLiteral("1-1"));
        QVERIFY(form.Check1[1]->isChecked());
    }

    // Lets the next message box be the real one and answers it from inside
    // its modal loop.
    void answerRealBox(std::function<void(QMessageBox *)> answer)
    {
        // Only the next box is real; the caller must call scriptMessageBoxesAgain afterwards.
        boxes().showRealBoxes();
        // A zero timer fires inside the modal loop that the box's exec starts, while the click
        // that opened it is still blocked.
        QTimer::singleShot(0, this, [this, answer] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            // The box is activated and awaited so the key events sent by answer reach the focused
            // button.
            box->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(box));
            QVERIFY(QApplication::focusWidget());
            answer(box);
        });
    }

    void scriptMessageBoxesAgain() { boxes().answerFromScript(); }

    // Held in an optional so init and cleanup decide when each window is built and destroyed.
    std::optional<WindowUnderTest> m_window;
};

// QTEST_MAIN builds the QApplication and runs every private slot.
QTEST_MAIN(TestForm1Presses)
#include "tst_form1_presses.moc"
