// SPDX-License-Identifier: GPL-3.0-or-later
#include "about/AboutWindow.h"
#include "about/CreditsScroller.h"
#include "about/CreditsScrollerState.h"
#include "about/PicturePanel.h"

#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <array>
#include <memory>

using namespace quorvane;
using namespace Qt::StringLiterals;

class AboutWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void placement_data();
    void placement();
    void heldOuterSize_data();
    void heldOuterSize();
    void panelCoversTheClientArea();
    void iconIsCopied();
    void closeHidesAndBringsBackTheMainWindow();
    void reopeningContinuesFromThePosition();
    void pacing_data();
    void pacing();
    void setUpWaitsUntilTheWindowIsShown();
    void reopeningShowsTheCurrentPosition();
    void reopeningMatchesATimerThatRanOn_data();
    void reopeningMatchesATimerThatRanOn();
    void programEndIsNotHeldUp_data();
    void programEndIsNotHeldUp();

private:
    // Ticks at `ms` on the window's clock.
    void tickAt(qint64 ms)
    {
        m_now = ms;
        m_about->scrollTick();
    }
    // Steps taken since the set-up, from the position (no wrap in these tests).
    int stepsTaken() const
    {
        return ScrollPosSet ? (RoundToInt(InnerHeightTwips(m_about->creditsPanel)) - ScrollPos) / 15 : 0;
    }
    // The panel: 313 x 137 pixels, grown to the client area where that is larger.
    QRect panelArea() const { return QRect(QPoint(0, 0), QSize(313, 137).expandedTo(m_about->size())); }

    std::unique_ptr<QWidget> m_main;
    std::unique_ptr<AboutWindow> m_about;
    qint64 m_now = 0;
};

void AboutWindowTest::init()
{
    ResetScrollState();
    m_now = 0;
    m_main = std::make_unique<QWidget>();
    m_main->setWindowTitle(u"main"_s);
    m_main->resize(530, 320);
    m_main->move(100, 80);
    m_main->show();
    m_about = std::make_unique<AboutWindow>();
    m_about->setClock([this] { return m_now; });
}

void AboutWindowTest::cleanup()
{
    m_about.reset();
    m_main.reset();
    ResetScrollState();
}

void AboutWindowTest::placement_data()
{
    // 600 twips are 40 pixels; the outer size is 317 x 165.
    QTest::addColumn<QPoint>("mainAt");
    QTest::addColumn<QPoint>("aboutAt");

    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const int farLeft = area.right() + 1 - 317;
    const int farTop = area.bottom() + 1 - 165;
    QTest::newRow("near the top-left") << QPoint(100, 80) << QPoint(140, 120);
    QTest::newRow("at the origin") << QPoint(0, 0) << QPoint(40, 40);
    QTest::newRow("fits exactly at the bottom-right") << QPoint(farLeft - 40, farTop - 40) << QPoint(farLeft, farTop);
    QTest::newRow("one pixel over the right edge") << QPoint(farLeft - 39, 100) << QPoint(farLeft, 140);
    QTest::newRow("near the bottom-right, moved onto the screen")
        << QPoint(area.right() - 30, area.bottom() - 20) << QPoint(farLeft, farTop);
    QTest::newRow("main window off the left and top") << QPoint(-200, -100) << QPoint(area.left(), area.top());
}

void AboutWindowTest::placement()
{
    QFETCH(QPoint, mainAt);
    QFETCH(QPoint, aboutAt);
    m_main->move(mainAt);
    m_about->openFrom(m_main.get());
    QCOMPARE(m_about->pos(), aboutAt);
    QCOMPARE(m_about->frameGeometry().size(), QSize(317, 165));
    QVERIFY(m_about->isVisible());
    QVERIFY(!m_main->isVisible());
    QCOMPARE(m_about->windowTitle(), u"About"_s);
    QVERIFY(!m_about->isModal());
}

void AboutWindowTest::heldOuterSize_data()
{
    QTest::addColumn<QSize>("attempt");

    QTest::newRow("larger") << QSize(600, 400);
    QTest::newRow("smaller") << QSize(100, 50);
    QTest::newRow("taller only") << QSize(317, 300);
    QTest::newRow("narrower only") << QSize(200, 165);
}

void AboutWindowTest::heldOuterSize()
{
    QFETCH(QSize, attempt);
    m_about->openFrom(m_main.get());
    // 4755 x 2475 twips outside, frame included.
    QCOMPARE(m_about->frameGeometry().size(), QSize(317, 165));
    m_about->resize(attempt);
    QCoreApplication::processEvents();
    QCOMPARE(m_about->frameGeometry().size(), QSize(317, 165));
    m_about->setGeometry(QRect(m_about->pos(), attempt));
    QCoreApplication::processEvents();
    QCOMPARE(m_about->frameGeometry().size(), QSize(317, 165));
    QCOMPARE(m_about->creditsPanel->geometry(), panelArea());
}

// A frame thinner than a classic one (here the offscreen platform's) leaves a
// client area larger than 313 x 137; the panel grows to it, so that the
// credits enter at its bottom edge, and the clouds reach every edge.
void AboutWindowTest::panelCoversTheClientArea()
{
    m_about->openFrom(m_main.get());
    QVERIFY(m_about->height() > 137);
    QVERIFY(m_about->creditsPanel->geometry().contains(m_about->rect()));

    const QImage shown = m_about->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown, m_about->creditsPanel->renderPicture(m_about->rect()));

    // The scroller's bottom edge is the client area's: line 0 starts there.
    tickAt(0);
    tickAt(61);
    QCOMPARE(ScrollPos + 15, m_about->height() * 15);
}

void AboutWindowTest::iconIsCopied()
{
    QPixmap red(16, 16);
    red.fill(Qt::red);
    m_main->setWindowIcon(QIcon(red));
    m_about->openFrom(m_main.get());
    QCOMPARE(m_about->windowIcon().pixmap(16, 16).toImage().pixel(8, 8), QColor(Qt::red).rgb());
}

void AboutWindowTest::closeHidesAndBringsBackTheMainWindow()
{
    m_main->setWindowFlag(Qt::WindowStaysOnTopHint);
    m_main->show();
    const Qt::WindowFlags mainFlags = m_main->windowFlags();
    QPointer<AboutWindow> about = m_about.get();

    m_about->openFrom(m_main.get());
    tickAt(0);
    QCOMPARE(ScrollLines.size(), 25);
    QVERIFY(!m_about->close());
    QCoreApplication::processEvents();

    QVERIFY(about);
    QVERIFY(!m_about->isVisible());
    QVERIFY(m_main->isVisible());
    QCOMPARE(m_main->windowFlags(), mainFlags);
    QCOMPARE(ScrollLines, QStringList{QString()});
    QCOMPARE(int(ScrollLastLine), 0);
    // Hidden, the window has nothing to draw and no timer to wake the program.
    QVERIFY(!m_about->scrollTimer->isActive());
}

void AboutWindowTest::reopeningContinuesFromThePosition()
{
    m_about->openFrom(m_main.get());
    tickAt(0);
    for (int i = 1; i <= 20; ++i)
        tickAt(61 * i);
    QCOMPARE(stepsTaken(), 20);

    m_about->close();
    const QImage background = ScrollBackground;

    // Hidden for 30 steps: they are taken when the window shows again.
    m_now = 61 * 50;
    m_about->openFrom(m_main.get());
    QCOMPARE(stepsTaken(), 50);
    QCOMPARE(ScrollLines.size(), 25);
    tickAt(61 * 51);
    QCOMPARE(stepsTaken(), 51);
    // The background was taken once only.
    QCOMPARE(ScrollBackground.cacheKey(), background.cacheKey());
}

void AboutWindowTest::pacing_data()
{
    QTest::addColumn<QList<qint64>>("ticks");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("nextTickIn");

    QList<qint64> everySixteen;
    for (qint64 t = 16; t <= 1008; t += 16)
        everySixteen.append(t);

    QTest::newRow("60 ms is too soon") << QList<qint64>{60} << 0 << 1;
    QTest::newRow("early tick waits for the rest") << QList<qint64>{25} << 0 << 36;
    QTest::newRow("61 ms steps") << QList<qint64>{61} << 1 << 61;
    QTest::newRow("same instant twice steps once") << QList<qint64>{61, 61} << 1 << 61;
    QTest::newRow("late tick steps once, no catching up") << QList<qint64>{500} << 1 << 61;
    QTest::newRow("timed from the last step") << QList<qint64>{61, 121, 122} << 2 << 61;
    // Ticks at a desktop timer's rate: a step every 64 ms.
    QTest::newRow("ticks every 16 ms for a second") << everySixteen << 15 << 13;
}

void AboutWindowTest::pacing()
{
    QFETCH(QList<qint64>, ticks);
    QFETCH(int, steps);
    QFETCH(int, nextTickIn);
    m_about->openFrom(m_main.get());
    tickAt(0);
    QVERIFY(m_about->scrollerSetUp());
    QCOMPARE(stepsTaken(), 0);
    for (qint64 t : ticks)
        tickAt(t);
    QCOMPARE(stepsTaken(), steps);
    // The timer is set for the moment the next step falls due.
    QVERIFY(m_about->scrollTimer->isActive());
    QCOMPARE(m_about->scrollTimer->interval(), nextTickIn);
}

void AboutWindowTest::setUpWaitsUntilTheWindowIsShown()
{
    // Ticks before the first opening change nothing.
    for (int i = 0; i < 5; ++i)
        tickAt(100 * i);
    QVERIFY(!m_about->scrollerSetUp());
    QVERIFY(!ScrollPosSet);
    QVERIFY(ScrollBackground.isNull());

    m_about->openFrom(m_main.get());
    tickAt(1000);
    QVERIFY(m_about->scrollerSetUp());
    const QRect panel = panelArea();
    QCOMPARE(m_about->scrollRect(), (PixelRect{0, 0, panel.width(), panel.height()}));
    QCOMPARE(m_about->lastTick(), qint64(1000));
    tickAt(1061);
    // The first frame is the clouds alone, not a black panel.
    const QImage sky = m_about->creditsPanel->picture().copy(panelArea()).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(m_about->creditsPanel->shownImage(), sky);
}

void AboutWindowTest::reopeningShowsTheCurrentPosition()
{
    m_about->openFrom(m_main.get());
    tickAt(0);
    for (int i = 1; i <= 40; ++i)
        tickAt(61 * i);
    const QImage whenClosed = m_about->creditsPanel->shownImage();
    m_about->close();

    m_now = 61 * 60;
    m_about->openFrom(m_main.get());
    const QImage reopened = m_about->creditsPanel->shownImage();
    QVERIFY(reopened != whenClosed);
    // What the next step draws first is the frame at the same position.
    tickAt(61 * 61);
    QCOMPARE(m_about->creditsPanel->shownImage(), reopened);
}

void AboutWindowTest::reopeningMatchesATimerThatRanOn_data()
{
    QTest::addColumn<qint64>("closedAt");
    QTest::addColumn<qint64>("pause");

    // Shown, a step is taken at every 61st millisecond. Closed at 3000 ms,
    // after the step at 2989, the position is 1320 twips; hidden, with the
    // empty text, it wraps on the 105th step (at 9394 ms), then every 154
    // steps. Closed at 30000 ms, after 491 steps, the position is -5310,
    // above the empty text's wrap: the first hidden step wraps.
    QTest::newRow("reopened at once") << qint64(3000) << qint64(0);
    QTest::newRow("before the next step is due") << qint64(3000) << qint64(49);
    QTest::newRow("at the moment the next step is due") << qint64(3000) << qint64(50);
    QTest::newRow("ten steps") << qint64(3000) << qint64(50 + 9 * 61);
    QTest::newRow("last step before the wrap") << qint64(3000) << qint64(6394 - 61);
    QTest::newRow("at the wrap") << qint64(3000) << qint64(6394);
    QTest::newRow("one step after the wrap") << qint64(3000) << qint64(6394 + 61);
    QTest::newRow("at the second wrap") << qint64(3000) << qint64(6394 + 154 * 61);
    QTest::newRow("a minute, several wraps") << qint64(3000) << qint64(60000);
    QTest::newRow("an hour") << qint64(3000) << qint64(3600000);
    QTest::newRow("closed above the wrap, reopened before a step") << qint64(30000) << qint64(11);
    QTest::newRow("closed above the wrap, the first step wraps") << qint64(30000) << qint64(12);
    QTest::newRow("closed above the wrap, a few seconds") << qint64(30000) << qint64(5000);
    QTest::newRow("closed at the moment of a step") << qint64(61 * 20) << qint64(1000);
    QTest::newRow("closed before the first step") << qint64(30) << qint64(5000);
    QTest::newRow("closed after the credits wrapped") << qint64(32000) << qint64(20000);
}

void AboutWindowTest::reopeningMatchesATimerThatRanOn()
{
    QFETCH(qint64, closedAt);
    QFETCH(qint64, pause);

    struct Seen {
        qint32 position;
        bool positionSet;
        qint64 lastTick;
        QImage frame;
    };
    // Opens the window at 0, lets it scroll until `closedAt` and reopens it
    // after the pause; `timerRanOn` ticks it every millisecond while hidden,
    // as the timer did when it never stopped. What the reopened window
    // shows, and shows 500 ms later.
    const auto run = [&](bool timerRanOn) {
        ResetScrollState();
        m_about = std::make_unique<AboutWindow>();
        m_about->setClock([this] { return m_now; });
        m_about->openFrom(m_main.get());
        tickAt(0);
        for (qint64 t = 1; t <= closedAt; ++t)
            tickAt(t);
        m_about->close();
        if (timerRanOn) {
            for (qint64 t = closedAt + 1; t <= closedAt + pause; ++t)
                tickAt(t);
        } else {
            [&] { QVERIFY(!m_about->scrollTimer->isActive()); }();
            m_now = closedAt + pause;
        }
        m_about->openFrom(m_main.get());
        std::array<Seen, 2> seen;
        seen[0] = {ScrollPos, ScrollPosSet, m_about->lastTick(), m_about->creditsPanel->shownImage()};
        if (!timerRanOn) {
            [&] {
                QVERIFY(m_about->scrollTimer->isActive());
                QCOMPARE(m_about->scrollTimer->interval(), int(m_about->lastTick() + 61 - m_now));
            }();
        }
        for (qint64 t = m_now + 1; t <= closedAt + pause + 500; ++t)
            tickAt(t);
        seen[1] = {ScrollPos, ScrollPosSet, m_about->lastTick(), m_about->creditsPanel->shownImage()};
        return seen;
    };

    const std::array<Seen, 2> ranOn = run(true);
    const std::array<Seen, 2> caughtUp = run(false);
    if (QTest::currentTestFailed())
        return;
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(caughtUp[i].positionSet, ranOn[i].positionSet);
        QCOMPARE(caughtUp[i].position, ranOn[i].position);
        QCOMPARE(caughtUp[i].lastTick, ranOn[i].lastTick);
        QVERIFY(caughtUp[i].frame == ranOn[i].frame);
    }
}

void AboutWindowTest::programEndIsNotHeldUp_data()
{
    QTest::addColumn<bool>("open");
    QTest::addColumn<bool>("closeFirst");

    QTest::newRow("About shown") << true << false;
    QTest::newRow("About closed") << true << true;
    QTest::newRow("About never opened") << false << false;
}

void AboutWindowTest::programEndIsNotHeldUp()
{
    QFETCH(bool, open);
    QFETCH(bool, closeFirst);
    if (open)
        m_about->openFrom(m_main.get());
    if (closeFirst)
        m_about->close();
    QTimer::singleShot(0, qApp, [] { QCoreApplication::quit(); });
    // Only reached when the quit did not end the loop.
    QTimer::singleShot(2000, qApp, [] { QCoreApplication::exit(1); });
    QCOMPARE(QCoreApplication::exec(), 0);
}

QTEST_MAIN(AboutWindowTest)
#include "tst_about_window.moc"
