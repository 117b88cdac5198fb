// SPDX-License-Identifier: GPL-3.0-or-later
// The pin under a real window manager: after a click the window manager keeps
// the window above (_NET_WM_STATE_ABOVE) and another program's window, once
// activated, stays below it; a second click ends that. Runs under with-x.sh.

#include "pin/KeepOnTop.h"
#include "pin/OnTop.h"

#include <QProcess>
#include <QWindow>
#include <QtTest>

#include "tests/support/WindowManagerWait.h"

using namespace quorvane;

namespace {

// Starts the program and waits up to WindowManagerWaitMs for it to finish, then returns its
// standard output decoded with the local 8-bit encoding. A run that times out returns an empty
// string, so callers that search the output treat a timeout as "not found". Standard error is
// never read.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(WindowManagerWaitMs))
        return {};
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// Formats the id as "0x" followed by lowercase hex digits, the form the -id option of xprop and
// xwininfo is given here.
QString hex(WId id)
{
    return QStringLiteral("0x%1").arg(quint64(id), 0, 16);
}

// True only while the window's _NET_WM_STATE output names _NET_WM_STATE_ABOVE, so a timed-out
// xprop reads as not above.
bool markedAbove(WId id)
{
    return run("xprop", {"-id", hex(id), "_NET_WM_STATE"}).contains("_NET_WM_STATE_ABOVE");
}

// Client windows from bottom to top.
QList<quint64> stacking()
{
    // xprop prints the ids after a '#', separated by commas. Each is trimmed and parsed in base
    // 16, which accepts the "0x" prefix. With no '#' (property absent or run timed out) the list
    // is empty.
    const QString line = run("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"});
    QList<quint64> ids;
    const qsizetype hash = line.indexOf('#');
    if (hash < 0)
        return ids;
    for (const QString &item : line.mid(hash + 1).split(',', Qt::SkipEmptyParts))
        ids.append(item.trimmed().toULongLong(nullptr, 16));
    return ids;
}

// Takes the first id after the '#' in the root's _NET_ACTIVE_WINDOW, or 0 when xprop printed no
// '#'.
quint64 activeWindow()
{
    const QString line = run("xprop", {"-root", "_NET_ACTIVE_WINDOW"});
    const qsizetype hash = line.indexOf('#');
    return hash < 0 ? 0 : line.mid(hash + 1).trimmed().split(',').first().toULongLong(nullptr, 16);
}

// The client window of the other program, from the window manager's list.
quint64 windowOfClass(const QString &windowClass)
{
    // wmctrl -lx prints id, desktop and WM_CLASS as the first three columns. simplified()
    // collapses runs of spaces so that split(' ') puts the class at index 2. Returns 0 while the
    // window is not yet listed.
    for (const QString &line : run("wmctrl", {"-lx"}).split('\n')) {
        const QStringList fields = line.simplified().split(' ');
        if (fields.size() > 2 && fields[2] == windowClass)
            return fields[0].toULongLong(nullptr, 16);
    }
    return 0;
}

} // namespace

class KeepOnTopUnderWindowManager : public QObject {
    Q_OBJECT

    QProcess m_other;
    // Stays 0 until initTestCase finds the xmessage window in the window manager's list.
    quint64 m_otherId = 0;

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != "xcb")
            QSKIP("needs an X server with a window manager (tests/e2e/with-x.sh)");
        // The other program's window at 50,50 overlaps the host window the test places at 100,100.
        m_other.start("xmessage", {"-geometry", "300x200+50+50", "another program"});
        QVERIFY(m_other.waitForStarted(WindowManagerWaitMs));
        // The assignment sits inside the retried condition, so wmctrl is asked again until the
        // window is listed or the wait runs out.
        QTRY_VERIFY_WITH_TIMEOUT((m_otherId = windowOfClass("xmessage.Xmessage")) != 0, WindowManagerWaitMs);
    }

    void cleanupTestCase()
    {
        // Kills xmessage only if it is still running, then waits so no process outlives the test.
        if (m_other.state() != QProcess::NotRunning) {
            m_other.kill();
            m_other.waitForFinished();
        }
    }

    void staysAboveAnotherProgram_data()
    {
        QTest::addColumn<int>("clicks");
        QTest::addColumn<bool>("hideAndShow");
        QTest::addColumn<bool>("above");

        // "above" is what the stacking check expects: true after an odd number of clicks, since
        // each click toggles the pin.
        QTest::newRow("no click: covered like any window") << 0 << false << false;
        QTest::newRow("one click: kept above") << 1 << false << true;
        QTest::newRow("two clicks: covered again") << 2 << false << false;
        QTest::newRow("one click, hidden and shown: still above") << 1 << true << true;
    }

    void staysAboveAnotherProgram()
    {
        QFETCH(int, clicks);
        QFETCH(bool, hideAndShow);
        QFETCH(bool, above);

        QWidget window;
        window.setWindowTitle("pin host");
        window.setGeometry(100, 100, 300, 200);
        auto *pin = new OnTop(OnTopProperties::mainWindowStored(), &window);
        // The Click signal is wired to toggleOnTop, so the test drives the real toggle through the
        // pin rather than setting state directly.
        connect(pin, &OnTop::Click, &window, [&] { toggleOnTop(pin, &window); });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, WindowManagerWaitMs));
        // The window system may give the window a new native window when it is
        // shown again, so the id is read afresh.
        quint64 id = window.windowHandle()->winId();
        // The window is only known to the window manager once it appears in
        // _NET_CLIENT_LIST_STACKING; the checks below need that.
        QTRY_VERIFY_WITH_TIMEOUT(stacking().contains(id), WindowManagerWaitMs);
        // Kept to prove that pinning neither moves nor resizes the window.
        const QRect geometry = window.geometry();

        for (int i = 1; i <= clicks; ++i) {
            // A real pointer click on the pin, through the X server.
            run("xdotool", {"mousemove", "--window", QString::number(id), "7", "7", "click", "1"});
            const bool expected = i % 2 == 1;
            QTRY_COMPARE_WITH_TIMEOUT(pin->Display(), expected, WindowManagerWaitMs);
            QTRY_COMPARE_WITH_TIMEOUT(markedAbove(id), expected, WindowManagerWaitMs);
            QVERIFY(window.isVisible());
            // xwininfo reports IsViewable only while the window is mapped, so toggling must not
            // unmap it.
            QVERIFY(run("xwininfo", {"-id", hex(id)}).contains("IsViewable"));
            QCOMPARE(window.geometry(), geometry);
        }
        if (hideAndShow) {
            window.hide();
            // Waiting until the window manager drops the window makes the following show a real
            // new map rather than a no-op.
            QTRY_VERIFY_WITH_TIMEOUT(!stacking().contains(id), WindowManagerWaitMs);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window, WindowManagerWaitMs));
            id = window.windowHandle()->winId();
            QTRY_VERIFY_WITH_TIMEOUT(stacking().contains(id), WindowManagerWaitMs);
            QTRY_COMPARE_WITH_TIMEOUT(window.geometry(), geometry, WindowManagerWaitMs);
        }
        QTRY_COMPARE_WITH_TIMEOUT(markedAbove(id), above, WindowManagerWaitMs);

        // Activating the other program would normally raise it over the host; --sync makes xdotool
        // wait until activation happens.
        run("xdotool", {"windowactivate", "--sync", QString::number(m_otherId)});
        QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), m_otherId, WindowManagerWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(stacking().contains(m_otherId), WindowManagerWaitMs);
        const QList<quint64> order = stacking();
        // Later entries in the stacking list are higher, so the host is above the other program
        // exactly when a larger index is expected.
        QCOMPARE(order.indexOf(id) > order.indexOf(m_otherId), above);
    }
};

QTEST_MAIN(KeepOnTopUnderWindowManager)
#include "tst_keep_on_top_x11.moc"
