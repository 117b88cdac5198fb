// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's pin, and its About and Help windows: opening hides the
// main window, closing (the close box or Escape) brings it back, at its place,
// with the focus and the pin's state unchanged.

#include "calculator/GridCell.h"
#include "pin/OnTop.h"
#include "tests/window/WindowFixture.h"

#include <QPushButton>
#include <QTimer>
#include <QWindow>

using namespace quorvane;
using namespace Qt::StringLiterals;

namespace {

// Returns the first top-level widget whose title matches exactly, or null when none does. The
// tests use it both to find a secondary window and to confirm that a second opening brings back
// the same object.
QWidget *topLevelTitled(const QString &title)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->windowTitle() == title)
            return widget;
    }
    return nullptr;
}

// Reads the flag requested on the widget. nativeWindowKeptOnTop reads the flag on its native
// window, so each test checks that both agree.
bool keptOnTop(const QWidget &window)
{
    return window.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

// windowHandle() exists here because init shows the form before any test runs.
bool nativeWindowKeptOnTop(const QWidget &window)
{
    return window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
}

// (7,7) is the middle of the pin's 15 x 15 box at the window's corner, as pinStartsRedAndLeft
// checks.
void clickPin(MainWindow &form)
{
    QTest::mouseClick(form.pin, Qt::LeftButton, {}, QPoint(7, 7));
}

} // namespace

class TestMainWindowWindows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { applyLookOnce(); }

    // Each test function, and each of its data rows, gets a fresh window, so the pin's state never
    // carries over. The wait for exposure lets later clicks and activation reach a mapped window.
    void init()
    {
        m_window.emplace();
        m_form = m_window->form.get();
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form));
    }

    // Fails the row if any message box appeared that the fixture did not expect. The borrowed
    // pointer is cleared before the window it points into is destroyed.
    void cleanup()
    {
        QCOMPARE(m_window->boxes.unexpected, 0);
        m_form = nullptr;
        m_window.reset();
    }

    void pinStartsRedAndLeft()
    {
        QCOMPARE(m_form->pin->geometry(), QRect(0, 0, 15, 15));
        QCOMPARE(m_form->pin->toolTip(), QStringLiteral("On Top"));
        // The exact starting values of the pin's properties, compared as they stand.
        QCOMPARE(m_form->pin->property("Display").toBool(), false);
        QCOMPARE(m_form->pin->property("DisplayColor").toUInt(), 255u);
        QVERIFY(!keptOnTop(*m_form));
    }

    // Each click flips the state, so an odd count ends on top and an even count ends off. For
    // example, three clicks go on, off, on.
    void pinClicksToggleOnTop_data()
    {
        QTest::addColumn<int>("clicks");
        QTest::addColumn<bool>("onTop");
        QTest::newRow("one click") << 1 << true;
        QTest::newRow("two clicks") << 2 << false;
        QTest::newRow("three clicks") << 3 << true;
    }

    void pinClicksToggleOnTop()
    {
        QFETCH(int, clicks);
        QFETCH(bool, onTop);
        // The cell gets text first, so the comparisons after the clicks show that the pin leaves
        // the cell's content and the window's geometry alone.
        m_form->oddsCells[2]->setFocus();
        m_form->oddsCells[2]->setText(QStringLiteral("4,5"));
        const QRect before = m_form->geometry();
        for (int k = 0; k < clicks; ++k)
            clickPin(*m_form);
        QCOMPARE(m_form->pin->property("Display").toBool(), onTop);
        QCOMPARE(keptOnTop(*m_form), onTop);
        QCOMPARE(nativeWindowKeptOnTop(*m_form), onTop);
        QVERIFY(m_form->isVisible());
        QCOMPARE(m_form->geometry(), before);
        QCOMPARE(m_form->oddsCells[2]->text(), QStringLiteral("4,5"));
    }

    void secondaryWindowHidesMainWindow_data()
    {
        // clang-format off
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("pinned");
        QTest::newRow("About") << "aboutButton" << "About" << false;
        QTest::newRow("About while on top") << "aboutButton" << "About" << true;
        QTest::newRow("Help") << "helpButton" << "Help" << false;
        QTest::newRow("Help while on top") << "helpButton" << "Help" << true;
        // clang-format on
    }

    void secondaryWindowHidesMainWindow()
    {
        QFETCH(QString, button);
        QFETCH(QString, title);
        QFETCH(bool, pinned);
        // Pinning first checks that hiding the main window and showing it again keeps the on-top
        // state.
        if (pinned)
            clickPin(*m_form);

        // The second pass reopens the window that the first pass only hid.
        for (int opening = 0; opening < 2; ++opening) {
            QTest::mouseClick(m_form->findChild<QPushButton *>(button), Qt::LeftButton);
            QWidget *secondary = topLevelTitled(title);
            QVERIFY(secondary);
            QVERIFY(secondary->isVisible());
            QVERIFY(!m_form->isVisible());
            // Equal cache keys mean the secondary window shows the main window's own icon.
            QCOMPARE(secondary->windowIcon().cacheKey(), m_form->windowIcon().cacheKey());

            secondary->close();
            QVERIFY(!secondary->isVisible());
            QVERIFY(m_form->isVisible());
            QCOMPARE(m_form->pin->property("Display").toBool(), pinned);
            QCOMPARE(keptOnTop(*m_form), pinned);
            QCOMPARE(nativeWindowKeptOnTop(*m_form), pinned);
            // Created once, then only hidden and shown again.
            QCOMPARE(topLevelTitled(title), secondary);
        }
    }

    void escapeBringsBackTheMainWindow_data() { companionWindows(); }

    void escapeBringsBackTheMainWindow()
    {
        QFETCH(QString, button);
        QFETCH(QString, title);
        const QRect place = m_form->geometry();
        QTest::mouseClick(m_form->findChild<QPushButton *>(button), Qt::LeftButton);
        QWidget *secondary = topLevelTitled(title);
        QVERIFY(secondary);
        // Activation is asynchronous, so the comparison is retried until the Escape key can reach
        // the secondary window.
        QTRY_COMPARE(QApplication::activeWindow(), secondary);

        QTest::keyClick(secondary, Qt::Key_Escape);
        QVERIFY(!secondary->isVisible());
        QVERIFY(m_form->isVisible());
        QCOMPARE(m_form->geometry(), place);
        QTRY_COMPARE(QApplication::activeWindow(), m_form);
    }

    // Ending the program closes every shown window: the one open in the main
    // window's stead must let it end rather than hide.
    void programEndIsNotHeldUp_data() { companionWindows(); }

    void programEndIsNotHeldUp()
    {
        QFETCH(QString, button);
        QTest::mouseClick(m_form->findChild<QPushButton *>(button), Qt::LeftButton);
        // The quit is queued, so it runs inside exec's loop while the secondary window is still
        // showing.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::quit(); });
        // Only reached when the quit did not end the loop.
        QTimer::singleShot(60000, qApp, [] { QCoreApplication::exit(1); });
        // exec returns 0 from quit(), or 1 from the fallback timer if closing the windows did not
        // end the loop.
        QCOMPARE(QCoreApplication::exec(), 0);
    }

private:
    // Adds the button and title columns to whichever test's data function calls it.
    static void companionWindows()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("title");
        QTest::newRow("About") << u"aboutButton"_s << u"About"_s;
        QTest::newRow("Help") << u"helpButton"_s << u"Help"_s;
    }

    // Kept optional so that init can build a new fixture and cleanup can destroy it. m_form points
    // into it and is valid only between those two calls.
    std::optional<WindowUnderTest> m_window;
    MainWindow *m_form = nullptr;
};

QTEST_MAIN(TestMainWindowWindows)
#include "tst_main_window_windows.moc"
