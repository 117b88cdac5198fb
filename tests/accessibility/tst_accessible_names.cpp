// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers are told about the main window's controls: names,
// descriptions, roles and states, read through Qt's accessibility
// interfaces, which the AT-SPI bridge passes on.
#include "calculator/AccessibleNames.h"
#include "calculator/GridCell.h"
#include "pin/OnTop.h"
#include "tests/window/WindowFixture.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCheckBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

using namespace quorvane;
using quorvane::testing::inLocale;

namespace {

// Looks up Qt's accessibility interface for the object and stops the whole test run with qFatal
// when there is none, so every caller may use the returned pointer without a null check.
QAccessibleInterface *accessible(QObject *object)
{
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(object);
    if (!interface)
        qFatal("no accessible interface");
    return interface;
}

} // namespace

// Checks what Qt's accessibility interfaces report for the main window's controls: names and
// descriptions per row and for single controls, read-only states of result cells, the pin's
// check-box role and toggle action, and the words that stand in for the profit cell's colour.
class TestAccessibleNames : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Test mode points QStandardPaths at test-specific locations, so building windows here
        // doesn't read or write the user's own settings; it has to be set before any window is
        // built.
        QStandardPaths::setTestModeEnabled(true);
        applyLookOnce();
    }

    // Each row names a column of per-row widgets by its object-name stem. The expected name
    // carries a %1 that rowNames fills with the row number. An empty description means the widget
    // must expose none; only the tick column has one, its tooltip.
    void rowNames_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::newRow("selection label") << "labelCells"
                                         << "Σημείο %1"
                                         << "";
        QTest::newRow("left arrow") << "leftArrows"
                                    << "Προηγούμενο σημείο, σημείο %1"
                                    << "";
        QTest::newRow("right arrow") << "rightArrows"
                                     << "Επόμενο σημείο, σημείο %1"
                                     << "";
        QTest::newRow("odds") << "oddsCells"
                              << "Απόδοση, σημείο %1"
                              << "";
        QTest::newRow("wanted return") << "wantedReturnCells"
                                       << "Ζητούμενη επιστροφή, σημείο %1"
                                       << "";
        QTest::newRow("tick keeps its tooltip as description") << "fixedReturnBoxes"
                                                               << "Σταθερή επιστροφή, σημείο %1"
                                                               << "Τσεκαρισμένο = Σταθερη τιμή";
        QTest::newRow("commission") << "commissionCells"
                                    << "Προμήθεια, σημείο %1"
                                    << "";
        QTest::newRow("stake") << "stakeCells"
                               << "Ποσόν στοιχήματος, σημείο %1"
                               << "";
        QTest::newRow("profit") << "profitCells"
                                << "Κέρδος ή ζημία %, σημείο %1"
                                << "";
    }

    void rowNames()
    {
        QFETCH(QString, column);
        QFETCH(QString, name);
        QFETCH(QString, description);
        WindowUnderTest window;
        for (int i = 0; i < RowCount; ++i) {
            // Per-row widgets are found as stem plus zero-based index in parentheses: for i = 0 in
            // the odds column the object is "oddsCells(0)", and its expected name is "Απόδοση,
            // σημείο 1".
            auto *control = window.form->findChild<QWidget *>(QStringLiteral("%1(%2)").arg(column).arg(i));
            QVERIFY(control);
            // Rows are counted from 1, as the user sees them.
            QCOMPARE(accessible(control)->text(QAccessible::Name), name.arg(i + 1));
            // Comparing with the empty string fails as well when a tooltip or other text turns up
            // as the description of a column that should have none.
            QCOMPARE(accessible(control)->text(QAccessible::Description), description);
        }
    }

    // Controls that exist once in the window. A push button is named by its caption and describes
    // itself with its tooltip, and the pin does the same with its own name and tooltip.
    void singleControls_data()
    {
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::newRow("capital") << "capitalCell"
                                 << "Κεφάλαιο"
                                 << "";
        QTest::newRow("required capital") << "requiredCapitalCell"
                                          << "Απαιτούμενο κεφάλαιο"
                                          << "";
        QTest::newRow("button named by its caption, tooltip as description") << "alternativeButton"
                                                                             << "Alternative"
                                                                             << "Quorvane";
        QTest::newRow("pin, tooltip as description") << "pin"
                                                     << "Πάντα μπροστά"
                                                     << "On Top";
    }

    void singleControls()
    {
        QFETCH(QString, objectName);
        QFETCH(QString, name);
        QFETCH(QString, description);
        WindowUnderTest window;
        // A renamed or missing object makes findChild return null, and QVERIFY then fails the row
        // instead of the lookup crashing.
        auto *control = window.form->findChild<QWidget *>(objectName);
        QVERIFY(control);
        QCOMPARE(accessible(control)->text(QAccessible::Name), name);
        QCOMPARE(accessible(control)->text(QAccessible::Description), description);
    }

    // Any widget whose focus policy is not NoFocus must carry a name that isn't blank after
    // trimming, so a name of spaces alone counts as missing; the failing control's object name is
    // printed.
    void everyFocusableControlNamed()
    {
        WindowUnderTest window;
        int focusable = 0;
        for (QWidget *control : window.form->findChildren<QWidget *>()) {
            if (control->focusPolicy() == Qt::NoFocus)
                continue;
            ++focusable;
            QVERIFY2(!accessible(control)->text(QAccessible::Name).trimmed().isEmpty(),
                     qPrintable(control->objectName()));
        }
        // The exact count also fails the test when a focusable control is added or removed, even
        // one with a good name, so the number has to change together with the window.
        QCOMPARE(focusable, 81); // 50 cells, 16 arrows, 8 ticks, 6 buttons and the blue panel
    }

    // The cells the calculator fills in (required capital, stakes, profits) must say they are
    // read-only, while the input cells must not; the first odds cell and the capital cell stand
    // for the inputs.
    void resultCellsReadOnly()
    {
        WindowUnderTest window;
        std::vector<GridCell *> results{window.form->requiredCapitalCell};
        results.insert(results.end(), window.form->stakeCells.begin(), window.form->stakeCells.end());
        results.insert(results.end(), window.form->profitCells.begin(), window.form->profitCells.end());
        for (GridCell *cell : results)
            QVERIFY2(accessible(cell)->state().readOnly, qPrintable(cell->objectName()));
        QVERIFY(!accessible(window.form->oddsCells[0])->state().readOnly);
        QVERIFY(!accessible(window.form->capitalCell)->state().readOnly);
    }

    // The pin must present itself as a check box whose checked state follows pin->Display().
    // Emitting Click imitates a user's click, and the window's reaction turns Display on; the
    // accessible state is read again without any extra update.
    void pinIsACheckBoxFollowingDisplay()
    {
        WindowUnderTest window;
        OnTop *pin = window.form->pin;
        QAccessibleInterface *interface = accessible(pin);
        QCOMPARE(interface->role(), QAccessible::CheckBox);
        QVERIFY(interface->state().checkable);
        QVERIFY(!interface->state().checked);
        emit pin->Click();
        QVERIFY(pin->Display());
        QVERIFY(interface->state().checked);
        // A screen reader's toggle is a click: the window turns the pin.
        QAccessibleActionInterface *actions = interface->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        // The toggle action goes the same way as the click, so Display turns off again and the
        // checked state clears with it.
        actions->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(!pin->Display());
        QVERIFY(!interface->state().checked);
    }

    // The profit cell's colour is also given in words as its description. At odds 3 each row's
    // stake is 10 ÷ 3, about 3,33, so the two stakes stay below the return of 10: a gain. At odds
    // 1,5 each stake is about 6,66, so the two together exceed 10: a loss.
    void profitColourInWords_data()
    {
        QTest::addColumn<QString>("odds");
        QTest::addColumn<QString>("description");
        QTest::newRow("green: gain") << "3"
                                     << "κέρδος";
        QTest::newRow("red: loss") << "1,5"
                                   << "ζημία";
    }

    void profitColourInWords()
    {
        QFETCH(QString, odds);
        QFETCH(QString, description);
        WindowUnderTest window;
        MainWindow &form = *window.form;
        for (int i = 0; i < 2; ++i) {
            form.oddsCells[i]->setText(inLocale(odds));
            form.wantedReturnCells[i]->setText(QStringLiteral("10"));
        }
        // The Alternative press should succeed without any message box; boxes.unexpected counts
        // those the fixture was not told to expect.
        form.alternativeButton->click();
        QCOMPARE(window.boxes.unexpected, 0);
        for (int i = 0; i < 2; ++i)
            QCOMPARE(accessible(form.profitCells[i])->text(QAccessible::Description), description);
        // Row 2 has no odds or wanted return, so its profit cell stays white and has no
        // description.
        QCOMPARE(accessible(form.profitCells[2])->text(QAccessible::Description), QString());
        // The clear button brings up a message box, so the fixture is told beforehand to answer it
        // with Ok; after clearing, the profit description is gone too.
        window.boxes.expect(MessageAnswer::Ok);
        form.clearButton->click();
        QCOMPARE(accessible(form.profitCells[0])->text(QAccessible::Description), QString());
    }
};

// The full QTEST_MAIN is used, not the GUI-less form, because the tests build real windows and
// widgets.
QTEST_MAIN(TestAccessibleNames)
#include "tst_accessible_names.moc"
