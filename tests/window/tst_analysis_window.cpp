// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis window from the main window: opened and closed by Alt+N (also
// by the key's place under the Greek layout) and by the cells' menu, its
// figures kept current, and the stake step chosen in it, used by the presses,
// named on the bottom strip and kept in the settings; the stake limits typed
// in it, used by "Dutch" and "Tolvan", told on the strip and in its note of
// the outcomes that lose, and kept beside the saved grid.

#include "calculator/AnalysisWindow.h"
#include "calculator/GridCell.h"
#include "tests/window/WindowFixture.h"
#include "ui/UiTexts.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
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

QString setting(const QString &key)
{
    return QSettings(QStringLiteral("Quorvane"), QStringLiteral("Quorvane")).value(key).toString();
}

AnalysisWindow *analysisWindow()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *analysis = qobject_cast<AnalysisWindow *>(window))
            return analysis;
    }
    return nullptr;
}

bool analysisShown()
{
    AnalysisWindow *window = analysisWindow();
    return window && window->isVisible();
}
} // namespace

class TestAnalysisWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(configFolder.isValid());
        qputenv("XDG_CONFIG_HOME", configFolder.path().toUtf8());
        applyLookOnce();
    }

    void init()
    {
        QSettings(QStringLiteral("Quorvane"), QStringLiteral("Quorvane")).clear();
        m_window.emplace();
        form().show();
        form().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form()));
    }

    void cleanup()
    {
        QCOMPARE(m_window->boxes.unexpected, 0);
        m_window.reset();
    }

    void shortcutOpensAndCloses_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("place");
        QTest::newRow("Alt+N") << int(Qt::Key_N) << 57;
        QTest::newRow("Alt with the N key's place under the Greek layout") << 0x03BD << 57;
    }

    void shortcutOpensAndCloses()
    {
        QFETCH(int, key);
        QFETCH(int, place);
        const auto altKey = [&](QWidget *target) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::AltModifier, quint32(place), 0, 0x8);
            QApplication::sendEvent(target, &press);
        };
        QVERIFY(!analysisShown());
        if (key == Qt::Key_N)
            QTest::keyClick(form().oddsCells[0], Qt::Key_N, Qt::AltModifier);
        else
            altKey(form().oddsCells[0]);
        QVERIFY(analysisShown());
        QVERIFY(form().isVisible()); // the main window stays
        QCOMPARE(setting(QStringLiteral("Analysis/open")), QStringLiteral("true"));
        if (key == Qt::Key_N)
            QTest::keyClick(form().oddsCells[0], Qt::Key_N, Qt::AltModifier);
        else
            altKey(form().oddsCells[0]);
        QVERIFY(!analysisShown());
        QCOMPARE(setting(QStringLiteral("Analysis/open")), QStringLiteral("false"));
    }

    // The main window's keys work from the analysis window as well.
    void mainKeysFromTheWindow_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("place");
        QTest::addColumn<QString>("title");
        QTest::newRow("Alt+C asks to clear") << int(Qt::Key_C) << 54 << ClearTitle();
        QTest::newRow("Alt with the C key's place under the Greek layout") << 0x03C8 << 54 << ClearTitle();
        QTest::newRow("Alt+A presses Alternative") << int(Qt::Key_A) << 38 << ErrorTitle();
    }

    void mainKeysFromTheWindow()
    {
        QFETCH(int, key);
        QFETCH(int, place);
        QFETCH(QString, title);
        QTest::keyClick(form().oddsCells[0], Qt::Key_N, Qt::AltModifier);
        QVERIFY(analysisShown());
        AnalysisWindow *window = analysisWindow();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QWidget *target = window->focusWidget() ? window->focusWidget() : window;
        m_window->boxes.expect(title == ClearTitle() ? MessageAnswer::Cancel : MessageAnswer::Ok);

        if (key < 0x80) {
            QTest::keyClick(target, Qt::Key(key), Qt::AltModifier);
        } else {
            QKeyEvent press(QEvent::KeyPress, key, Qt::AltModifier, quint32(place), 0, 0x8);
            QApplication::sendEvent(target, &press);
        }

        QCOMPARE(m_window->boxes.shown.size(), 1);
        QCOMPARE(m_window->boxes.shown.first().request.title, title);
    }

    void cellMenuOpens()
    {
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(5, 5),
                                    form().commissionCells[1]->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(form().commissionCells[1], &menuEvent);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QAction *analysis = menu->findChild<QAction *>(QStringLiteral("analysis"));
        QVERIFY(analysis);
        QCOMPARE(analysis->text(), QStringLiteral("Ανάλυση…"));
        analysis->trigger();
        menu->close();
        QVERIFY(analysisShown());
    }

    // A filled grid, "Dutch" as typed, then the step 1 chosen in the window:
    // the figures follow each press, the strip names the step.
    void figuresFollowTheGridAndTheStep()
    {
        const char *odds[] = {"5", "2", "4,5"};
        for (int i = 0; i < 3; ++i)
            form().oddsCells[i]->setText(inLocale(QString::fromLatin1(odds[i])));
        form().capitalCell->setText(QStringLiteral("100"));
        QTest::keyClick(form().oddsCells[0], Qt::Key_N, Qt::AltModifier);
        QVERIFY(analysisShown());
        AnalysisWindow &window = *analysisWindow();
        auto *stepStrip = form().findChild<QLabel *>(QStringLiteral("stepStrip"));
        QVERIFY(stepStrip);
        QVERIFY(!stepStrip->isVisible());

        form().dutchButton->click();
        const auto total = [&](int n) { return window.findChild<QLabel *>(QStringLiteral("total%1").arg(n))->text(); };
        QTRY_COMPARE(total(0), inLocale(QStringLiteral("99,98")));
        QCOMPARE(total(2), inLocale(QStringLiteral("0,02")));
        QCOMPARE(window.findChild<QLabel *>(QStringLiteral("book"))->text(),
                 inLocale(QStringLiteral("Ποσοστό βιβλίου: 92,22 %")));
        QCOMPARE(window.findChild<QLabel *>(QStringLiteral("wins"))->text(),
                 inLocale(QStringLiteral("όλα τα επιλεγμένα αποτελέσματα κερδίζουν\n"
                                         "κάθε άλλο αποτέλεσμα χάνει όλα τα ποσά: 99,98")));
        QCOMPARE(window.findChild<QLabel *>(QStringLiteral("row1_2"))->text(), inLocale(QStringLiteral("108,42")));

        // The chooser: as typed, 0,01, 0,10, 0,50, 1.
        auto *choice = window.findChild<QComboBox *>(QStringLiteral("stepChoice"));
        QVERIFY(choice);
        choice->setFocus();
        for (int n = 0; n < 4; ++n)
            QTest::keyClick(choice, Qt::Key_Down);
        QTest::keyClick(choice, Qt::Key_Return);
        QCOMPARE(choice->currentText(), QStringLiteral("1"));
        QCOMPARE(setting(QStringLiteral("Stakes/step")), QStringLiteral("1"));
        QVERIFY(stepStrip->isVisible());
        QCOMPARE(stepStrip->text(), QStringLiteral("Βήμα ποσού 1"));

        form().dutchButton->click();
        QCOMPARE(form().stakeCells[0]->text(), QStringLiteral("22"));
        QCOMPARE(form().stakeCells[1]->text(), QStringLiteral("54"));
        QCOMPARE(form().stakeCells[2]->text(), QStringLiteral("24"));
        QTRY_COMPARE(total(0), QStringLiteral("100"));
        QCOMPARE(total(2), QStringLiteral("0"));

        // As typed again: the strip is bare, the presses as ever.
        QTest::keyClick(choice, Qt::Key_Home);
        QTest::keyClick(choice, Qt::Key_Return);
        QCOMPARE(setting(QStringLiteral("Stakes/step")), QStringLiteral("typed"));
        QVERIFY(!stepStrip->isVisible());
        form().dutchButton->click();
        QCOMPARE(form().stakeCells[0]->text(), inLocale(QStringLiteral("21,68")));
    }

    // Under a book below 100 % the rows shown win, which may be only some
    // outcomes of the event (four correct scores): every other outcome loses
    // all that is staked.
    void winsSaidOfTheChosenOutcomes_data()
    {
        QTest::addColumn<QStringList>("odds");
        QTest::addColumn<QString>("capital"); // "Dutch" with it; empty: no press
        QTest::addColumn<QString>("wins");
        const QStringList scores = {"7", "8", "9", "11"};
        QTest::newRow("four correct scores before a press")
            << scores << ""
            << "όλα τα επιλεγμένα αποτελέσματα κερδίζουν\nκάθε άλλο αποτέλεσμα χάνει όλα τα ποσά";
        QTest::newRow("four correct scores after Dutch")
            << scores << "20"
            << "όλα τα επιλεγμένα αποτελέσματα κερδίζουν\nκάθε άλλο αποτέλεσμα χάνει όλα τα ποσά: 19,98";
        QTest::newRow("a book of 100 % or more") << QStringList{"2", "3", "3"} << "30"
                                                 << "";
    }

    void winsSaidOfTheChosenOutcomes()
    {
        QFETCH(QStringList, odds);
        QFETCH(QString, capital);
        QFETCH(QString, wins);
        for (int i = 0; i < int(odds.size()); ++i) {
            form().oddsCells[i]->setText(odds[i]);
            form().wantedReturnCells[i]->setText(QStringLiteral("10"));
        }
        if (!capital.isEmpty()) {
            form().capitalCell->setText(capital);
            form().dutchButton->click();
        }
        QTest::keyClick(form().oddsCells[0], Qt::Key_N, Qt::AltModifier);
        QVERIFY(analysisShown());
        QTRY_COMPARE(analysisWindow()->findChild<QLabel *>(QStringLiteral("wins"))->text(), inLocale(wins));
    }

    // Another amount, typed with the user's separator, is taken when it is
    // a whole number of cents above 0.
    void otherAmount()
    {
        QTest::keyClick(form().oddsCells[0], Qt::Key_N, Qt::AltModifier);
        AnalysisWindow &window = *analysisWindow();
        auto *choice = window.findChild<QComboBox *>(QStringLiteral("stepChoice"));
        auto *amount = window.findChild<QLineEdit *>(QStringLiteral("otherAmount"));
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto *refused = window.findChild<QLabel *>(QStringLiteral("otherAmountRefused"));
        QVERIFY(refused);
        choice->setFocus();
        QTest::keyClick(choice, Qt::Key_End);
        QTest::keyClick(choice, Qt::Key_Return);
        QVERIFY(amount->isEnabled());
        QCOMPARE(QApplication::focusWidget(), amount);
        QVERIFY(!refused->isVisible());
        for (const char *invalid : {"0,005", "0,001"}) {
            amount->clear();
            QTest::keyClicks(amount, inLocale(QString::fromLatin1(invalid)));
            QTest::keyClick(amount, Qt::Key_Return);
            QCOMPARE(setting(QStringLiteral("Stakes/step")), QString());
            QVERIFY(refused->isVisible());
            QCOMPARE(refused->text(), QStringLiteral("μη δεκτό: ακέραια λεπτά πάνω από 0"));
            QCOMPARE(QApplication::focusWidget(), amount);
            QVERIFY(!form().findChild<QLabel *>(QStringLiteral("stepStrip"))->isVisible());
        }
        amount->clear();
        QTest::keyClicks(amount, inLocale(QStringLiteral("0,37")));
        QTest::keyClick(amount, Qt::Key_Return);
        QCOMPARE(setting(QStringLiteral("Stakes/step")), QStringLiteral("0.37"));
        QVERIFY(!refused->isVisible());
    }

    // The arrow keys move through the list without taking a step: the step
    // in force stays until Enter, and shows again when the list is left.
    void arrowsOnlyPass()
    {
        form().oddsCells[0]->setText(QStringLiteral("2"));
        form().oddsCells[1]->setText(QStringLiteral("3"));
        form().dutchButton->click();
        const QString stake = form().stakeCells[0]->text();
        QTest::keyClick(form().oddsCells[0], Qt::Key_N, Qt::AltModifier);
        AnalysisWindow &window = *analysisWindow();
        auto *choice = window.findChild<QComboBox *>(QStringLiteral("stepChoice"));
        auto *stepStrip = form().findChild<QLabel *>(QStringLiteral("stepStrip"));
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        choice->setFocus();
        for (int n = 0; n < 4; ++n) {
            QTest::keyClick(choice, Qt::Key_Down);
            QCOMPARE(setting(QStringLiteral("Stakes/step")), QString());
            QVERIFY(!stepStrip->isVisible());
            QCOMPARE(form().stakeCells[0]->text(), stake);
        }
        QCOMPARE(choice->currentText(), QStringLiteral("1"));
        form().activateWindow(); // left unchosen
        QVERIFY(QTest::qWaitForWindowActive(&form()));
        QCOMPARE(choice->currentText(), StepAsTyped());

        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        choice->setFocus();
        for (int n = 0; n < 4; ++n)
            QTest::keyClick(choice, Qt::Key_Down);
        QTest::keyClick(choice, Qt::Key_Return);
        QCOMPARE(setting(QStringLiteral("Stakes/step")), QStringLiteral("1"));
        QVERIFY(stepStrip->isVisible());
    }

    // After a change of step the last press runs again with the new step,
    // so the strip always names the step of the stakes shown; with nothing
    // pressed, nothing runs.
    void stepChangeRunsTheLastPress_data()
    {
        QTest::addColumn<int>("press"); // 0: none, 1: "Dutch", 2: "Dutch" then "Tolvan"
        QTest::addColumn<QStringList>("stakes");
        QTest::newRow("nothing pressed") << 0 << QStringList{"", "", ""};
        QTest::newRow("Dutch") << 1 << QStringList{"22", "54", "24"};
        QTest::newRow("Tolvan") << 2 << QStringList{"22", "54", "24"};
    }

    void stepChangeRunsTheLastPress()
    {
        QFETCH(int, press);
        QFETCH(QStringList, stakes);
        const char *odds[] = {"5", "2", "4,5"};
        for (int i = 0; i < 3; ++i)
            form().oddsCells[i]->setText(inLocale(QString::fromLatin1(odds[i])));
        form().capitalCell->setText(QStringLiteral("100"));
        if (press >= 1)
            form().dutchButton->click();
        if (press == 2)
            form().fixedReturnsButton->click();
        QTest::keyClick(form().oddsCells[0], Qt::Key_N, Qt::AltModifier);
        AnalysisWindow &window = *analysisWindow();
        auto *choice = window.findChild<QComboBox *>(QStringLiteral("stepChoice"));
        choice->setFocus();
        for (int n = 0; n < 4; ++n)
            QTest::keyClick(choice, Qt::Key_Down);
        QTest::keyClick(choice, Qt::Key_Return);
        QCOMPARE(form().findChild<QLabel *>(QStringLiteral("stepStrip"))->text(), QStringLiteral("Βήμα ποσού 1"));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(form().stakeCells[i]->text(), stakes[i]);
    }

    // A step longer than the 15 digits a cell shows, typed in the chooser
    // or kept in the settings from an earlier run: the chooser and the strip
    // show it digit for digit, the settings keep it so, and "Dutch" stakes
    // whole steps of it (a step rounded to 15 digits would stake other
    // amounts: 24691357802469200, 987654312098768).
    void longStep_data()
    {
        QTest::addColumn<QString>("typed"); // with a comma; empty: from the settings
        QTest::addColumn<QString>("kept");  // as the settings keep it
        QTest::addColumn<QString>("capital");
        QTest::addColumn<QString>("stake");

        QTest::newRow("typed, whole") << "12345678901234567"
                                      << "12345678901234567"
                                      << "30000000000000000"
                                      << "24691357802469100";
        QTest::newRow("typed, with cents") << "123456789012345,67"
                                           << "123456789012345.67"
                                           << "1000000000000000"
                                           << "987654312098765";
        QTest::newRow("kept, whole") << ""
                                     << "12345678901234567"
                                     << "30000000000000000"
                                     << "24691357802469100";
        QTest::newRow("kept, with cents") << ""
                                          << "123456789012345.67"
                                          << "1000000000000000"
                                          << "987654312098765";
    }

    void longStep()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(QString, capital);
        QFETCH(QString, stake);

        if (typed.isEmpty()) { // a main window made after the step was kept
            m_window.reset();
            QSettings(QStringLiteral("Quorvane"), QStringLiteral("Quorvane"))
                .setValue(QStringLiteral("Stakes/step"), kept);
            m_window.emplace();
            form().show();
            form().activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&form()));
        }
        QTest::keyClick(form().oddsCells[0], Qt::Key_N, Qt::AltModifier);
        AnalysisWindow &window = *analysisWindow();
        auto *choice = window.findChild<QComboBox *>(QStringLiteral("stepChoice"));
        auto *amount = window.findChild<QLineEdit *>(QStringLiteral("otherAmount"));
        if (!typed.isEmpty()) {
            choice->setFocus();
            QTest::keyClick(choice, Qt::Key_End);
            QTest::keyClick(choice, Qt::Key_Return);
            QTest::keyClicks(amount, inLocale(typed));
            QTest::keyClick(amount, Qt::Key_Return);
        }
        const QString shown = inLocale(QString(kept).replace(u'.', u','));
        QCOMPARE(setting(QStringLiteral("Stakes/step")), kept);
        QCOMPARE(choice->currentText(), StepOtherAmount());
        QCOMPARE(amount->text(), shown);
        auto *stepStrip = form().findChild<QLabel *>(QStringLiteral("stepStrip"));
        QVERIFY(stepStrip->isVisible());
        QCOMPARE(stepStrip->text(), QStringLiteral("Βήμα ποσού ") + shown);
        // The whole text within the strip, not cut at its edge.
        QVERIFY(stepStrip->heightForWidth(stepStrip->width()) <= stepStrip->height());

        form().oddsCells[0]->setText(QStringLiteral("2"));
        form().capitalCell->setText(capital);
        form().dutchButton->click();
        QCOMPARE(form().stakeCells[0]->text(), stake);
    }

    // The limits typed in the analysis window act on "Dutch" with the step
    // 0,01, the strip says that they act, and the window names the
    // outcomes whose return stays below the stakes' sum.
    void limitsActOnDutch_data()
    {
        QTest::addColumn<QStringList>("odds");
        QTest::addColumn<QString>("capital");
        QTest::addColumn<QStringList>("limits"); // per row: minimum, maximum, locked
        QTest::addColumn<QStringList>("stakes");
        QTest::addColumn<QStringList>("losers");
        QTest::addColumn<QString>("loss");
        QTest::addColumn<QString>("alternative"); // the first stake of "Alternative" for returns of 10
        QTest::newRow("a minimum of 1 on every row")
            << QStringList{"1,30", "5,50", "12"} << "10" << QStringList{"1", "", "", "1", "", "", "1", "", ""}
            << QStringList{"7,28", "1,72", "1"} << QStringList{"1", "X"} << "0,54"
            << "7,7";
        QTest::newRow("20 already placed on X")
            << QStringList{"2,10", "3,40", "3,60"} << "100" << QStringList{"", "", "", "", "", "20", "", "", ""}
            << QStringList{"50,53", "20", "29,47"} << QStringList{"X"} << "32"
            << "4,77";
    }

    void limitsActOnDutch()
    {
        QFETCH(QStringList, odds);
        QFETCH(QString, capital);
        QFETCH(QStringList, limits);
        QFETCH(QStringList, stakes);
        QFETCH(QStringList, losers);
        QFETCH(QString, loss);
        QFETCH(QString, alternative);
        const QString labels[] = {"1", "X", "2"};
        for (int i = 0; i < 3; ++i) {
            form().labelCells[i]->setText(labels[i]);
            form().oddsCells[i]->setText(inLocale(odds[i]));
        }
        form().capitalCell->setText(capital);
        QTest::keyClick(form().oddsCells[0], Qt::Key_N, Qt::AltModifier);
        AnalysisWindow &window = *analysisWindow();
        auto *choice = window.findChild<QComboBox *>(QStringLiteral("stepChoice"));
        choice->setFocus();
        QTest::keyClick(choice, Qt::Key_Down);
        QTest::keyClick(choice, Qt::Key_Return);
        auto *stepStrip = form().findChild<QLabel *>(QStringLiteral("stepStrip"));
        QCOMPARE(stepStrip->text(), inLocale(QStringLiteral("Βήμα ποσού 0,01")));
        for (int n = 0; n < int(limits.size()); ++n) {
            auto *cell = window.findChild<QLineEdit *>(QStringLiteral("limit%1_%2").arg(n / 3).arg(n % 3 + 1));
            QVERIFY(cell && cell->isVisible());
            QTest::keyClicks(cell, inLocale(limits[n]));
        }
        QCOMPARE(stepStrip->text(), inLocale(QStringLiteral("Βήμα ποσού 0,01 · Όρια ποσών")));

        form().dutchButton->click();
        for (int i = 0; i < 3; ++i)
            QCOMPARE(form().stakeCells[i]->text(), inLocale(stakes[i]));
        QStringList losses;
        for (const QString &label : losers)
            losses << QStringLiteral("Αν έρθει το «%1», χάνετε %2.").arg(label, inLocale(loss));
        QTRY_COMPARE(window.findChild<QLabel *>(QStringLiteral("losses"))->text(), losses.join(u'\n'));
        // "Alternative" takes no limits.
        for (int i = 0; i < 3; ++i)
            form().wantedReturnCells[i]->setText(QStringLiteral("10"));
        form().alternativeButton->click();
        QCOMPARE(form().stakeCells[0]->text(), inLocale(alternative));
    }

    // On a screen 1366 pixels wide the window, with eight rows, their
    // figures and limits typed, fits beside the centred main window and its
    // frame (a pixel or two each side), so no column hides under it.
    void fitsBesideTheMainWindow()
    {
        for (int i = 0; i < RowCount; ++i)
            form().oddsCells[i]->setText(inLocale(QStringLiteral("%1,25").arg(i + 9)));
        form().capitalCell->setText(QStringLiteral("1000"));
        form().dutchButton->click();
        QTest::keyClick(form().oddsCells[0], Qt::Key_N, Qt::AltModifier);
        AnalysisWindow &window = *analysisWindow();
        for (int i = 0; i < RowCount; ++i) {
            for (int field = 1; field <= 3; ++field)
                QTest::keyClicks(window.findChild<QLineEdit *>(QStringLiteral("limit%1_%2").arg(i).arg(field)),
                                 inLocale(QStringLiteral("1000,50")));
        }
        QTRY_VERIFY(window.findChild<QLabel *>(QStringLiteral("row7_1"))->isVisible());
        window.adjustSize();
        const int frame = 2 * 2;
        QVERIFY2(window.width() + frame <= (1366 - form().width() - frame) / 2,
                 qPrintable(QStringLiteral("%1 beside %2").arg(window.width()).arg(form().width())));
    }

    // Tab runs along the rows, minimum, maximum, placed, then the next row
    // with odds; screen readers hear each cell with its grid row; the cells'
    // menu works as in the main window.
    void limitCellsInTabOrderAndNamed()
    {
        form().oddsCells[0]->setText(QStringLiteral("2"));
        form().oddsCells[2]->setText(QStringLiteral("3"));
        QTest::keyClick(form().oddsCells[0], Qt::Key_N, Qt::AltModifier);
        AnalysisWindow &window = *analysisWindow();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.findChild<QLineEdit *>(QStringLiteral("limit0_1"))->setFocus();
        const QStringList names = {"Ελάχιστο ποσό, σημείο 1", "Μέγιστο ποσό, σημείο 1", "Κλειδωμένο ποσό, σημείο 1",
                                   "Ελάχιστο ποσό, σημείο 3", "Μέγιστο ποσό, σημείο 3", "Κλειδωμένο ποσό, σημείο 3"};
        for (int n = 0; n < int(names.size()); ++n) {
            QCOMPARE(QApplication::focusWidget()->accessibleName(), names[n]);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }

        // Their menu acts as every cell's: "Ανάλυση…" closes the window again.
        auto *cell = window.findChild<QLineEdit *>(QStringLiteral("limit0_1"));
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(5, 5), cell->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(cell, &menuEvent);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        menu->findChild<QAction *>(QStringLiteral("analysis"))->trigger();
        menu->close();
        QVERIFY(!analysisShown());
    }

    // Limits that leave no stakes: the box says which rows and by how much,
    // no stakes are shown, and the limit to mend has the focus.
    void limitProblemSaid_data()
    {
        QTest::addColumn<QStringList>("limits"); // per row: minimum, maximum, locked
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("focused");
        QTest::newRow("minimums over the capital") << QStringList{"5", "", "", "5", "", "", "5", "", ""}
                                                   << "Σημεία 1, 2, 3: τα ελάχιστα ποσά ξεπερνούν το κεφάλαιο κατά 5."
                                                   << "limit0_1";
        QTest::newRow("a minimum over its maximum")
            << QStringList{"", "", "", "5", "3", "", "", "", ""}
            << "Σημείο 2: κανένα ποσό σε βήματα δεν χωρά από το ελάχιστο ως το μέγιστο (το ελάχιστο ξεπερνά το "
               "μέγιστο κατά 2)."
            << "limit1_1";
    }

    void limitProblemSaid()
    {
        QFETCH(QStringList, limits);
        QFETCH(QString, prompt);
        QFETCH(QString, focused);
        const char *odds[] = {"1,30", "5,50", "12"};
        for (int i = 0; i < 3; ++i)
            form().oddsCells[i]->setText(inLocale(QString::fromLatin1(odds[i])));
        form().capitalCell->setText(QStringLiteral("10"));
        form().dutchButton->click();
        QVERIFY(!form().stakeCells[0]->text().isEmpty());
        QTest::keyClick(form().oddsCells[0], Qt::Key_N, Qt::AltModifier);
        AnalysisWindow &window = *analysisWindow();
        for (int n = 0; n < int(limits.size()); ++n) {
            QTest::keyClicks(window.findChild<QLineEdit *>(QStringLiteral("limit%1_%2").arg(n / 3).arg(n % 3 + 1)),
                             inLocale(limits[n]));
        }
        m_window->boxes.expect(MessageAnswer::Ok);
        form().dutchButton->click();
        QCOMPARE(m_window->boxes.shown.size(), 1);
        QCOMPARE(m_window->boxes.shown.first().request.title, ErrorTitle());
        QCOMPARE(m_window->boxes.shown.first().request.prompt, paddedPrompt(prompt));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(form().stakeCells[i]->text(), QString());
        const auto focusName
            = [] { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); };
        QTRY_COMPARE(focusName(), focused);
    }

    // The limits are kept beside the grid from one start to the next and act
    // on "Dutch" and "Tolvan" with the analysis window closed; Clear takes
    // them with the rows.
    void limitsKeptAcrossStarts()
    {
        const QString file = QDir(m_window->folder.path()).filePath(QStringLiteral("limits.txt"));
        const char *odds[] = {"1,30", "5,50", "12"};
        for (int i = 0; i < 3; ++i)
            form().oddsCells[i]->setText(inLocale(QString::fromLatin1(odds[i])));
        form().capitalCell->setText(QStringLiteral("10"));
        QTest::keyClick(form().oddsCells[0], Qt::Key_N, Qt::AltModifier);
        for (int i = 0; i < 3; ++i)
            QTest::keyClicks(analysisWindow()->findChild<QLineEdit *>(QStringLiteral("limit%1_1").arg(i)),
                             QStringLiteral("1"));
        QTest::keyClick(form().oddsCells[0], Qt::Key_N, Qt::AltModifier); // closed again
        QTRY_VERIFY(QFile::exists(file));                                 // within half a second
        QCOMPARE(QFile(file).permissions()
                     & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
                 QFileDevice::Permissions());

        form().close();
        m_window->open();
        form().show();
        auto *stepStrip = form().findChild<QLabel *>(QStringLiteral("stepStrip"));
        QVERIFY(stepStrip->isVisible());
        QCOMPARE(stepStrip->text(), QStringLiteral("Όρια ποσών"));
        form().dutchButton->click();
        QCOMPARE(form().stakeCells[2]->text(), QStringLiteral("1"));
        form().fixedReturnsButton->click(); // "Tolvan" keeps them too
        QCOMPARE(form().stakeCells[2]->text(), QStringLiteral("1"));

        m_window->boxes.expect(MessageAnswer::Ok);
        form().clickClear();
        QVERIFY(!stepStrip->isVisible());
        form().close();
        m_window->open();
        QVERIFY(!form().findChild<QLabel *>(QStringLiteral("stepStrip"))->isVisible());
    }

    // Without limits nothing changes: no mention on the strip, no note, no
    // file written.
    void noLimitsNoTrace()
    {
        form().oddsCells[0]->setText(QStringLiteral("2"));
        form().oddsCells[1]->setText(QStringLiteral("3"));
        QTest::keyClick(form().oddsCells[0], Qt::Key_N, Qt::AltModifier);
        form().dutchButton->click();
        QVERIFY(!form().findChild<QLabel *>(QStringLiteral("stepStrip"))->isVisible());
        QTRY_COMPARE(analysisWindow()->findChild<QLabel *>(QStringLiteral("row1_1"))->text(),
                     form().stakeCells[1]->text());
        QVERIFY(!analysisWindow()->findChild<QLabel *>(QStringLiteral("losses"))->isVisible());
        form().close();
        QVERIFY(!QFile::exists(QDir(m_window->folder.path()).filePath(QStringLiteral("limits.txt"))));
    }

    // A limits file that cannot be read is said at the start and kept
    // beside itself, never written over.
    void damagedLimitsFileMovedAside()
    {
        const QDir folder(m_window->folder.path());
        QFile damaged(folder.filePath(QStringLiteral("limits.txt")));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("not limits\nrow1.minimum=5\n");
        damaged.close();
        m_window->boxes.expect(MessageAnswer::Ok);
        m_window->open();
        QTRY_COMPARE(m_window->boxes.shown.size(), 1);
        QVERIFY(m_window->boxes.shown.first().request.prompt.contains(QStringLiteral("limits.txt")));
        QVERIFY(!QFile::exists(damaged.fileName()));
        QCOMPARE(folder.entryList({QStringLiteral("limits.txt.damaged-*")}).size(), 1);
        QVERIFY(!form().findChild<QLabel *>(QStringLiteral("stepStrip"))->isVisible());
    }

private:
    MainWindow &form() { return *m_window->form; }

    std::optional<WindowUnderTest> m_window;
};

QTEST_MAIN(TestAnalysisWindow)
#include "tst_analysis_window.moc"
