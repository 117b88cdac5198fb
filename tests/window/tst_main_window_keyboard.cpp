// SPDX-License-Identifier: GPL-3.0-or-later
// The main window from the keyboard and the clipboard: a shortcut for every
// button, the cell to mend in focus after an input error, the grid copied
// as a table, and pasted blocks spread over the input cells.

#include "calculator/GridCell.h"
#include "calculator/core/GridTable.h"
#include "calculator/core/SelectionList.h"
#include "pin/OnTop.h"
#include "tests/window/WindowFixture.h"
#include "ui/CoreWords.h"

#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>

#include <optional>

using namespace quorvane;

// Drives the main window from the keyboard and the clipboard and checks what each key or paste
// leaves behind in the cells, the buttons, the message boxes and the clipboard. Each test
// function, and each of its data rows, gets a newly built window from init, shown and active so
// that key events reach the focused widget. Queued answers on m_window->boxes stand in for the
// user at each message box, and cleanup fails the test if a box was shown without an answer or an
// answer was left unused. Data functions give one row per case, and the test of the same name
// reads it with QFETCH.
class TestMainWindowKeyboard : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { applyLookOnce(); }

    // Rebuilding the window for every row keeps text, focus and undo history from one case out of
    // the next; waiting until the window is active makes QTest key clicks land on a widget that
    // has the focus.
    void init()
    {
        m_window.emplace();
        form().show();
        form().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form()));
    }

    // Checked before the window is destroyed, so a row that shows too many or too few message
    // boxes fails here even if its own checks passed.
    void cleanup()
    {
        QCOMPARE(m_window->boxes.unexpected, 0);
        QVERIFY(m_window->boxes.allAnswered());
        m_window.reset();
    }

    // The focus column names the widget that has the focus when the key is pressed, so each
    // shortcut is tried from a different kind of control. The boxes column counts the Cancel
    // answers the click needs, for example 1 for Clear, which asks first.
    void shortcutClicksItsButton_data()
    {
        // clang-format off
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("boxes"); // message boxes the click shows
        const int alt = Qt::AltModifier;
        QTest::newRow("Alt+A: Alternative") << int(Qt::Key_A) << alt << "oddsCells(0)" << "alternativeButton" << 1;
        QTest::newRow("Alt+D: Dutch") << int(Qt::Key_D) << alt << "commissionCells(5)" << "dutchButton" << 1;
        QTest::newRow("Alt+T: Tolvan") << int(Qt::Key_T) << alt << "capitalCell" << "fixedReturnsButton" << 1;
        QTest::newRow("Alt+C: Clear asks") << int(Qt::Key_C) << alt << "profitCells(3)" << "clearButton" << 1;
        QTest::newRow("Alt+B: About") << int(Qt::Key_B) << alt << "labelCells(0)" << "aboutButton" << 0;
        QTest::newRow("F1: Help") << int(Qt::Key_F1) << 0 << "wantedReturnCells(7)" << "helpButton" << 0;
        QTest::newRow("Alt+P: the pin") << int(Qt::Key_P) << alt << "oddsCells(0)" << "pin" << 0;
        // clang-format on
    }

    void shortcutClicksItsButton()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, focus);
        QFETCH(QString, button);
        QFETCH(int, boxes);
        // The focus widget and the target are found by object name, so a renamed control fails at
        // the QVERIFY and not with a null dereference.
        QWidget *focused = form().findChild<QWidget *>(focus);
        QVERIFY(focused);
        focused->setFocus();
        QObject *target = form().findChild<QObject *>(button);
        QVERIFY(target);
        // The pin is watched on its Click() signal and every other target on clicked(), chosen by
        // the button name.
        QSignalSpy clicks(target, button == u"pin" ? SIGNAL(Click()) : SIGNAL(clicked()));
        // Answers are queued before the key, because the box opens while keyClick is still
        // running.
        for (int n = 0; n < boxes; ++n)
            m_window->boxes.expect(MessageAnswer::Cancel);

        QTest::keyClick(focused, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

        QCOMPARE(clicks.size(), 1);
        QCOMPARE(m_window->boxes.shown.size(), boxes);
        // After Alt+P the pin's Display property has to read true.
        if (button == u"pin")
            QCOMPARE(form().pin->property("Display").toBool(), true);
        // About and Help hide the main window while their own window is up; closing that window
        // must bring the main window back.
        if (button == u"aboutButton" || button == u"helpButton") {
            // The window that the click opened, over the hidden main window.
            QVERIFY(!form().isVisible());
            QWidget *opened = nullptr;
            // The opened window is the visible top-level widget other than the form; if several
            // match, the last one in the list is kept.
            for (QWidget *window : QApplication::topLevelWidgets()) {
                if (window->isVisible() && window != &form())
                    opened = window;
            }
            QVERIFY(opened);
            QCOMPARE(opened->windowTitle(),
                     button == u"aboutButton" ? QStringLiteral("About") : QStringLiteral("Help"));
            opened->close();
            QVERIFY(form().isVisible());
        }
    }

    // Enter and Down go to the same column's next row, Up to the row above;
    // at the first and the last row they stay. The cell reached has its
    // text selected, to be typed over.
    void columnStepsByEnterAndArrows_data()
    {
        // clang-format off
        QTest::addColumn<QString>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("reached");
        const int keypad = Qt::KeypadModifier;
        QTest::newRow("Enter in the odds") << "oddsCells" << 4 << int(Qt::Key_Return) << 0 << 5;
        QTest::newRow("keypad Enter in the wanted returns") << "wantedReturnCells" << 0 << int(Qt::Key_Enter) << keypad << 1;
        QTest::newRow("Down in the commissions") << "commissionCells" << 6 << int(Qt::Key_Down) << 0 << 7;
        QTest::newRow("Down in the labels") << "labelCells" << 2 << int(Qt::Key_Down) << 0 << 3;
        QTest::newRow("Up in the odds") << "oddsCells" << 5 << int(Qt::Key_Up) << 0 << 4;
        QTest::newRow("Up in the labels") << "labelCells" << 7 << int(Qt::Key_Up) << 0 << 6;
        QTest::newRow("Enter in the last row stays") << "oddsCells" << 7 << int(Qt::Key_Return) << 0 << 7;
        QTest::newRow("Down in the last row stays") << "commissionCells" << 7 << int(Qt::Key_Down) << 0 << 7;
        QTest::newRow("Up in the first row stays") << "wantedReturnCells" << 0 << int(Qt::Key_Up) << 0 << 0;
        // clang-format on
    }

    // Fills every cell of the column with "7,i" so the reached cell can be told apart by its text.
    // With row 4 and Return, focus must move to row 5, whose whole text "7,5" is selected; in the
    // last row the same key leaves the focus on row 7.
    void columnStepsByEnterAndArrows()
    {
        QFETCH(QString, column);
        QFETCH(int, row);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, reached);
        for (int i = 0; i < RowCount; ++i)
            form()
                .findChild<GridCell *>(QStringLiteral("%1(%2)").arg(column).arg(i))
                ->setText(QStringLiteral("7,%1").arg(i));
        auto *start = form().findChild<GridCell *>(QStringLiteral("%1(%2)").arg(column).arg(row));
        start->setFocus();
        // Placing the cursor inside the text, not at its end, means that any character typed by
        // the key would show up in the middle of the start cell.
        start->setCursorPosition(1);

        QTest::keyClick(start, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

        auto *expected = form().findChild<GridCell *>(QStringLiteral("%1(%2)").arg(column).arg(reached));
        QCOMPARE(QApplication::focusWidget(), expected);
        // When the focus stays put, nothing is said about the selection, only about the focus.
        if (reached != row)
            QCOMPARE(expected->selectedText(), QStringLiteral("7,%1").arg(reached));
        // Nothing typed into any cell.
        QCOMPARE(start->text(), QStringLiteral("7,%1").arg(row));
    }

    // Alt+Left and Alt+Right press the arrow buttons of the row that has the
    // focus, whichever of its controls that is; elsewhere they do nothing.
    void arrowsOfTheFocusedRow_data()
    {
        // clang-format off
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("keys"); // L and R
        QTest::addColumn<int>("row");      // -1: no row
        QTest::newRow("odds, right") << "oddsCells(3)" << "R" << 3;
        QTest::newRow("label, right twice, left") << "labelCells(0)" << "RRL" << 0;
        QTest::newRow("profit, right") << "profitCells(7)" << "R" << 7;
        QTest::newRow("tick box, right, right") << "fixedReturnBoxes(5)" << "RR" << 5;
        QTest::newRow("wanted return, left at the first entry") << "wantedReturnCells(2)" << "L" << 2;
        QTest::newRow("commission, right thrice, left") << "commissionCells(6)" << "RRRL" << 6;
        QTest::newRow("the capital: no row") << "capitalCell" << "RL" << -1;
        QTest::newRow("a button: no row") << "dutchButton" << "R" << -1;
        // clang-format on
    }

    // The expected label texts are worked out beside the window: each R applies
    // selectionStepForward and each L selectionStepBack to the focused row's label. For "RRL" on
    // row 0 that is forward, forward, back. With row -1 the list stays as read, so every label
    // must be unchanged.
    void arrowsOfTheFocusedRow()
    {
        QFETCH(QString, focus);
        QFETCH(QString, keys);
        QFETCH(int, row);
        auto *focused = form().findChild<QWidget *>(focus);
        QVERIFY(focused);
        focused->setFocus();
        QStringList expected;
        for (int i = 0; i < RowCount; ++i)
            expected << form().labelCells[i]->text();

        for (const QChar key : keys) {
            const bool right = key == u'R';
            QTest::keyClick(focused, right ? Qt::Key_Right : Qt::Key_Left, Qt::AltModifier);
            if (row >= 0)
                expected[row] = right ? selectionStepForward(expected[row]) : selectionStepBack(expected[row]);
        }

        QStringList labels;
        for (int i = 0; i < RowCount; ++i)
            labels << form().labelCells[i]->text();
        QCOMPARE(labels, expected);
        // The keys must not move the focus off the control they were pressed in.
        QCOMPARE(QApplication::focusWidget(), focused);
    }

    void inputErrorFocusesTheCellToMend_data()
    {
        // clang-format off
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("capital");
        QTest::addColumn<QString>("row1"); // odds|wanted return|commission of row 1
        QTest::addColumn<QString>("cell");
        QTest::newRow("Dutch: capital with letters") << "dutchButton" << "1o0" << "2||0" << "capitalCell";
        QTest::newRow("Alternative: no filled row") << "alternativeButton" << "" << "2||0" << "oddsCells(0)";
        QTest::newRow("Alternative: odds with letters") << "alternativeButton" << "" << "2,x|10|0" << "oddsCells(1)";
        QTest::newRow("Tolvan: a negative wanted return") << "fixedReturnsButton" << "100" << "2|-10|0" << "wantedReturnCells(1)";
        QTest::newRow("Alternative: commission 300") << "alternativeButton" << "" << "2|10|300" << "commissionCells(1)";
        // clang-format on
    }

    // Row 1's fields come from one string split at '|'. For "2||0" the odds get "2", the wanted
    // return stays empty and the commission gets "0"; the capital is set on its own. The single
    // message box is answered with Ok, and the cell named in the row must then have the focus with
    // all its text selected.
    void inputErrorFocusesTheCellToMend()
    {
        QFETCH(QString, button);
        QFETCH(QString, capital);
        QFETCH(QString, row1);
        QFETCH(QString, cell);
        const QStringList fields = row1.split(u'|');
        form().oddsCells[1]->setText(fields[0]);
        form().wantedReturnCells[1]->setText(fields[1]);
        form().commissionCells[1]->setText(fields[2]);
        form().capitalCell->setText(capital);
        // The focus starts on a label cell, away from every cell that can be faulty, so the check
        // below proves that the button moved it.
        form().labelCells[4]->setFocus();
        m_window->boxes.expect(MessageAnswer::Ok);

        QTest::mouseClick(form().findChild<QPushButton *>(button), Qt::LeftButton);

        QCOMPARE(m_window->boxes.shown.size(), 1);
        auto *mend = form().findChild<GridCell *>(cell);
        QCOMPARE(QApplication::focusWidget(), mend);
        QCOMPARE(mend->selectedText(), mend->text());
        // Typing replaces the faulty text at once.
        QTest::keyClicks(mend, QStringLiteral("7"));
        QCOMPARE(mend->text(), QStringLiteral("7"));
    }

    // Two rows are filled and Alternative is run, so the table has worked values. gridAsTable with
    // tableHeadings() is the reference text: one line per row, fields separated by tabs.
    void copyTableShortcutAndMenu()
    {
        form().oddsCells[0]->setText(QStringLiteral("11,5"));
        form().wantedReturnCells[0]->setText(QStringLiteral("25"));
        form().oddsCells[1]->setText(QStringLiteral("16"));
        form().wantedReturnCells[1]->setText(QStringLiteral("25"));
        QTest::mouseClick(form().alternativeButton, Qt::LeftButton);
        const QString table = gridAsTable(form().grid(), tableHeadings());
        // The newlines on both sides pin this text to a whole line of the table, not to part of
        // one.
        QVERIFY(table.contains(QStringLiteral("\n0-0\t11,5\t25\t0\t2,17\t570,24\t24,95\t0\n")));

        // The clipboard is cleared before each copy, so a text left over from the first copy
        // cannot make the second check pass.
        QGuiApplication::clipboard()->clear();
        form().stakeCells[3]->setFocus();
        QTest::keyClick(form().stakeCells[3], Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), table);

        // The same from a cell's context menu.
        QGuiApplication::clipboard()->clear();
        // A mouse context-menu event at a point inside labelCells(2) opens the cell's menu, and
        // the menu is then taken from the active popup.
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(5, 5),
                                    form().labelCells[2]->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(form().labelCells[2], &menuEvent);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QAction *copyTable = menu->findChild<QAction *>(QStringLiteral("copy-table"));
        QVERIFY(copyTable);
        QCOMPARE(copyTable->text(), QStringLiteral("Αντιγραφή πίνακα"));
        copyTable->trigger();
        // The menu is closed after the action fires, so no popup is left open for cleanup.
        menu->close();
        QCOMPARE(QGuiApplication::clipboard()->text(), table);
    }

    // Each row lists odds|wanted return|commission for rows 0 to 7 after the paste, with "||0" for
    // a row left as it started. In the spreadsheet block, pasting at oddsCells(6) fills rows 6 and
    // 7 across three columns; the third line has no row left and is dropped. Pasting at
    // wantedReturnCells(0) starts at the second column, and the empty last field of "30\t" clears
    // row 1's commission. The capital takes only "250" from two lines.
    void pasteSpreadsOverTheInputCells_data()
    {
        // clang-format off
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QStringList>("rows"); // odds|wanted return|commission of rows 0 to 7
        QTest::addColumn<QString>("capital");
        const QString untouched = QStringLiteral("||0");
        QTest::newRow("a column of three odds into oddsCells(2)")
            << "oddsCells(2)" << "2,1\n3,4\n3,6\n"
            << QStringList{untouched, untouched, "2,1||0", "3,4||0", "3,6||0", untouched, untouched, untouched} << "100";
        QTest::newRow("a block of 2 x 3 fields from a spreadsheet")
            << "oddsCells(6)" << "2,1\t10\t5\r\n3,4\t20\t0\r\n4\t30\t1\r\n"
            << QStringList{untouched, untouched, untouched, untouched, untouched, untouched, "2,1|10|5", "3,4|20|0"}
            << "100";
        QTest::newRow("returns and commissions into wantedReturnCells(0)")
            << "wantedReturnCells(0)" << "25\t5\n30\t"
            << QStringList{"|25|5", "|30|", untouched, untouched, untouched, untouched, untouched, untouched} << "100";
        QTest::newRow("the capital keeps the first line")
            << "capitalCell" << "250\n300"
            << QStringList{untouched, untouched, untouched, untouched, untouched, untouched, untouched, untouched}
            << "250";
        // clang-format on
    }

    void pasteSpreadsOverTheInputCells()
    {
        QFETCH(QString, cell);
        QFETCH(QString, clipboard);
        QFETCH(QStringList, rows);
        QFETCH(QString, capital);
        auto *target = form().findChild<GridCell *>(cell);
        target->setFocus();
        // Everything in the target is selected first, as when the user replaces a cell's text by
        // pasting over it.
        target->selectAll();
        QGuiApplication::clipboard()->setText(clipboard);

        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);

        // The three input columns of every row are joined into one string each, so a whole row can
        // be compared at once.
        QStringList shown;
        for (int i = 0; i < RowCount; ++i)
            shown << form().oddsCells[i]->text() + u'|' + form().wantedReturnCells[i]->text() + u'|'
                    + form().commissionCells[i]->text();
        QCOMPARE(shown, rows);
        QCOMPARE(form().capitalCell->text(), capital);
    }

    // Under a Greek-only keyboard layout Ctrl with the C key types Ctrl+Ψ:
    // the cells' editing keys follow the key's place (its X keyboard code),
    // as the buttons' shortcuts do.
    void editingKeysByTheirPlace_data()
    {
        // clang-format off
        QTest::addColumn<int>("greekKey");
        QTest::addColumn<int>("place");
        QTest::addColumn<QString>("clipboardBefore");
        QTest::addColumn<QString>("text");      // oddsCells(2) after the key
        QTest::addColumn<QString>("below");     // oddsCells(3) after the key
        QTest::addColumn<QString>("clipboard"); // after the key
        QTest::addColumn<QString>("selected");
        QTest::newRow("Ctrl+A selects all") << 0x0391 << 38 << "" << "11,59" << "" << "" << "11,59";
        QTest::newRow("Ctrl+C copies") << 0x03A8 << 54 << "" << "11,59" << "" << "9" << "9";
        QTest::newRow("Ctrl+X cuts") << 0x03A7 << 53 << "" << "11,5" << "" << "9" << "";
        QTest::newRow("Ctrl+V pastes and spreads") << 0x03A9 << 55 << "2\n3" << "2" << "3" << "2\n3" << "";
        QTest::newRow("Ctrl+Z undoes") << 0x0396 << 52 << "" << "11,5" << "" << "" << "";
        // clang-format on
    }

    // oddsCells(2) starts as "11,5" with a typed 9, which makes "11,59", and only that 9 is
    // selected. A Ctrl key event is then sent carrying a Greek key code and a native scan code,
    // never a Latin letter. Copy leaves "9" on the clipboard, cut also removes it, and undo takes
    // the 9 away. Pasting "2\n3" puts "2" in place of the whole cell and "3" in the cell below.
    void editingKeysByTheirPlace()
    {
        QFETCH(int, greekKey);
        QFETCH(int, place);
        QFETCH(QString, clipboardBefore);
        QFETCH(QString, text);
        QFETCH(QString, below);
        QFETCH(QString, clipboard);
        QFETCH(QString, selected);
        GridCell *cell = form().oddsCells[2];
        cell->setFocus();
        cell->setText(QStringLiteral("11,5"));
        // insert() types the 9 as an edit of its own after setText, which gives undo something to
        // take back.
        cell->insert(QStringLiteral("9"));
        cell->setSelection(4, 1); // the typed 9
        QGuiApplication::clipboard()->setText(clipboardBefore);

        // A hand-built event is used because keyClick cannot set the native scan code that the
        // cell reads to place the key.
        QKeyEvent press(QEvent::KeyPress, greekKey, Qt::ControlModifier, quint32(place), 0, 0x4);
        QApplication::sendEvent(cell, &press);

        QCOMPARE(cell->text(), text);
        QCOMPARE(form().oddsCells[3]->text(), below);
        QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
        QCOMPARE(cell->selectedText(), selected);
    }

    // Ctrl+Y redoes in every cell that can be edited, as Ctrl+Shift+Z does,
    // under the Greek layout too (by the key's place).
    void redoInEveryCell_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("place");
        const int ctrl = int(Qt::ControlModifier);
        const int ctrlShift = int(Qt::ControlModifier | Qt::ShiftModifier);
        for (const char *cell :
             {"oddsCells(0)", "wantedReturnCells(4)", "commissionCells(7)", "labelCells(2)", "capitalCell"}) {
            QTest::addRow("Ctrl+Y in %s", cell) << cell << int(Qt::Key_Y) << ctrl << 29;
            QTest::addRow("Ctrl+Y under the Greek layout in %s", cell) << cell << 0x03A5 << ctrl << 29;
            QTest::addRow("Ctrl+Shift+Z in %s", cell) << cell << int(Qt::Key_Z) << ctrlShift << 52;
            QTest::addRow("Ctrl+Shift+Z under the Greek layout in %s", cell) << cell << 0x0396 << ctrlShift << 52;
        }
    }

    // Every cell named in the data goes through the same steps: set "1", type "23" at the end,
    // undo back to "1", then send the redo key with its scan code and expect "123".
    void redoInEveryCell()
    {
        QFETCH(QString, cell);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, place);
        auto *edit = form().findChild<GridCell *>(cell);
        QVERIFY(edit);
        edit->setFocus();
        edit->setText(QStringLiteral("1"));
        edit->end(false);
        QTest::keyClicks(edit, QStringLiteral("23"));
        // One undo removes both typed characters, so "23" is a single undo step here and redo has
        // to bring back both.
        edit->undo();
        QCOMPARE(edit->text(), QStringLiteral("1"));

        QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), quint32(place), 0, 0x4);
        QApplication::sendEvent(edit, &press);
        QCOMPARE(edit->text(), QStringLiteral("123"));
    }

private:
    // Only valid between init and cleanup, while m_window holds a window.
    MainWindow &form() { return *m_window->form; }

    // Set in init and reset in cleanup, so each test function and each data row works on a window
    // of its own.
    std::optional<WindowUnderTest> m_window;
};

QTEST_MAIN(TestMainWindowKeyboard)
#include "tst_main_window_keyboard.moc"
