// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/HelpWindow.h"

#include <QProcess>
#include <QtTest>

#include "tests/support/WindowManagerWait.h"

#include <memory>

using quorvane::HelpWindow;

// The Help window under a real window manager, which draws a frame around it:
// the outer size, frame included, is what stays fixed.
class TestHelpWindowX11 : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function and each data row, so every row starts from a fresh main
    // window and a fresh Help window; on any platform other than X11 the row is skipped.
    void init();
    void cleanup();

    void outerSizeWithFrame_data();
    void outerSizeWithFrame();
    void placementWithFrame_data();
    void placementWithFrame();

private:
    // Polls until the Help window's frame geometry, frame included, equals
    // HelpWindow::outerSize(). Returns false if that has not happened within WindowManagerWaitMs.
    bool waitForOuterSize();

    std::unique_ptr<QWidget> m_main;
    std::unique_ptr<HelpWindow> m_help;
};

void TestHelpWindowX11::init()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server with a window manager");
    m_main = std::make_unique<QWidget>();
    m_main->resize(530, 320);
    m_help = std::make_unique<HelpWindow>();
}

void TestHelpWindowX11::cleanup()
{
    // m_help is destroyed before m_main, so the Help window never outlives the window it was
    // opened from.
    m_help.reset();
    m_main.reset();
}

bool TestHelpWindowX11::waitForOuterSize()
{
    // The frame arrives some time after the window is mapped.
    return QTest::qWaitFor([this] { return m_help->frameGeometry().size() == HelpWindow::outerSize(); },
                           WindowManagerWaitMs);
}

void TestHelpWindowX11::outerSizeWithFrame_data()
{
    // How the size is attacked after the window is shown: by the program
    // itself, or by another client asking the window manager.
    QTest::addColumn<QString>("how");
    QTest::addColumn<QSize>("attempt");
    // With how empty, neither branch in outerSizeWithFrame runs, so this row checks only the size
    // the window opens at.
    QTest::newRow("as shown") << QString() << QSize();
    // Each source asks once for more and once for less than the 822 x 776 outer size.
    QTest::newRow("program asks larger") << "program" << QSize(1000, 900);
    QTest::newRow("program asks smaller") << "program" << QSize(400, 300);
    QTest::newRow("other client asks larger") << "xdotool" << QSize(1000, 900);
    QTest::newRow("other client asks smaller") << "xdotool" << QSize(400, 300);
}

// Opens the Help window from a shown main window and checks the framed size. It then lets the
// row's source try to resize the window and requires the outer size to settle back on
// HelpWindow::outerSize().
void TestHelpWindowX11::outerSizeWithFrame()
{
    QFETCH(QString, how);
    QFETCH(QSize, attempt);
    m_main->move(200, 200);
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get(), WindowManagerWaitMs));
    m_help->openFrom(m_main.get());
    QVERIFY(QTest::qWaitForWindowExposed(m_help.get(), WindowManagerWaitMs));
    QVERIFY2(waitForOuterSize(),
             qPrintable(QStringLiteral("outer size %1 x %2")
                            .arg(m_help->frameGeometry().width())
                            .arg(m_help->frameGeometry().height())));
    // With a frame the client area is smaller than the outer size.
    QVERIFY(m_help->size().width() <= HelpWindow::outerSize().width());
    // The width may equal the outer width, for a frame with no side borders, but the height must
    // be smaller, so a window sized as if it had no frame does not pass.
    QVERIFY(m_help->size().height() < HelpWindow::outerSize().height());

    if (how == QLatin1String("program")) {
        // The limits are cleared first so Qt's own minimum and maximum cannot refuse the resize;
        // only the Help window's own handling may bring the size back.
        m_help->setMinimumSize(0, 0);
        m_help->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        m_help->resize(attempt);
    } else if (how == QLatin1String("xdotool")) {
        // A separate process resizes the window by its X window id, through the window manager, as
        // any other client could.
        const int status = QProcess::execute(QStringLiteral("xdotool"),
                                             {QStringLiteral("windowsize"), QString::number(m_help->winId()),
                                              QString::number(attempt.width()), QString::number(attempt.height())});
        // QProcess::execute returns a negative value if the command cannot be started or crashes,
        // so a missing tool stops the row here instead of letting it pass.
        QCOMPARE(status, 0);
    }
    // The pause lets the attempted resize reach the window manager first; polling at once could
    // find the old size still in place and pass before the attempt had any effect.
    QTest::qWait(300);
    QVERIFY(waitForOuterSize());
}

void TestHelpWindowX11::placementWithFrame_data()
{
    QTest::addColumn<QPoint>("mainCorner");
    // Both corners are frame corners, read from frameGeometry(); ordinarily the Help window sits
    // 40 to the right of the main window and 40 above it.
    QTest::addColumn<QPoint>("helpCorner");
    // On a 1280 x 1024 screen, where the window is 822 x 776 with its frame.
    QTest::newRow("ordinary place") << QPoint(200, 100) << QPoint(240, 60);
    // Moved 40 right and 40 up, the corner would be 340, -20; the top cannot go above the screen,
    // so y becomes 0.
    QTest::newRow("top under 600 twips") << QPoint(300, 20) << QPoint(340, 0);
    // Moved 40 up, the bottom edge would be at 260 + 776 = 1036, past 1024, so the window rises to
    // 1024 - 776 = 248.
    QTest::newRow("too low: up just enough") << QPoint(200, 300) << QPoint(240, 248);
    // At x 640 the right edge would be 640 + 822 = 1462, past 1280, so the window moves left to
    // 1280 - 822 = 458.
    QTest::newRow("too far right: left just enough") << QPoint(600, 100) << QPoint(458, 60);
}

void TestHelpWindowX11::placementWithFrame()
{
    QFETCH(QPoint, mainCorner);
    QFETCH(QPoint, helpCorner);
    m_main->move(mainCorner);
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get(), WindowManagerWaitMs));
    // The window manager may place the main window elsewhere at first. The test waits until its
    // framed corner is where the row puts it, because the expected Help corner is worked out from
    // there.
    QVERIFY(QTest::qWaitFor([this, mainCorner] { return m_main->frameGeometry().topLeft() == mainCorner; },
                            WindowManagerWaitMs));
    m_help->openFrom(m_main.get());
    QVERIFY(QTest::qWaitForWindowExposed(m_help.get(), WindowManagerWaitMs));
    QVERIFY(waitForOuterSize());
    // A retrying compare, because the window manager may still move the window after its size has
    // settled.
    QTRY_COMPARE_WITH_TIMEOUT(m_help->frameGeometry().topLeft(), helpCorner, WindowManagerWaitMs);
    // Opening the Help window hides the main window, and closing it must show the main window
    // again.
    QVERIFY(m_main->isHidden());
    m_help->close();
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get(), WindowManagerWaitMs));
}

QTEST_MAIN(TestHelpWindowX11)
#include "tst_help_window_x11.moc"
