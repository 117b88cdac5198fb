// SPDX-License-Identifier: GPL-3.0-or-later
// The exchange window from the main window: opened and closed by Alt+X (also
// by the key's place under the Greek layout), by the cells' menu and by
// Escape; cases typed into it give the stakes and results shown; its keys
// (Enter and the arrows in a column, the copied table, a pasted block), its
// names for screen readers, its notes for a field to mend, and its rows kept
// across a restart in a file beside the grid.

#include "calculator/ExchangeTable.h"
#include "calculator/ExchangeWindow.h"
#include "calculator/GridCell.h"
#include "calculator/core/ExchangeFile.h"
#include "tests/statefile/TestSupport.h"
#include "tests/window/WindowFixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSettings>

#include <optional>

using namespace quorvane;
using namespace quorvane::testing;

namespace {
// Settings of a throwaway configuration folder, set before any is read.
QTemporaryDir configFolder;

// Reads a value under the same organization and application names that init() clears, returned as
// text, so a stored bool comes back as "true" or "false".
QString setting(const QString &key)
{
    return QSettings(QStringLiteral("Quorvane"), QStringLiteral("Quorvane")).value(key).toString();
}

// Scans the top-level widgets for the first ExchangeWindow and returns null if there is none; a
// closed window that still exists is still found, which lets exchangeShown() tell hidden from
// absent.
ExchangeWindow *exchangeWindow()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *exchange = qobject_cast<ExchangeWindow *>(window))
            return exchange;
    }
    return nullptr;
}

bool exchangeShown()
{
    ExchangeWindow *window = exchangeWindow();
    return window && window->isVisible();
}

// Looks a field up by object name: a single field such as "amount" by its bare name (row left at
// -1), a row's field as "name(row)", so cell("odds", 2) finds "odds(2)". A missing field gives a
// warning naming it and a null result.
GridCell *cell(const QString &name, int row = -1)
{
    const QString objectName = row < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(row);
    auto *found = exchangeWindow()->findChild<GridCell *>(objectName);
    if (!found)
        qWarning("no cell %s", qPrintable(objectName));
    return found;
}

// Chooses the `index`th entry of a closed list with the keyboard.
void choose(QComboBox *list, int index)
{
    // Home first puts the list on entry 0 whatever was chosen before, so index 3 means Home then
    // Down three times.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Home);
    for (int n = 0; n < index; ++n)
        QTest::keyClick(list, Qt::Key_Down);
}

// Types `texts` down the column `name` from its first row, Down between rows.
void typeColumn(const QString &name, const QStringList &texts)
{
    // Focus starts at row 0 and Down is pressed only between texts, so focus ends on the last
    // typed row; with {"16", "8,4"}, "16" goes into row 0, Down, then "8,4" into row 1.
    cell(name, 0)->setFocus();
    for (int i = 0; i < texts.size(); ++i) {
        QTest::keyClicks(QApplication::focusWidget(), inLocale(texts[i]));
        if (i + 1 < texts.size())
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    }
}

// Opens the window with Alt+X from the main window and waits until it is
// the active window, as the program makes it.
ExchangeWindow *openWithAltX(QWidget *mainWindowCell)
{
    // The key goes to a main-window cell, because the shortcut is tested from the main window.
    QTest::keyClick(mainWindowCell, Qt::Key_X, Qt::AltModifier);
    ExchangeWindow *window = exchangeWindow();
    // Returns null if the window was not made, is hidden, or does not become active within the
    // wait's timeout; every caller wraps this in QVERIFY.
    if (!window || !window->isVisible() || !QTest::qWaitForWindowActive(window))
        return nullptr;
    return window;
}

// Texts of rows 0 to rows-1 of one column, in row order, for comparison with a whole expected
// list.
QStringList column(const QString &name, int rows)
{
    QStringList texts;
    for (int i = 0; i < rows; ++i)
        texts << cell(name, i)->text();
    return texts;
}
} // namespace

// Each test runs against a fresh WindowUnderTest built in init() and destroyed in cleanup(), with
// settings cleared in between, so no window state or stored setting passes from one test to the
// next.
class TestExchangeWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(configFolder.isValid());
        // Settings must land in the throwaway folder before anything reads them, so this runs once
        // before any test builds a window.
        qputenv("XDG_CONFIG_HOME", configFolder.path().toUtf8());
        applyLookOnce();
    }

    void init()
    {
        // Clearing first stops an "Exchange/open" of true left by an earlier test from reopening
        // the exchange window when the next main window is built.
        QSettings(QStringLiteral("Quorvane"), QStringLiteral("Quorvane")).clear();
        m_window.emplace();
        form().show();
        form().activateWindow();
        // Key clicks below are sent to the main window's cells, so it must be shown and active
        // before a test starts.
        QVERIFY(QTest::qWaitForWindowActive(&form()));
    }

    void cleanup()
    {
        // Every test must end with the fixture's boxes.unexpected count at zero; the fixture is
        // then destroyed before the next init() builds another.
        QCOMPARE(m_window->boxes.unexpected, 0);
        m_window.reset();
    }

    void shortcutOpensAndCloses_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("place");
        // The second column is passed as the key event's native scan code; both rows give the same
        // value, so the second row can open the window only if it is matched by the key's place
        // rather than by the character it types.
        QTest::newRow("Alt+X") << int(Qt::Key_X) << 53;
        QTest::newRow("Alt with the X key's place under the Greek layout") << 0x03C7 << 53;
    }

    void shortcutOpensAndCloses()
    {
        QFETCH(int, key);
        QFETCH(int, place);
        // Alt+X goes through QTest; any other key is sent as a raw QKeyEvent carrying the native
        // scan code and native modifiers, which QTest::keyClick cannot set.
        const auto altKey = [&](QWidget *target) {
            if (key == Qt::Key_X) {
                QTest::keyClick(target, Qt::Key_X, Qt::AltModifier);
                return;
            }
            QKeyEvent press(QEvent::KeyPress, key, Qt::AltModifier, quint32(place), 0, 0x8);
            QApplication::sendEvent(target, &press);
        };
        QVERIFY(!exchangeShown());
        altKey(form().oddsCells[0]);
        QVERIFY(exchangeShown());
        QVERIFY(form().isVisible()); // the main window stays
        QCOMPARE(exchangeWindow()->windowTitle(), QStringLiteral("Υπολογισμός ανταλλακτηρίου"));
        // The open state is stored at once on each open and close, not only when the program ends.
        QCOMPARE(setting(QStringLiteral("Exchange/open")), QStringLiteral("true"));
        altKey(form().oddsCells[0]);
        QVERIFY(!exchangeShown());
        QCOMPARE(setting(QStringLiteral("Exchange/open")), QStringLiteral("false"));

        // From inside the window the same key closes it, and so does Escape.
        altKey(form().oddsCells[0]);
        QVERIFY(exchangeShown());
        QVERIFY(QTest::qWaitForWindowActive(exchangeWindow()));
        // Sent to a cell of the exchange window itself, which now has the focus.
        altKey(cell(QStringLiteral("odds"), 2));
        QVERIFY(!exchangeShown());
        // The window manager gives the main window the focus again.
        form().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form()));
        QVERIFY(openWithAltX(form().oddsCells[0]));
        // Escape is pressed in the amount field, so it closes the window from a field and also
        // records it as closed.
        QTest::keyClick(cell(QStringLiteral("amount")), Qt::Key_Escape);
        QVERIFY(!exchangeShown());
        QCOMPARE(setting(QStringLiteral("Exchange/open")), QStringLiteral("false"));
    }

    void cellMenuOpens()
    {
        // A mouse context-menu event at (5, 5) inside the second commission cell, with the
        // matching global point, opens the cells' menu as a right click would.
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(5, 5),
                                    form().commissionCells[1]->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(form().commissionCells[1], &menuEvent);
        // The menu shows as the application's active popup, so it is taken from there rather than
        // searched for.
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QAction *exchange = menu->findChild<QAction *>(QStringLiteral("exchange"));
        QVERIFY(exchange);
        QCOMPARE(exchange->text(), QStringLiteral("Ανταλλακτήριο…"));
        // The action is found by its object name "exchange", so a change of caption still finds
        // it; the caption is checked on its own line.
        exchange->trigger();
        // Closing the popup leaves the exchange window as the only thing left to check.
        menu->close();
        QVERIFY(exchangeShown());
    }

    // Each case typed as a user types it: the mode chosen, the amount and
    // the commission typed, the rows typed down their columns, then Enter in
    // the amount (or Ctrl+Enter where the mode has no amount).
    void casesTyped_data()
    {
        // Mode and back kind are indices into their lists as choose() picks them; an empty list or
        // string means the case leaves that field or column out.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("commission");
        QTest::addColumn<QStringList>("odds");
        QTest::addColumn<QStringList>("backOdds");
        QTest::addColumn<QStringList>("backStakes");
        QTest::addColumn<int>("backKind");
        QTest::addColumn<QStringList>("stakes");
        QTest::addColumn<QStringList>("liabilities");
        QTest::addColumn<QStringList>("firstAfter");
        QTest::addColumn<QStringList>("secondAfter");
        QTest::addColumn<QString>("noneWinsAfter");
        QTest::addColumn<QString>("totalStake");
        QTest::addColumn<QString>("worst");

        // Each row's liability is its stake times its odds less one: 9,78 × 15 = 146,70 and 18,63
        // × 7,4 = 137,86, as the liabilities listed.
        QTest::newRow("lay to a liability of 100")
            << 0 << "100"
            << "5" << QStringList{"16", "8,4", "10,5", "29", "20"} << QStringList() << QStringList() << 0
            << QStringList{"9,78", "18,63", "14,90", "5,39", "7,82"}
            << QStringList{"146,70", "137,86", "141,55", "150,92", "148,58"}
            << QStringList{"-99,96", "-99,97", "-99,93", "-99,79", "-99,88"} << QStringList() << "53,69"
            << "56,52"
            << "-99,97";
        // The three stakes add to the total asked for, 29,42 + 14,70 + 5,88 = 50,00, which is also
        // the total stake expected; this case leaves the commission empty.
        QTest::newRow("lay for a total stake of 50")
            << 1 << "50"
            << "" << QStringList{"3", "6", "15"} << QStringList() << QStringList() << 0
            << QStringList{"29,42", "14,70", "5,88"} << QStringList() << QStringList{"-38,26", "-38,20", "-38,20"}
            << QStringList() << "50,00"
            << "50,00"
            << "-38,26";
        // The stakes split the amount in inverse proportion to the odds: 1/3 against 1/4 is 4 to
        // 3, so 100 gives 57,14 and 42,86.
        QTest::newRow("back dutch on an exchange")
            << 2 << "100"
            << "5" << QStringList{"3", "4"} << QStringList() << QStringList() << 0 << QStringList{"57,14", "42,86"}
            << QStringList() << QStringList{"67,84", "67,86"} << QStringList() << ""
            << "100,00"
            << "67,84";
        // Modes 3 and on have no amount field; these cases fill a back bet per row and end with
        // Ctrl+Enter.
        QTest::newRow("back and lay, a normal bet")
            << 3 << ""
            << "5" << QStringList{"2,6"} << QStringList{"2,5"} << QStringList{"100"} << 0 << QStringList{"98,04"}
            << QStringList{"156,86"} << QStringList{"-6,86"} << QStringList{"-6,86"} << ""
            << ""
            << "-6,86";
        // Back kinds 1 and 2 use the same odds and stakes, so the only difference between these
        // two cases is whether the stake is returned, and it changes every result.
        QTest::newRow("back and lay, a free bet, stake not returned")
            << 3 << ""
            << "5" << QStringList{"5,2"} << QStringList{"5"} << QStringList{"10"} << 1 << QStringList{"7,76"}
            << QStringList{"32,59"} << QStringList{"7,40"} << QStringList{"7,37"} << ""
            << ""
            << "7,37";
        QTest::newRow("back and lay, a free bet, stake returned")
            << 3 << ""
            << "5" << QStringList{"5,2"} << QStringList{"5"} << QStringList{"10"} << 2 << QStringList{"9,71"}
            << QStringList{"40,78"} << QStringList{"9,21"} << QStringList{"9,22"} << ""
            << ""
            << "9,21";
    }

    void casesTyped()
    {
        QFETCH(int, mode);
        QFETCH(QString, amount);
        QFETCH(QString, commission);
        QFETCH(QStringList, odds);
        QFETCH(QStringList, backOdds);
        QFETCH(QStringList, backStakes);
        QFETCH(int, backKind);
        QFETCH(QStringList, stakes);
        QFETCH(QStringList, liabilities);
        QFETCH(QStringList, firstAfter);
        QFETCH(QStringList, secondAfter);
        QFETCH(QString, noneWinsAfter);
        QFETCH(QString, totalStake);
        QFETCH(QString, worst);

        QVERIFY(openWithAltX(form().oddsCells[0]));
        ExchangeWindow &window = *exchangeWindow();
        choose(window.findChild<QComboBox *>(QStringLiteral("mode")), mode);
        // The amount field is shown exactly when the case has an amount, so this also checks that
        // the mode hides it where it has none.
        QCOMPARE(cell(QStringLiteral("amount"))->isVisibleTo(&window), !amount.isEmpty());
        QTest::keyClicks(cell(QStringLiteral("commission")), inLocale(commission));
        typeColumn(QStringLiteral("odds"), odds);
        if (!backOdds.isEmpty()) {
            typeColumn(QStringLiteral("backOdds"), backOdds);
            typeColumn(QStringLiteral("backStake"), backStakes);
            // The back kind is chosen only for row 0, the one row these cases fill.
            choose(window.findChild<QComboBox *>(QStringLiteral("backKind(0)")), backKind);
        }
        if (amount.isEmpty()) {
            // Ctrl+Enter is pressed in the first odds cell because no amount field is visible to
            // take a plain Enter.
            QTest::keyClick(cell(QStringLiteral("odds"), 0), Qt::Key_Return, Qt::ControlModifier);
        } else {
            QTest::keyClicks(cell(QStringLiteral("amount")), inLocale(amount));
            QTest::keyClick(cell(QStringLiteral("amount")), Qt::Key_Return);
        }

        // An empty note means the calculation ran without a problem; every result check below
        // depends on it.
        QCOMPARE(window.note(), QString());
        QCOMPARE(column(QStringLiteral("stake"), int(stakes.size())), inLocale(stakes));
        if (!liabilities.isEmpty())
            QCOMPARE(column(QStringLiteral("liability"), int(liabilities.size())), inLocale(liabilities));
        QCOMPARE(column(QStringLiteral("firstAfter"), int(firstAfter.size())), inLocale(firstAfter));
        if (!secondAfter.isEmpty())
            QCOMPARE(column(QStringLiteral("secondAfter"), int(secondAfter.size())), inLocale(secondAfter));
        // The rows left empty show nothing.
        QCOMPARE(cell(QStringLiteral("stake"), int(stakes.size()))->text(), QString());
        QCOMPARE(cell(QStringLiteral("noneWins1"))->text(), inLocale(noneWinsAfter));
        // The none-wins result is visible only in modes 0 and 1, whatever it contains.
        QCOMPARE(cell(QStringLiteral("noneWins1"))->isVisibleTo(&window), mode <= 1);
        if (!totalStake.isEmpty())
            QCOMPARE(cell(QStringLiteral("total0"))->text(), inLocale(totalStake));
        // The third total is compared with the worst outcome of each case, for example -99,97 in
        // the first, the lowest of its listed results.
        QCOMPARE(cell(QStringLiteral("total2"))->text(), inLocale(worst));
    }

    // Enter and Down go down a column, Up goes up; the last row stays.
    void enterAndArrowsMoveInAColumn()
    {
        QVERIFY(openWithAltX(form().oddsCells[0]));
        GridCell *first = cell(QStringLiteral("label"), 0);
        first->setFocus();
        // Plain Return moves down from the first label, as Down does.
        QTest::keyClick(first, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), cell(QStringLiteral("label"), 1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), cell(QStringLiteral("label"), 2));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), cell(QStringLiteral("label"), 1));
        GridCell *last = cell(QStringLiteral("odds"), ExchangeRowCount - 1);
        last->setFocus();
        // Keypad Enter on the last row leaves the focus where it is, since there is no row below;
        // Up from there still moves.
        QTest::keyClick(last, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(QApplication::focusWidget(), last);
        QTest::keyClick(last, Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), cell(QStringLiteral("odds"), ExchangeRowCount - 2));
    }

    // The numeric keypad's decimal key types the user's separator.
    void keypadDecimalKey()
    {
        QVERIFY(openWithAltX(form().oddsCells[0]));
        GridCell *odds = cell(QStringLiteral("odds"), 0);
        QTest::keyClick(odds, Qt::Key_2);
        QTest::keyClick(odds, Qt::Key_Period, Qt::KeypadModifier);
        QTest::keyClick(odds, Qt::Key_5);
        // The expected text goes through inLocale like the typed texts, so the check holds
        // whatever decimal separator the test locale uses.
        QCOMPARE(odds->text(), inLocale(QStringLiteral("2,5")));
    }

    void copiesTheTable()
    {
        QVERIFY(openWithAltX(form().oddsCells[0]));
        ExchangeWindow &window = *exchangeWindow();
        // The amount is set directly without Enter, so no calculation has run before the copy.
        cell(QStringLiteral("amount"))->setText(QStringLiteral("100"));
        typeColumn(QStringLiteral("odds"), {QStringLiteral("16"), QStringLiteral("8,4")});
        cell(QStringLiteral("label"), 0)->setText(QStringLiteral("Άρης"));
        // Clearing first means the comparison below cannot pass on a table left from an earlier
        // copy.
        QGuiApplication::clipboard()->clear();
        // Ctrl+Shift+C is pressed in a label cell of row 1, not in a cell that holds a number.
        QTest::keyClick(cell(QStringLiteral("label"), 1), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        const QString table = QGuiApplication::clipboard()->text();
        // The copied text must equal what exchangeAsTable makes from the window's input and
        // calculateExchange's result, so the copy and the table functions cannot drift apart.
        QCOMPARE(table, exchangeAsTable(window.input(), calculateExchange(window.input())));
        QVERIFY2(table.contains(QStringLiteral("Άρης")), qPrintable(table));
        // What is copied is what is shown.
        QVERIFY2(table.contains(cell(QStringLiteral("stake"), 1)->text()), qPrintable(table));
        // The copy also calculates and shows the results, since nothing was calculated before it
        // and the second stake is no longer empty.
        QVERIFY(!cell(QStringLiteral("stake"), 1)->text().isEmpty());
    }

    void pastedBlockFillsRows_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QStringList>("odds");
        // Lines are tab-separated label and odds with Windows line ends; the ending line break
        // adds no row, so the fourth row stays empty, and "3.4" with a point appears with the
        // locale's separator.
        QTest::newRow("label and odds lines into a label")
            << "label"
            << "Άρης\t2,5\r\nΠΑΟ\t3.4\r\n"
            << QStringList{"x", "Άρης", "ΠΑΟ", ""} << QStringList{"", "2,5", "3,4", ""};
        // Pasted into an odds cell, lines without tabs fill only that column, from the target row
        // down, and the labels stay empty.
        QTest::newRow("odds alone into the odds")
            << "odds"
            << "2,5\n3.4\n7" << QStringList{"x", "", "", ""} << QStringList{"", "2,5", "3,4", "7"};
    }

    void pastedBlockFillsRows()
    {
        QFETCH(QString, column);
        QFETCH(QString, clipboard);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, odds);
        QVERIFY(openWithAltX(form().oddsCells[0]));
        // Row 0 gets a label so the test shows a paste starting in row 1 leaves the rows above it
        // alone.
        cell(QStringLiteral("label"), 0)->setText(QStringLiteral("x"));
        QGuiApplication::clipboard()->setText(inLocale(clipboard));
        GridCell *target = cell(column, 1);
        target->setFocus();
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
        // Labels are compared as written while the odds go through inLocale, because only numbers
        // follow the separator.
        QCOMPARE(::column(QStringLiteral("label"), 4), labels);
        QCOMPARE(::column(QStringLiteral("odds"), 4), inLocale(odds));
        // One undo takes the whole paste back.
        QTest::keyClick(cell(QStringLiteral("odds"), 2), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(::column(QStringLiteral("odds"), 4), QStringList(4, QString()));
    }

    // In the matched bets' mode a pasted line is a matched pair.
    void pastedPairsFillTheBackBets()
    {
        QVERIFY(openWithAltX(form().oddsCells[0]));
        ExchangeWindow &window = *exchangeWindow();
        choose(window.findChild<QComboBox *>(QStringLiteral("mode")), 3);
        // One line is label, back odds, back stake, back kind as the file token "free-sr", then
        // lay odds, in that order.
        QGuiApplication::clipboard()->setText(inLocale(QStringLiteral("Άρης\t2,5\t100\tfree-sr\t2,6\n")));
        GridCell *target = cell(QStringLiteral("label"), 0);
        target->setFocus();
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
        const ExchangeRowInput row = window.input().rows[0];
        QCOMPARE(row.label, QStringLiteral("Άρης"));
        QCOMPARE(row.backOdds, inLocale(QStringLiteral("2,5")));
        // The back stake is compared without inLocale, as "100" has no separator.
        QCOMPARE(row.backStake, QStringLiteral("100"));
        QCOMPARE(row.backKind, BackBetKind::FreeStakeReturned);
        QCOMPARE(row.odds, inLocale(QStringLiteral("2,6")));
    }

    // Every control a user reaches with Tab is named (a button by its caption), a row's with its number, and
    // the names follow the mode.
    void accessibleNames()
    {
        QVERIFY(openWithAltX(form().oddsCells[0]));
        ExchangeWindow &window = *exchangeWindow();
        // Lists each control that Tab can reach, is visible and enabled, has no focus proxy and
        // has neither an accessible name nor a button caption, as "objectName:ClassName" so a
        // failure names it.
        const auto unnamed = [&window] {
            QStringList names;
            for (QWidget *control : window.findChildren<QWidget *>()) {
                auto *button = qobject_cast<QAbstractButton *>(control);
                const bool named = !control->accessibleName().isEmpty() || (button && !button->text().isEmpty());
                if ((control->focusPolicy() & Qt::TabFocus) && control->isVisibleTo(&window) && !control->focusProxy()
                    && control->isEnabled() && !named)
                    names << control->objectName() + u':' + QLatin1String(control->metaObject()->className());
            }
            return names;
        };
        QVERIFY2(unnamed().isEmpty(), qPrintable(unnamed().join(u' ')));
        // Object names count rows from 0 and spoken names from 1, so odds(2) is named point 3.
        QCOMPARE(cell(QStringLiteral("odds"), 2)->accessibleName(), QStringLiteral("Απόδοση κατά, σημείο 3"));
        QCOMPARE(cell(QStringLiteral("stake"), 0)->accessibleName(), QStringLiteral("Ποσόν κατά, σημείο 1"));
        QCOMPARE(cell(QStringLiteral("firstAfter"), 1)->accessibleName(),
                 QStringLiteral("Αποτέλεσμα, μετά την προμήθεια, σημείο 2"));
        QCOMPARE(cell(QStringLiteral("amount"))->accessibleName(), QStringLiteral("Μέγιστη ζημία (υποχρέωση)"));
        // Mode 3 shows the back-bet columns and their kind lists, so the check is repeated for the
        // controls that only that mode shows.
        choose(window.findChild<QComboBox *>(QStringLiteral("mode")), 3);
        QVERIFY2(unnamed().isEmpty(), qPrintable(unnamed().join(u' ')));
        QCOMPARE(window.findChild<QComboBox *>(QStringLiteral("backKind(7)"))->accessibleName(),
                 QStringLiteral("Είδος, σημείο 8"));
        QCOMPARE(cell(QStringLiteral("secondAfter"), 0)->accessibleName(),
                 QStringLiteral("Κερδίζει το κατά, μετά την προμήθεια, σημείο 1"));
        // The amount's name follows the mode, so mode 1 gives it a different name from mode 0.
        choose(window.findChild<QComboBox *>(QStringLiteral("mode")), 1);
        QCOMPARE(cell(QStringLiteral("amount"))->accessibleName(), QStringLiteral("Συνολικό ποσόν κατά"));
    }

    // A problem is told in the window, naming the field, which gets the focus.
    void problemNamesTheField_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("secondOdds");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("note");
        // Odds of 1 in the second row point to "odds(1)" and its name, which counts from 1.
        QTest::newRow("odds of 1") << "100"
                                   << "1"
                                   << "odds(1)"
                                   << "Απόδοση κατά, σημείο 2: η απόδοση πρέπει να είναι πάνω από 1.";
        // Text that is not a number in the amount points to the amount field.
        QTest::newRow("no amount") << "x"
                                   << "3"
                                   << "amount"
                                   << "Μέγιστη ζημία (υποχρέωση): δεν είναι αριθμός ή είναι αρνητικό.";
    }

    void problemNamesTheField()
    {
        QFETCH(QString, amount);
        QFETCH(QString, secondOdds);
        QFETCH(QString, field);
        QFETCH(QString, note);
        QVERIFY(openWithAltX(form().oddsCells[0]));
        ExchangeWindow &window = *exchangeWindow();
        typeColumn(QStringLiteral("odds"), {QStringLiteral("4"), secondOdds});
        // The amount is set directly and Enter then pressed in it, which starts the calculation
        // that finds the problem.
        cell(QStringLiteral("amount"))->setText(amount);
        cell(QStringLiteral("amount"))->setFocus();
        QTest::keyClick(cell(QStringLiteral("amount")), Qt::Key_Return);
        QCOMPARE(window.note(), note);
        // The field named in the note must also hold the focus, so a user can mend it at once.
        QCOMPARE(QApplication::focusWidget()->objectName(), field);
        // A problem is told only by the window's note and never by a message box.
        QCOMPARE(m_window->boxes.shown.size(), 0);
    }

    // Typed rows and choices are on disk within a second, and what changed
    // last before the close at the close; the next start shows them, with
    // the window open again.
    void rowsSurviveARestart()
    {
        QVERIFY(openWithAltX(form().oddsCells[0]));
        ExchangeWindow &window = *exchangeWindow();
        // The rows are kept in "exchange.txt" in the fixture's folder.
        const QString path = QDir(m_window->folder.path()).filePath(QStringLiteral("exchange.txt"));
        choose(window.findChild<QComboBox *>(QStringLiteral("mode")), 3);
        typeColumn(QStringLiteral("odds"), {QStringLiteral("2,6"), QStringLiteral("5,2")});
        typeColumn(QStringLiteral("backOdds"), {QStringLiteral("2,5"), QStringLiteral("5")});
        // Row 1 in object names is row2 in the file, which counts from 1; index 2 is kind
        // "free-sr".
        choose(window.findChild<QComboBox *>(QStringLiteral("backKind(1)")), 2);
        choose(window.findChild<QComboBox *>(QStringLiteral("stepChoice")), 3); // 0,01 0,10 0,50 1
        QTest::keyClick(window.findChild<QComboBox *>(QStringLiteral("stepChoice")), Qt::Key_Return);
        // QTRY_VERIFY polls until the file holds the row, as a save follows the edit after a short
        // delay, not at once.
        QTRY_VERIFY(fileBytes(path).contains("row2.back-kind=free-sr\n"));
        QVERIFY(fileBytes(path).contains("step=1\n"));
        // The input is taken before the commission changes, so the commission is the only thing
        // that can be saved by the close alone.
        const ExchangeInput shown = window.input();
        cell(QStringLiteral("commission"))->setText(QStringLiteral("5"));
        form().close();
        // Checked right after the close with no wait, so the last change must be written at the
        // close itself.
        QVERIFY(fileBytes(path).contains("commission=5\n"));

        // The fixture's open() starts again from the same folder, which must bring the exchange
        // window back.
        m_window->open();
        ExchangeWindow *again = exchangeWindow();
        QVERIFY(again);
        ExchangeInput expected = shown;
        expected.commission = QStringLiteral("5");
        // The whole input must match, with every mode, row and kind, plus the commission written
        // at the close.
        QCOMPARE(again->input(), expected);
        QCOMPARE(again->findChild<QComboBox *>(QStringLiteral("stepChoice"))->currentText(), QStringLiteral("1"));
    }

    // Results shown are calculated again when another step is chosen, with
    // that step; without results, a change of step calculates nothing.
    void stepChangeCalculatesAgain_data()
    {
        QTest::addColumn<bool>("calculated");
        QTest::newRow("results shown") << true;
        QTest::newRow("nothing calculated") << false;
    }

    void stepChangeCalculatesAgain()
    {
        QFETCH(bool, calculated);
        QVERIFY(openWithAltX(form().oddsCells[0]));
        ExchangeWindow &window = *exchangeWindow();
        // Mode 0 is the liability mode, so the amount is a liability and Enter in it calculates.
        choose(window.findChild<QComboBox *>(QStringLiteral("mode")), 0);
        typeColumn(QStringLiteral("odds"), {QStringLiteral("2,6"), QStringLiteral("5,2")});
        // The amount is typed in both cases; only the results-shown case presses Enter.
        QTest::keyClicks(cell(QStringLiteral("amount")), inLocale(QStringLiteral("100")));
        if (calculated) {
            QTest::keyClick(cell(QStringLiteral("amount")), Qt::Key_Return);
            QCOMPARE(window.note(), QString());
            QVERIFY(!cell(QStringLiteral("stake"), 0)->text().isEmpty());
        }
        auto *step = window.findChild<QComboBox *>(QStringLiteral("stepChoice"));
        // Index 6 is step "10" in this list, confirmed on the next lines.
        choose(step, 6); // 0,01 0,10 0,50 1 2 5 10
        QTest::keyClick(step, Qt::Key_Return);
        QCOMPARE(step->currentText(), QStringLiteral("10"));
        const QStringList stakes = column(QStringLiteral("stake"), 2);
        if (!calculated) {
            // Without a calculation before, a change of step must leave the stakes empty.
            QCOMPARE(stakes, (QStringList{QString(), QString()}));
            return;
        }
        // Calculating again with the new step must change nothing, so the step change had already
        // calculated with the step of 10.
        window.calculate();
        QCOMPARE(window.note(), QString());
        QCOMPARE(column(QStringLiteral("stake"), 2), stakes);
        for (const QString &stake : stakes)
            QVERIFY2(stake.toInt() % 10 == 0, qPrintable(stake));
    }

    // A damaged file is moved aside, said in the window, and never written over.
    void damagedFileMovedAside()
    {
        const QString path = QDir(m_window->folder.path()).filePath(QStringLiteral("exchange.txt"));
        // The bad file is written before the window opens, so the window finds it when it loads.
        QVERIFY(putFile(path, "not an exchange file\n"));
        QVERIFY(openWithAltX(form().oddsCells[0]));
        ExchangeWindow &window = *exchangeWindow();
        // The note tells the user where the bad file went, by the ".damaged-" part of the new
        // name.
        QVERIFY2(window.note().contains(QStringLiteral(".damaged-")), qPrintable(window.note()));
        const QStringList aside
            = QDir(m_window->folder.path()).entryList({QStringLiteral("exchange.txt.damaged-*")}, QDir::Files);
        QCOMPARE(aside.size(), 1);
        // Exactly one copy is made and its bytes are the ones written, unchanged.
        QCOMPARE(fileBytes(QDir(m_window->folder.path()).filePath(aside[0])), QByteArray("not an exchange file\n"));
        ExchangeInput first = firstExchangeInput();
        // Loading falls back to firstExchangeInput with its rows filled out to the window's row
        // count.
        first.rows.resize(ExchangeRowCount);
        QCOMPARE(window.input(), first);
        cell(QStringLiteral("odds"), 0)->setText(QStringLiteral("3"));
        // After an edit a new file starts at the old path with its own heading, while the damaged
        // copy keeps its own name.
        QTRY_VERIFY(fileBytes(path).startsWith("Quorvane exchange 1\n"));
    }

private:
    // Valid only between init() and cleanup(), while the fixture exists.
    MainWindow &form() { return *m_window->form; }

    // Kept as an optional so each test can build a new fixture in init() and destroy it in
    // cleanup().
    std::optional<WindowUnderTest> m_window;
};

// Makes the QApplication that the top-level widget scans and key events in these tests need.
QTEST_MAIN(TestExchangeWindow)
#include "tst_exchange_window.moc"
