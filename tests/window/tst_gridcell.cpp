// SPDX-License-Identifier: GPL-3.0-or-later
// A grid cell holds one line of any length, whatever arrives in it.

#include "calculator/ApplicationLook.h"
#include "calculator/GridCell.h"
#include "calculator/core/CellText.h"

#include <QApplication>
#include <QClipboard>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>

using namespace quorvane;

// Checks GridCell, a one-line editable cell. Text arriving by paste, setText or insert keeps only
// its first line and is cut at CellCharacterLimit, with the textCut signal noting each cut. The
// text is centred. A read-only cell refuses edits yet lets its text be selected and copied. The
// keypad's decimal keys type the locale's decimal point. Each test builds its own cell and sets
// the system clipboard just before pasting.
class TestGridCell : public QObject {
    Q_OBJECT

private slots:
    // QTEST_MAIN with widgets creates a QApplication, which the cast relies on. The look is
    // applied once before all tests.
    void initTestCase() { applyApplicationLook(*qobject_cast<QApplication *>(QCoreApplication::instance())); }

    void pasteKeepsTheFirstLine_data()
    {
        // clang-format off
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("selectionStart");
        QTest::addColumn<int>("selectionLength");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("after");
        // LF, CR LF and a lone CR each end the first line. A break at the very start leaves
        // nothing.
        QTest::newRow("LF into an empty cell") << "" << 0 << 0 << "12,5\n7" << "12,5";
        QTest::newRow("CR LF from a spreadsheet") << "" << 0 << 0 << "11,5\r\n16\r\n" << "11,5";
        QTest::newRow("lone CR") << "" << 0 << 0 << "3\r4" << "3";
        QTest::newRow("break first") << "" << 0 << 0 << "\n25" << "";
        QTest::newRow("no break") << "" << 0 << 0 << "2,17" << "2,17";
        // Only the first line goes in at the cursor or over the selection: 1234 with 23 selected
        // and 9\n8 pasted gives 194.
        QTest::newRow("into the middle") << "ab" << 1 << 0 << "x\ny" << "axb";
        QTest::newRow("over a selection") << "1234" << 1 << 2 << "9\n8" << "194";
        // The pasted b equals the text after the cursor, so a result of ab would show the insert
        // was dropped.
        QTest::newRow("inserted text repeats the old") << "ab" << 1 << 0 << "b\nb" << "abb";
        QTest::newRow("appended") << "0-" << 2 << 0 << "1\r\n2-2" << "0-1";
        // clang-format on
    }

    void pasteKeepsTheFirstLine()
    {
        QFETCH(QString, before);
        QFETCH(int, selectionStart);
        QFETCH(int, selectionLength);
        QFETCH(QString, clipboard);
        QFETCH(QString, after);
        GridCell cell;
        cell.setText(before);
        cell.setSelection(selectionStart, selectionLength);
        // With no selection, the cursor is placed explicitly so the paste lands at selectionStart.
        if (selectionLength == 0)
            cell.setCursorPosition(selectionStart);
        QGuiApplication::clipboard()->setText(clipboard);

        QTest::keySequence(&cell, QKeySequence::Paste);

        QCOMPARE(cell.text(), after);
        // The cell goes on taking typing as a one-line box.
        cell.end(false);
        QTest::keyClicks(&cell, QStringLiteral("5"));
        QCOMPARE(cell.text(), after + QStringLiteral("5"));
    }

    void setTextKeepsTheFirstLine()
    {
        GridCell cell;
        cell.setText(QStringLiteral("a\r\nb"));
        // CR LF given to setText also ends the first line.
        QCOMPARE(cell.text(), QStringLiteral("a"));
    }

    // What arrives past the bound is cut there, with a note at the cell;
    // the text on both sides of the cursor stays.
    void cutAtTheBound_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("how"); // "paste", "type", "insert" (a spread paste), "set"
        QTest::addColumn<QString>("arriving");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("noted");
        const QString full(CellCharacterLimit, u'7');
        const QString oneShort(CellCharacterLimit - 1, u'7');
        // A paste of 17,000,000 characters is cut to exactly the bound, with one note.
        QTest::newRow("paste 17,000,000 characters")
            << "" << 0 << "paste" << QString(17000000, u'5') << QString(CellCharacterLimit, u'5') << true;
        QTest::newRow("paste into the middle") << "ab" << 1 << "paste" << QString(CellCharacterLimit, u'5')
                                               << u'a' + QString(CellCharacterLimit - 2, u'5') + u'b' << true;
        // Pasting one character into a cell one short of the bound fits without a note.
        QTest::newRow("paste that just fits") << oneShort << 0 << "paste"
                                              << "5" << u'5' + oneShort << false;
        // Typing into a full cell adds nothing but still emits the note.
        QTest::newRow("type at the bound") << full << int(CellCharacterLimit) << "type"
                                           << "8" << full << true;
        QTest::newRow("type the last character") << oneShort << 0 << "type"
                                                 << "8" << u'8' + oneShort << false;
        QTest::newRow("spread paste piece") << "" << 0 << "insert" << QString(CellCharacterLimit + 5, u'5')
                                            << QString(CellCharacterLimit, u'5') << true;
        QTest::newRow("set by the program") << "" << 0 << "set" << full + u'9' << full << true;
        // One slot is left, but the emoji needs two UTF-16 units, so neither half is kept and a
        // note is emitted.
        QTest::newRow("surrogate pair across the bound")
            << oneShort << int(CellCharacterLimit - 1) << "paste" << QStringLiteral("😀") << oneShort << true;
    }

    void cutAtTheBound()
    {
        QFETCH(QString, before);
        QFETCH(int, cursor);
        QFETCH(QString, how);
        QFETCH(QString, arriving);
        QFETCH(QString, after);
        QFETCH(bool, noted);
        GridCell cell;
        cell.setText(before);
        cell.setCursorPosition(cursor);
        QSignalSpy cuts(&cell, &GridCell::textCut);
        if (how == u"paste") {
            QGuiApplication::clipboard()->setText(arriving);
            QTest::keySequence(&cell, QKeySequence::Paste);
        } else if (how == u"type") {
            QTest::keyClicks(&cell, arriving);
        } else if (how == u"insert") {
            cell.insert(arriving);
        } else {
            cell.setText(arriving);
        }
        // Sizes are compared first so a failure reports two numbers instead of printing millions
        // of characters.
        QCOMPARE(cell.text().size(), after.size());
        QVERIFY(cell.text() == after);
        QCOMPARE(cuts.size(), noted ? 1 : 0);
        // Still an editable cell: one character less makes room for one.
        if (how != u"set") {
            cell.end(false);
            // Backspace then one typed character keeps the length at the bound, with the 4 last.
            QTest::keyClick(&cell, Qt::Key_Backspace);
            QTest::keyClicks(&cell, QStringLiteral("4"));
            QCOMPARE(cell.text().size(), after.size());
            QVERIFY(cell.text().endsWith(u'4'));
        }
    }

    void centredText() { QCOMPARE(GridCell().alignment() & Qt::AlignHCenter, Qt::AlignHCenter); }

    // A read-only cell takes the focus and lets its text be selected and
    // copied; typing, pasting and deleting change nothing.
    void readOnlyCellRefusesEdits_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("digits") << "12";
        QTest::newRow("letters") << "ab";
        QTest::newRow("paste") << "";
    }

    void readOnlyCellRefusesEdits()
    {
        QFETCH(QString, typed);
        GridCell cell;
        cell.setText(QStringLiteral("570,24"));
        cell.setReadOnly(true);
        // Read-only keeps Tab and click focus, so the text can still be reached for selecting.
        QVERIFY(cell.focusPolicy() & Qt::TabFocus);
        QVERIFY(cell.focusPolicy() & Qt::ClickFocus);
        // Shown and activated so key events reach the focused cell.
        cell.show();
        QVERIFY(QTest::qWaitForWindowActive(&cell));
        cell.setFocus();

        if (typed.isEmpty()) {
            QGuiApplication::clipboard()->setText(QStringLiteral("9"));
            QTest::keySequence(&cell, QKeySequence::Paste);
        } else {
            QTest::keyClicks(&cell, typed);
        }
        // Backspace, then Home and Delete, try to remove text from both ends.
        QTest::keyClick(&cell, Qt::Key_Backspace);
        QTest::keyClick(&cell, Qt::Key_Home);
        QTest::keyClick(&cell, Qt::Key_Delete);
        QCOMPARE(cell.text(), QStringLiteral("570,24"));

        QTest::keySequence(&cell, QKeySequence::SelectAll);
        QCOMPARE(cell.selectedText(), QStringLiteral("570,24"));
        // Cleared first, so the text read back can only come from the Copy.
        QGuiApplication::clipboard()->clear();
        QTest::keySequence(&cell, QKeySequence::Copy);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("570,24"));
    }

    // The keypad's decimal key types this run's decimal separator (LANG, set
    // by ctest); the main keyboard's keys stay as typed.
    void keypadDecimalKeyTypesTheSeparator_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("keypad");
        QTest::addColumn<bool>("separator"); // else the key's own character
        QTest::newRow("keypad period") << int(Qt::Key_Period) << true << true;
        QTest::newRow("keypad comma") << int(Qt::Key_Comma) << true << true;
        QTest::newRow("main period") << int(Qt::Key_Period) << false << false;
        QTest::newRow("main comma") << int(Qt::Key_Comma) << false << false;
    }

    void keypadDecimalKeyTypesTheSeparator()
    {
        QFETCH(int, key);
        QFETCH(bool, keypad);
        QFETCH(bool, separator);
        // The character the key would type on the main keyboard.
        const QChar own = key == Qt::Key_Period ? u'.' : u',';
        GridCell cell;
        cell.setText(QStringLiteral("2"));
        cell.setCursorPosition(1);
        // The key's own character is passed, so the cell sees the same text a real press would
        // produce.
        QTest::keyClick(&cell, Qt::Key(key), keypad ? Qt::KeypadModifier : Qt::NoModifier, own.toLatin1());
        QTest::keyClicks(&cell, QStringLiteral("10"));
        // With keypad, a press of either period or comma yields the locale's decimal point;
        // without keypad, the key's own character is kept.
        const QString expected = QStringLiteral("2") + (separator ? QLocale().decimalPoint() : QString(own)) + "10";
        QCOMPARE(cell.text(), expected);
    }

    void keypadDecimalKeyLeavesAReadOnlyCell()
    {
        GridCell cell;
        cell.setText(QStringLiteral("5"));
        cell.setReadOnly(true);
        // A keypad decimal press on a read-only cell leaves the text unchanged.
        QTest::keyClick(&cell, Qt::Key_Period, Qt::KeypadModifier, '.');
        QCOMPARE(cell.text(), QStringLiteral("5"));
    }
};

QTEST_MAIN(TestGridCell)
#include "tst_gridcell.moc"
