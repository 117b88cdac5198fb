// SPDX-License-Identifier: GPL-3.0-or-later
// A window's shortcuts by the keys' places: under the Greek layout Alt with
// the key of A types Alt+α, and still presses what Alt+A presses; in that
// window only, in widgets added later too.

#include "calculator/KeyPlaceShortcuts.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <memory>

using namespace quorvane;

// Tests KeyPlaceShortcuts in two ways: placeOf, which maps a Qt letter key to a number for the
// key's place, and an installed instance that turns a key event carrying a place into the chord
// registered for that place's letter.
class TestKeyPlaceShortcuts : public QObject {
    Q_OBJECT
private slots:
    // The letters' places run on without gaps within each row: Q 24 to P 33 is ten keys, A 38 to L
    // 46 is nine, and Z 52 to M 58 is seven. Keys that are not letters, such as F1 and Left, give
    // 0.
    void placesOfLetters_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("place");
        QTest::newRow("Q, first of the top row") << int(Qt::Key_Q) << 24;
        QTest::newRow("P, last of the top row") << int(Qt::Key_P) << 33;
        QTest::newRow("A") << int(Qt::Key_A) << 38;
        QTest::newRow("L, last of the middle row") << int(Qt::Key_L) << 46;
        QTest::newRow("Z") << int(Qt::Key_Z) << 52;
        QTest::newRow("N") << int(Qt::Key_N) << 57;
        QTest::newRow("M, last of the bottom row") << int(Qt::Key_M) << 58;
        QTest::newRow("F1 has no letter's place") << int(Qt::Key_F1) << 0;
        QTest::newRow("Left has no letter's place") << int(Qt::Key_Left) << 0;
    }

    void placesOfLetters()
    {
        QFETCH(int, key);
        QFETCH(int, place);
        // QCOMPARE needs both sides of the same type, hence the quint32 cast of the expected
        // place.
        QCOMPARE(KeyPlaceShortcuts::placeOf(Qt::Key(key)), quint32(place));
    }

    void keyByItsPlace_data()
    {
        // clang-format off
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("typed");   // the text the key press carries
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("place");
        QTest::addColumn<QString>("target");  // cell, added later, or another window's cell
        QTest::addColumn<bool>("editingKeys");
        QTest::addColumn<int>("presses");     // of Alt+A's action
        QTest::addColumn<QString>("text");    // in the target afterwards
        QTest::addColumn<QString>("selected");
        const int alt = Qt::AltModifier;
        const int ctrl = Qt::ControlModifier;
        // These are Qt's key codes for the Greek capitals Α and Ψ, which are their Unicode values;
        // the typed text carries the small letters.
        const int alpha = 0x0391, psi = 0x03A8;
        // Alt+α at place 38, A's place in placesOfLetters, fires the Alt+A action once and types
        // nothing, so the cell keeps "1234".
        QTest::newRow("Alt+α at A's place") << alpha << "α" << alt << 38 << "cell" << false << 1 << "1234" << "";
        QTest::newRow("Alt+α on the keypad's modifier too") << alpha << "α" << (alt | int(Qt::KeypadModifier)) << 38 << "cell" << false << 1 << "1234" << "";
        // The event is sent straight to the cell and never reaches Qt's shortcut map, so a Latin
        // Alt+A counts no press here.
        QTest::newRow("Alt+A in Latin is left to Qt's shortcut") << int(Qt::Key_A) << "" << alt << 38 << "cell" << false << 0 << "1234" << "";
        QTest::newRow("α alone types") << alpha << "α" << 0 << 38 << "cell" << false << 0 << "1234α" << "";
        QTest::newRow("Ctrl+Alt+α is another chord") << alpha << "α" << (alt | ctrl) << 38 << "cell" << false << 0 << "1234α" << "";
        // Place 54 has no chord registered for its letter, so ψ is typed as usual.
        QTest::newRow("Alt at another letter's place") << psi << "ψ" << alt << 54 << "cell" << false << 0 << "1234ψ" << "";
        QTest::newRow("a widget put in the window later") << alpha << "α" << alt << 38 << "later" << false << 1 << "1234" << "";
        QTest::newRow("another window keeps its keys") << alpha << "α" << alt << 38 << "other" << false << 0 << "1234α" << "";
        // With addEditingKeys, Ctrl at A's place acts as Ctrl+A and selects all of "1234" without
        // typing α.
        QTest::newRow("Ctrl+Α selects all by its place") << alpha << "α" << ctrl << 38 << "cell" << true << 0 << "1234" << "1234";
        QTest::newRow("editing keys only where asked") << alpha << "α" << ctrl << 38 << "cell" << false << 0 << "1234" << "";
        QTest::newRow("no editing key in another window") << alpha << "α" << ctrl << 38 << "other" << true << 0 << "1234" << "";
        // clang-format on
    }

    void keyByItsPlace()
    {
        QFETCH(int, key);
        QFETCH(QString, typed);
        QFETCH(int, modifiers);
        QFETCH(int, place);
        QFETCH(QString, target);
        QFETCH(bool, editingKeys);
        QFETCH(int, presses);
        QFETCH(QString, text);
        QFETCH(QString, selected);
        QWidget window;
        auto *cell = new QLineEdit(QStringLiteral("1234"), &window);
        QWidget other;
        auto *otherCell = new QLineEdit(QStringLiteral("1234"), &other);
        int pressed = 0;
        // The window owns the shortcuts object, and only that window's widgets are affected; the
        // `other` window is there to show this.
        auto *keys = new KeyPlaceShortcuts(&window);
        keys->add({Qt::AltModifier, Qt::Key_A}, [&pressed] { ++pressed; });
        if (editingKeys)
            keys->addEditingKeys();
        // This cell is made after add() and addEditingKeys(), so its row checks that widgets
        // joining the window later are covered too.
        auto *later = new QLineEdit(QStringLiteral("1234"), &window);
        QLineEdit *receiver = target == u"cell" ? cell : target == u"later" ? later : otherCell;
        // With no selection and the cursor at the end, typed text is appended ("1234α"), and a
        // selection can only come from the key itself.
        receiver->deselect();
        receiver->end(false);

        // The place goes in as the native scan code; the native virtual key and the native
        // modifiers stay 0.
        QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), quint32(place), 0, 0, typed);
        QApplication::sendEvent(receiver, &press);

        QCOMPARE(pressed, presses);
        QCOMPARE(receiver->text(), text);
        QCOMPARE(receiver->selectedText(), selected);
    }

    // The chord itself is a shortcut of the window, wherever its focus is.
    void chordIsTheWindowsShortcut()
    {
        // The window must be shown and exposed before its shortcut can take a key sent to the
        // focused cell.
        QWidget window;
        auto *cell = new QLineEdit(&window);
        int pressed = 0;
        (new KeyPlaceShortcuts(&window))->add({Qt::AltModifier, Qt::Key_A}, [&pressed] { ++pressed; });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        cell->setFocus();

        // The trailing 0 sets no delay.
        QTest::keyClick(cell, Qt::Key_A, Qt::AltModifier, 0);

        QCOMPARE(pressed, 1);
    }
};

// With QtWidgets in use, QTEST_MAIN creates the QApplication that the widgets need.
QTEST_MAIN(TestKeyPlaceShortcuts)
#include "tst_key_place_shortcuts.moc"
