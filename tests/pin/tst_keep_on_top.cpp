// SPDX-License-Identifier: GPL-3.0-or-later
// Turning a window's stay-on-top state with the pin, without hiding, moving
// or resizing the window.

#include "pin/KeepOnTop.h"
#include "pin/OnTop.h"

#include <QLineEdit>
#include <QWindow>
#include <QtTest>

using namespace quorvane;

namespace {

// Counts the hide and show events a window receives.
class VisibilityWatch : public QObject {
public:
    // Counts of Hide and Show events seen since the filter was installed.
    int hides = 0, shows = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Hide)
            ++hides;
        else if (event->type() == QEvent::Show)
            ++shows;
        // Returning false passes every event on to the window.
        return false;
    }
};

// Reads the flag from the widget side.
bool widgetOnTop(const QWidget &window)
{
    return window.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

// Reads the flag from the native window, and gives false while the widget has no native window.
bool nativeOnTop(const QWidget &window)
{
    return window.windowHandle() && window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
}

} // namespace

class KeepOnTop : public QObject {
    Q_OBJECT

private slots:
    void clicksToggle_data()
    {
        QTest::addColumn<int>("clicks");
        QTest::addColumn<bool>("hideAndShow");
        QTest::addColumn<bool>("onTop");

        // An odd number of clicks leaves the window on top.
        QTest::newRow("one click") << 1 << false << true;
        QTest::newRow("two clicks, back to normal") << 2 << false << false;
        QTest::newRow("three clicks") << 3 << false << true;
        QTest::newRow("on top, hidden and shown") << 1 << true << true;
        QTest::newRow("normal again, hidden and shown") << 2 << true << false;
    }

    void clicksToggle()
    {
        QFETCH(int, clicks);
        QFETCH(bool, hideAndShow);
        QFETCH(bool, onTop);

        QWidget window;
        window.setGeometry(120, 90, 300, 200);
        auto *pin = new OnTop(OnTopProperties::mainWindowStored(), &window);
        auto *cell = new QLineEdit(&window);
        cell->setGeometry(40, 40, 100, 20);
        // The pin only signals a click, and the test connects that signal to toggleOnTop.
        connect(pin, &OnTop::Click, &window, [&] { toggleOnTop(pin, &window); });
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Focus and unsaved text in the cell must both survive the toggles.
        cell->setFocus();
        cell->setText("11,5");
        const QRect geometry = window.geometry();
        VisibilityWatch watch;
        window.installEventFilter(&watch);

        // After each click the pin, the widget and the native window all agree. The window stays
        // visible, never hidden even briefly, with the same geometry.
        for (int i = 1; i <= clicks; ++i) {
            QTest::mouseClick(pin, Qt::LeftButton, {}, QPoint(7, 7));
            const bool expected = i % 2 == 1;
            QCOMPARE(pin->Display(), expected);
            QCOMPARE(widgetOnTop(window), expected);
            QCOMPARE(nativeOnTop(window), expected);
            QVERIFY(window.isVisible());
            QCOMPARE(watch.hides, 0);
            QCOMPARE(window.geometry(), geometry);
            QCOMPARE(QApplication::focusWidget(), cell);
        }
        QCOMPARE(cell->text(), QString("11,5"));
        QCOMPARE(pin->surface().pixel(7, 12) != pin->backColor().rgb(), onTop); // the needle points down

        // After hiding and showing, both the pin's state and the flags are still there.
        if (hideAndShow) {
            window.hide();
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QCOMPARE(pin->Display(), onTop);
        }
        QCOMPARE(widgetOnTop(window), onTop);
        QCOMPARE(nativeOnTop(window), onTop);
    }

    // A window that has not been shown yet takes the flag and stays hidden.
    void windowNotShownYet_data()
    {
        QTest::addColumn<bool>("onTop");
        QTest::newRow("kept on top") << true;
        QTest::newRow("normal") << false;
    }

    void windowNotShownYet()
    {
        QFETCH(bool, onTop);
        QWidget window;
        // Setting the opposite first means the second call really changes the flag, and neither
        // call may show the window.
        setKeptOnTop(&window, !onTop);
        setKeptOnTop(&window, onTop);
        QVERIFY(!window.isVisible());
        QCOMPARE(widgetOnTop(window), onTop);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The native window takes the flag set while the window was hidden.
        QCOMPARE(nativeOnTop(window), onTop);
    }

    // Given a control inside the window, the window itself is switched.
    void controlInsideWindow()
    {
        QWidget window;
        auto *pin = new OnTop(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Passing the pin as the target still switches its top-level window, and leaves the pin's
        // own flags alone.
        toggleOnTop(pin, pin);
        QVERIFY(widgetOnTop(window));
        QVERIFY(nativeOnTop(window));
        QVERIFY(!pin->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(window.isVisible());
    }
};

QTEST_MAIN(KeepOnTop)
#include "tst_keep_on_top.moc"
