// SPDX-License-Identifier: GPL-3.0-or-later
// Pastes into the main window's cells: a block replaces what it fills and
// undoes as one, what does not fit is told at the cell, numbers copied with
// the other decimal mark are converted, and the copied table pastes back.
// Texts are written with the decimal comma; under English settings the comma
// and the dot swap (inLocale).

#include "calculator/GridCell.h"
#include "calculator/ProgramLanguage.h"
#include "calculator/core/GridTable.h"
#include "tests/window/WindowFixture.h"
#include "ui/CoreWords.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QMenu>
#include <QPushButton>
#include <QToolTip>

#include <optional>

using namespace quorvane;
using namespace quorvane::testing;

class TestMainWindowClipboard : public QObject {
    Q_OBJECT

private slots:
    // The program's own Greek, with the forms of its counted texts, in any locale.
    void initTestCase()
    {
        applyLookOnce();
        m_texts = installTexts(QLocale::Greek);
    }

    void init()
    {
        m_window.emplace();
        form().show();
        form().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form()));
    }

    void cleanup()
    {
        QToolTip::hideText();
        QCOMPARE(m_window->boxes.unexpected, 0);
        QVERIFY(m_window->boxes.allAnswered());
        m_window.reset();
    }

    // A block pasted into a filled cell, the cursor inside its text,
    // replaces the whole text of every cell it fills; one undo in any of
    // them takes the whole paste back, one redo puts it in again.
    void blockReplacesAndUndoesAsOne_data()
    {
        QTest::addColumn<QString>("undoIn");
        QTest::addColumn<int>("undoKey");
        QTest::addColumn<int>("undoModifiers");
        QTest::addColumn<int>("redoKey");
        QTest::addColumn<int>("redoModifiers");
        const int ctrl = Qt::ControlModifier;
        const int ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
        QTest::newRow("undo in the target, Ctrl+Y")
            << "oddsCells(2)" << int(Qt::Key_Z) << ctrl << int(Qt::Key_Y) << ctrl;
        QTest::newRow("undo in a cell below") << "oddsCells(3)" << int(Qt::Key_Z) << ctrl << int(Qt::Key_Y) << ctrl;
        QTest::newRow("undo in a commission, Ctrl+Shift+Z")
            << "commissionCells(3)" << int(Qt::Key_Z) << ctrl << int(Qt::Key_Z) << ctrlShift;
    }

    void blockReplacesAndUndoesAsOne()
    {
        QFETCH(QString, undoIn);
        QFETCH(int, undoKey);
        QFETCH(int, undoModifiers);
        QFETCH(int, redoKey);
        QFETCH(int, redoModifiers);
        GridCell *target = form().oddsCells[2];
        target->setFocus();
        QTest::keyClicks(target, inLocale(QStringLiteral("3,6")));
        target->setCursorPosition(1);
        QTest::keyClicks(form().commissionCells[3], QStringLiteral("2"));
        form().wantedReturnCells[2]->setText(QStringLiteral("5"));
        const QStringList before = rows();
        QCOMPARE(before.mid(2, 2), inLocale(QStringList{"3,6|5|0", "||02"}));
        QGuiApplication::clipboard()->setText(inLocale(QStringLiteral("4,2\t10\t1\n2,5\t\t5\n")));

        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);

        QStringList pasted = before;
        pasted[2] = inLocale(QStringLiteral("4,2|10|1"));
        pasted[3] = inLocale(QStringLiteral("2,5||5"));
        QCOMPARE(rows(), pasted);

        auto *cell = form().findChild<GridCell *>(undoIn);
        cell->setFocus();
        QTest::keyClick(cell, Qt::Key(undoKey), Qt::KeyboardModifiers(undoModifiers));
        QCOMPARE(rows(), before);
        QTest::keyClick(cell, Qt::Key(redoKey), Qt::KeyboardModifiers(redoModifiers));
        QCOMPARE(rows(), pasted);

        // Typed after the paste, a cell undoes its own typing first; then
        // the paste is one step again, and after it each cell's own history
        // goes on: the odds typed before the paste.
        form().wantedReturnCells[2]->end(false);
        QTest::keyClicks(form().wantedReturnCells[2], QStringLiteral("7"));
        QTest::keyClick(form().wantedReturnCells[2], Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(rows(), pasted);
        QTest::keyClick(form().commissionCells[3], Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(rows(), before);
        QTest::keyClick(form().oddsCells[2], Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(form().oddsCells[2]->text(), QString());
        QCOMPARE(rows().mid(3), before.mid(3));
    }

    // The undo of a paste through the cell's context menu is the same step.
    void menuUndoTakesThePasteBack()
    {
        form().oddsCells[0]->setText(QStringLiteral("9"));
        form().oddsCells[0]->setFocus();
        QGuiApplication::clipboard()->setText(QStringLiteral("2\n3"));
        QTest::keyClick(form().oddsCells[0], Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(form().oddsCells[1]->text(), QStringLiteral("3"));

        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(5, 5),
                                    form().oddsCells[1]->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(form().oddsCells[1], &menuEvent);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QAction *undo = menu->findChild<QAction *>(QStringLiteral("edit-undo"));
        QVERIFY(undo);
        undo->trigger();
        menu->close();
        QCOMPARE(form().oddsCells[0]->text(), QStringLiteral("9"));
        QCOMPARE(form().oddsCells[1]->text(), QString());
    }

    // What does not fit is left out and told in a tooltip at the cell;
    // no message box appears.
    void whatDoesNotFitIsToldAtTheCell_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("lastOdds"); // oddsCells(7) after the paste
        QTest::addColumn<QString>("note");
        QTest::newRow("eleven lines from row 0") << "oddsCells(0)"
                                                 << "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n"
                                                 << "8"
                                                 << "Δεν χώρεσαν και έμειναν έξω: 3 γραμμές";
        QTest::newRow("two lines into the last row, four fields") << "oddsCells(7)"
                                                                  << "1\t2\t3\t4\n5"
                                                                  << "1"
                                                                  << "Δεν χώρεσαν και έμειναν έξω: 1 γραμμή, 1 πεδίο";
        QTest::newRow("everything fits") << "oddsCells(6)"
                                         << "1\n2"
                                         << "2"
                                         << "";
    }

    void whatDoesNotFitIsToldAtTheCell()
    {
        QFETCH(QString, cell);
        QFETCH(QString, clipboard);
        QFETCH(QString, lastOdds);
        QFETCH(QString, note);
        auto *target = form().findChild<GridCell *>(cell);
        target->setFocus();
        QGuiApplication::clipboard()->setText(clipboard);

        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);

        QCOMPARE(form().oddsCells[7]->text(), lastOdds);
        QCOMPARE(QToolTip::text(), note);
        QCOMPARE(m_window->boxes.shown.size(), 0);
    }

    // A single field pasted into a number cell with the other decimal mark
    // is converted; into a label, or typed, it stays as it is.
    void otherDecimalMarkPasted_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("before"); // with the cursor at its end
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("after");
        // clang-format off
        QTest::newRow("odds") << "oddsCells(0)" << "" << "2.10" << "2,10";
        QTest::newRow("wanted return") << "wantedReturnCells(4)" << "" << "12.75" << "12,75";
        QTest::newRow("commission, at the cursor") << "commissionCells(7)" << "" << "1.5" << "1,5";
        QTest::newRow("capital, the first line") << "capitalCell" << "" << "250.5\n3" << "250,5";
        QTest::newRow("grouped stays") << "oddsCells(1)" << "" << "1.000,5" << "1.000,5";
        QTest::newRow("two marks stay") << "wantedReturnCells(1)" << "" << "2.1.0" << "2.1.0";
        QTest::newRow("a thousand or not stays") << "oddsCells(1)" << "" << "1.000" << "1.000";
        QTest::newRow("a label stays") << "labelCells(0)" << "" << "2.10" << "2.10";
        QTest::newRow("the user's own mark") << "oddsCells(0)" << "" << "2,10" << "2,10";
        QTest::newRow("a trailing blank") << "oddsCells(0)" << "" << "3.40 " << "3,40";
        QTest::newRow("a blank before") << "wantedReturnCells(4)" << "" << " 3.40" << "3,40";
        QTest::newRow("euro before") << "oddsCells(2)" << "" << "€2.10" << "2,10";
        QTest::newRow("euro after") << "commissionCells(1)" << "" << "2.10€" << "2,10";
        QTest::newRow("dollar before") << "oddsCells(3)" << "" << "$2.10" << "2,10";
        QTest::newRow("a label keeps blanks and sign") << "labelCells(0)" << "" << "€2.10 " << "€2.10 ";
        // clang-format on
    }

    void otherDecimalMarkPasted()
    {
        QFETCH(QString, cell);
        QFETCH(QString, before);
        QFETCH(QString, clipboard);
        QFETCH(QString, after);
        auto *target = form().findChild<GridCell *>(cell);
        target->setText(before);
        target->setFocus();
        target->end(false);
        QGuiApplication::clipboard()->setText(inLocale(clipboard));

        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);

        QCOMPARE(target->text(), inLocale(after));
        // Typed, the same text stays as it is.
        target->clear();
        QTest::keyClicks(target, inLocale(QStringLiteral("2.10")));
        QCOMPARE(target->text(), inLocale(QStringLiteral("2.10")));
    }

    // Ctrl+Shift+C, then a paste into the first label cell of an empty grid,
    // gives back the labels and the inputs byte for byte.
    void copiedTablePastesBack()
    {
        const QStringList labels = {"3-1", "Χ", "u2,5", "", "0-0", "1-0", "Άλλο σκορ", "7.7"};
        const QStringList inputs = inLocale(QStringList{"11,5|54,5|5", "16|25|0", "3,25|10|2,5", "4|4|0", "2|20|0",
                                                        "9|5|1,25", "151|1000|0", "1,01|3|0"});
        for (int i = 0; i < RowCount; ++i) {
            form().labelCells[i]->setText(labels[i]);
            const QStringList cells = inputs[i].split(u'|');
            form().oddsCells[i]->setText(cells[0]);
            form().wantedReturnCells[i]->setText(cells[1]);
            form().commissionCells[i]->setText(cells[2]);
        }
        QTest::mouseClick(form().alternativeButton, Qt::LeftButton);
        QVERIFY(!form().requiredCapitalCell->text().isEmpty());
        form().capitalCell->setText(inLocale(QStringLiteral("250,5"))); // "Alternative" empties it
        form().oddsCells[0]->setFocus();
        QTest::keyClick(form().oddsCells[0], Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        const QString table = QGuiApplication::clipboard()->text();
        QCOMPARE(table, gridAsTable(form().grid(), tableHeadings()));
        const QString capital = form().capitalCell->text();

        // An empty grid, as "Clear" leaves it.
        m_window->boxes.expect(MessageAnswer::Ok);
        QTest::mouseClick(form().clearButton, Qt::LeftButton);
        for (int i = 0; i < RowCount; ++i)
            form().labelCells[i]->clear();
        QCOMPARE(rows(), QStringList(RowCount, QStringLiteral("||")));

        form().labelCells[0]->setFocus();
        QTest::keyClick(form().labelCells[0], Qt::Key_V, Qt::ControlModifier);

        QStringList shownLabels;
        for (int i = 0; i < RowCount; ++i)
            shownLabels << form().labelCells[i]->text();
        QCOMPARE(shownLabels, labels);
        QCOMPARE(rows(), inputs);
        QCOMPARE(form().capitalCell->text(), capital);
        for (int i = 0; i < RowCount; ++i)
            QCOMPARE(form().stakeCells[i]->text(), QString());
        QCOMPARE(QToolTip::text(), QString());

        // One undo takes the capital back with the rest.
        QTest::keyClick(form().labelCells[0], Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(rows(), QStringList(RowCount, QStringLiteral("||")));
        QCOMPARE(form().capitalCell->text(), QString());
    }

    // A press, Ctrl+Shift+C, "Clear" with the ticks turned, a paste into the
    // first label cell: the ticks and the capital are back, and the same
    // press at once gives the same stakes.
    void pasteBackThenPress_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("inputs"); // odds|wanted return|commission
        QTest::addColumn<QList<bool>>("ticks");  // before and after the press ("Dutch" unticks)
        QTest::addColumn<QString>("capital");
        QTest::newRow("Dutch") << "dutchButton" << QStringList{"5||0", "2||5", "4,5||0"}
                               << QList<bool>{false, false, false} << "250,5";
        QTest::newRow("Tolvan") << "fixedReturnsButton" << QStringList{"2|50|0", "3|0|0", "4|0|2,5"}
                                << QList<bool>{true, false, false} << "100";
    }

    void pasteBackThenPress()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, inputs);
        QFETCH(QList<bool>, ticks);
        QFETCH(QString, capital);
        auto *press = form().findChild<QPushButton *>(button);
        QVERIFY(press);
        for (int i = 0; i < int(inputs.size()); ++i) {
            const QStringList cells = inLocale(inputs[i]).split(u'|');
            form().labelCells[i]->setText(QStringLiteral("Σ%1").arg(i + 1));
            form().oddsCells[i]->setText(cells[0]);
            form().wantedReturnCells[i]->setText(cells[1]);
            form().commissionCells[i]->setText(cells[2]);
            form().fixedReturnBoxes[i]->setChecked(ticks[i]);
        }
        form().capitalCell->setText(inLocale(capital));
        QTest::mouseClick(press, Qt::LeftButton);
        QStringList stakes;
        for (int i = 0; i < RowCount; ++i)
            stakes << form().stakeCells[i]->text();
        const QString requiredCapital = form().requiredCapitalCell->text();
        QVERIFY(!requiredCapital.isEmpty());
        form().oddsCells[0]->setFocus();
        QTest::keyClick(form().oddsCells[0], Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);

        m_window->boxes.expect(MessageAnswer::Ok);
        QTest::mouseClick(form().clearButton, Qt::LeftButton);
        QCOMPARE(form().capitalCell->text(), QString());
        for (int i = 0; i < int(ticks.size()); ++i)
            form().fixedReturnBoxes[i]->setChecked(!ticks[i]);

        form().labelCells[0]->setFocus();
        QTest::keyClick(form().labelCells[0], Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(form().capitalCell->text(), inLocale(capital));
        for (int i = 0; i < int(ticks.size()); ++i)
            QCOMPARE(form().fixedReturnBoxes[i]->isChecked(), ticks[i]);

        QTest::mouseClick(press, Qt::LeftButton); // no message: nothing to type first
        for (int i = 0; i < RowCount; ++i)
            QCOMPARE(form().stakeCells[i]->text(), stakes[i]);
        QCOMPARE(form().requiredCapitalCell->text(), requiredCapital);
    }

private:
    std::vector<std::unique_ptr<QTranslator>> m_texts;
    MainWindow &form() { return *m_window->form; }

    // "odds|wanted return|commission" of every row.
    QStringList rows()
    {
        QStringList shown;
        for (int i = 0; i < RowCount; ++i)
            shown << form().oddsCells[i]->text() + u'|' + form().wantedReturnCells[i]->text() + u'|'
                    + form().commissionCells[i]->text();
        return shown;
    }

    std::optional<WindowUnderTest> m_window;
};

QTEST_MAIN(TestMainWindowClipboard)
#include "tst_main_window_clipboard.moc"
