// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/HelpWindow.h"
#include "ui/TextsLanguage.h"

#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QtTest>

#include <memory>

using quorvane::HelpWindow;

// The Help window against a plain window standing in for the main window.
class TestHelpWindow : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function and each data row: a fresh, shown main window and an unopened
    // Help window. The icon is for mainWindowHiddenWhileOpen. The corner (200, 300) is what the
    // full-size cases expect the Help window to sit 40 pixels right of and above.
    void init();
    void cleanup();

    void nextSteps_data();
    void nextSteps();
    void tagTable_data();
    void tagTable();
    void closeAndReopen_data();
    void closeAndReopen();
    void nextButtonInFront_data();
    void nextButtonInFront();
    void placement_data();
    void placement();
    void outerSizeHeld_data();
    void outerSizeHeld();
    void mainWindowHiddenWhileOpen_data();
    void mainWindowHiddenWhileOpen();
    void embeddedPages_data();
    void embeddedPages();
    void greekPagesAsDrawnBefore_data();
    void greekPagesAsDrawnBefore();
    void pagesOfTheTextsLanguage_data();
    void pagesOfTheTextsLanguage();
    void placementRule_data();
    void placementRule();
    void fitsALowScreen();
    void pagesReachTheBottomEdge_data();
    void pagesReachTheBottomEdge();

private:
    void pressNext(int times);
    void checkOnlyPageShown(int page);

    std::unique_ptr<QWidget> m_main;
    std::unique_ptr<HelpWindow> m_help;
};

void TestHelpWindow::init()
{
    m_main = std::make_unique<QWidget>();
    m_main->setWindowTitle(QStringLiteral("main"));
    QPixmap icon(16, 16);
    icon.fill(Qt::darkBlue);
    m_main->setWindowIcon(QIcon(icon));
    m_main->resize(530, 320);
    m_main->move(200, 300);
    m_main->show();
    // Waiting for exposure makes the main window's geometry real before the Help window is placed
    // from it.
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
    m_help = std::make_unique<HelpWindow>();
}

// The Help window goes before the main window it was opened from. The texts language returns to
// Greek because pagesOfTheTextsLanguage changes it.
void TestHelpWindow::cleanup()
{
    m_help.reset();
    m_main.reset();
    quorvane::setTextsLanguage(QLocale::Greek);
}

void TestHelpWindow::pressNext(int times)
{
    for (int k = 0; k < times; ++k)
        QTest::mouseClick(m_help->alternativeButton, Qt::LeftButton);
}

// Each of the six labels is named Image1 to Image6. Only the label of the given page is visible,
// and shownPage agrees.
void TestHelpWindow::checkOnlyPageShown(int page)
{
    for (int p = 1; p <= 6; ++p) {
        QLabel *image = m_help->images()[p - 1];
        QCOMPARE(image->objectName(), QStringLiteral("Image%1").arg(p));
        QCOMPARE(image->isVisible(), p == page);
    }
    QCOMPARE(m_help->shownPage(), page);
}

// Pages go round 1 to 6. The tag is the page number, except that page 6 has tag "0". For example,
// 7 presses are a round of 6 plus one, giving page 2 and tag "2".
void TestHelpWindow::nextSteps_data()
{
    QTest::addColumn<int>("presses");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("tag");
    QTest::newRow("opened") << 0 << 1 << "1";
    QTest::newRow("one press") << 1 << 2 << "2";
    QTest::newRow("two presses") << 2 << 3 << "3";
    QTest::newRow("three presses") << 3 << 4 << "4";
    QTest::newRow("four presses") << 4 << 5 << "5";
    QTest::newRow("five presses") << 5 << 6 << "0";
    QTest::newRow("six presses back to the first") << 6 << 1 << "1";
    QTest::newRow("seven presses, second round") << 7 << 2 << "2";
    QTest::newRow("twelve presses, two full rounds") << 12 << 1 << "1";
}

void TestHelpWindow::nextSteps()
{
    QFETCH(int, presses);
    QFETCH(int, page);
    QFETCH(QString, tag);
    m_help->openFrom(m_main.get());
    QVERIFY(QTest::qWaitForWindowExposed(m_help.get()));
    pressNext(presses);
    checkOnlyPageShown(page);
    QCOMPARE(m_help->tag(), tag);
}

// With a tag "0" to "5" or empty, Next goes to the page after the one the tag stands for: "0" or
// empty leads to page 1 and "5" to page 6. Any other tag leaves both the page and the tag
// unchanged.
void TestHelpWindow::tagTable_data()
{
    // The window is on page 3 (tag "3") when the tag is replaced.
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("after");
    QTest::newRow("empty") << "" << 1 << "1";
    QTest::newRow("0") << "0" << 1 << "1";
    QTest::newRow("1") << "1" << 2 << "2";
    QTest::newRow("2") << "2" << 3 << "3";
    QTest::newRow("3") << "3" << 4 << "4";
    QTest::newRow("4") << "4" << 5 << "5";
    QTest::newRow("5") << "5" << 6 << "0";
    QTest::newRow("6 is no page state") << "6" << 3 << "6";
    QTest::newRow("letters") << "x" << 3 << "x";
    QTest::newRow("leading blank") << " 1" << 3 << " 1";
    QTest::newRow("leading zero") << "01" << 3 << "01";
    QTest::newRow("minus one") << "-1" << 3 << "-1";
}

void TestHelpWindow::tagTable()
{
    QFETCH(QString, before);
    QFETCH(int, page);
    QFETCH(QString, after);
    m_help->openFrom(m_main.get());
    pressNext(2);
    checkOnlyPageShown(3);
    m_help->setTag(before);
    pressNext(1);
    checkOnlyPageShown(page);
    QCOMPARE(m_help->tag(), after);
}

void TestHelpWindow::closeAndReopen_data()
{
    QTest::addColumn<int>("presses");
    QTest::addColumn<QString>("tagAfterClose");
    QTest::newRow("closed on page 1") << 0 << "1";
    QTest::newRow("closed on page 2") << 1 << "2";
    QTest::newRow("closed on page 5") << 4 << "5";
    QTest::newRow("closed on page 6") << 5 << "0";
}

void TestHelpWindow::closeAndReopen()
{
    QFETCH(int, presses);
    QFETCH(QString, tagAfterClose);
    // A QPointer turns null if the window is deleted, so it shows whether closing destroyed it.
    QPointer<HelpWindow> help(m_help.get());
    m_help->openFrom(m_main.get());
    QVERIFY(QTest::qWaitForWindowExposed(m_help.get()));
    pressNext(presses);

    QVERIFY(!m_help->close()); // the closing is cancelled ...
    // Flushes any pending deleteLater, so that a deletion caused by close() would have happened
    // before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(help); // ... and the window kept
    QVERIFY(m_help->isHidden());
    // Closing returns to page 1 but leaves the tag of the page that was shown. Reopening then sets
    // the tag to "1".
    QCOMPARE(m_help->shownPage(), 1);
    QCOMPARE(m_help->tag(), tagAfterClose);

    m_help->openFrom(m_main.get());
    QVERIFY(QTest::qWaitForWindowExposed(m_help.get()));
    checkOnlyPageShown(1);
    QCOMPARE(m_help->tag(), QStringLiteral("1"));
    pressNext(1);
    checkOnlyPageShown(2);
}

void TestHelpWindow::nextButtonInFront_data()
{
    QTest::addColumn<int>("presses");
    for (int presses = 0; presses < 6; ++presses)
        QTest::newRow(qPrintable(QStringLiteral("page %1").arg(presses + 1))) << presses;
}

void TestHelpWindow::nextButtonInFront()
{
    QFETCH(int, presses);
    m_help->openFrom(m_main.get());
    pressNext(presses);
    // Next keeps the same place and size on every page.
    QCOMPARE(m_help->alternativeButton->geometry(), QRect(752, 16, 49, 17));
    QCOMPARE(m_help->alternativeButton->text(), QStringLiteral("Next"));
    // The button is the child under its own centre, so no page picture covers it.
    QCOMPARE(m_help->childAt(m_help->alternativeButton->geometry().center()), m_help->alternativeButton);
    // The shown picture fills the rest of the window from its corner.
    QCOMPARE(m_help->childAt(QPoint(700, 30)), m_help->images()[m_help->shownPage() - 1]);
}

// 600 twips are 40 pixels at 15 twips a pixel. The Help window sits 40 right of and 40 above the
// main window, cut at 0. For example, (200, 25) gives (240, -15), which becomes (240, 0), and
// (-39, 300) gives (1, 260).
void TestHelpWindow::placement_data()
{
    // Pixels: 600 twips are 40 pixels.
    QTest::addColumn<QPoint>("mainCorner");
    QTest::addColumn<QPoint>("helpCorner");
    QTest::newRow("ordinary place") << QPoint(200, 300) << QPoint(240, 260);
    QTest::newRow("top exactly 600 twips") << QPoint(200, 40) << QPoint(240, 0);
    QTest::newRow("top under 600 twips") << QPoint(200, 25) << QPoint(240, 0);
    QTest::newRow("top at 0") << QPoint(200, 0) << QPoint(240, 0);
    QTest::newRow("left at -1000 twips") << QPoint(-67, 300) << QPoint(0, 260);
    QTest::newRow("left at -600 twips") << QPoint(-40, 300) << QPoint(0, 260);
    QTest::newRow("left just over -600 twips") << QPoint(-39, 300) << QPoint(1, 260);
    QTest::newRow("both clamped") << QPoint(-500, 10) << QPoint(0, 0);
}

void TestHelpWindow::placement()
{
    QFETCH(QPoint, mainCorner);
    QFETCH(QPoint, helpCorner);
    m_main->move(mainCorner);
    QCOMPARE(m_main->pos(), mainCorner);
    m_help->openFrom(m_main.get());
    QVERIFY(QTest::qWaitForWindowExposed(m_help.get()));
    // The frame's corner, so window decorations are counted in the position.
    QCOMPARE(m_help->frameGeometry().topLeft(), helpCorner);
}

void TestHelpWindow::outerSizeHeld_data()
{
    QTest::addColumn<QSize>("attempt");
    QTest::addColumn<bool>("liftLimits");
    QTest::newRow("larger") << QSize(1000, 900) << false;
    QTest::newRow("smaller") << QSize(300, 200) << false;
    QTest::newRow("larger with limits lifted") << QSize(1000, 900) << true;
    QTest::newRow("smaller with limits lifted") << QSize(300, 200) << true;
    QTest::newRow("only taller with limits lifted") << QSize(822, 900) << true;
    QTest::newRow("only narrower with limits lifted") << QSize(500, 776) << true;
}

void TestHelpWindow::outerSizeHeld()
{
    QFETCH(QSize, attempt);
    QFETCH(bool, liftLimits);
    m_help->openFrom(m_main.get());
    QVERIFY(QTest::qWaitForWindowExposed(m_help.get()));
    // The outer size at opening is 822 × 776, frame included.
    QCOMPARE(m_help->frameGeometry().size(), QSize(822, 776));
    if (liftLimits) {
        // The limits are one guard; the resize rule has to hold the size on its own.
        m_help->setMinimumSize(0, 0);
        m_help->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    m_help->resize(attempt);
    // Lets the resize and any reaction to it be handled before the size is read.
    QCoreApplication::processEvents();
    QCOMPARE(m_help->frameGeometry().size(), QSize(822, 776));
    // Minimum and maximum equal to the size make the window fixed-size.
    QCOMPARE(m_help->minimumSize(), m_help->size());
    QCOMPARE(m_help->maximumSize(), m_help->size());
}

void TestHelpWindow::mainWindowHiddenWhileOpen_data()
{
    QTest::addColumn<bool>("onTop");
    QTest::newRow("main window stacks normally") << false;
    QTest::newRow("main window on top") << true;
}

void TestHelpWindow::mainWindowHiddenWhileOpen()
{
    QFETCH(bool, onTop);
    m_main->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
    // The Help window has no icon of its own until it is opened.
    QVERIFY(m_help->windowIcon().isNull());

    m_help->openFrom(m_main.get());
    QVERIFY(QTest::qWaitForWindowExposed(m_help.get()));
    QVERIFY(m_main->isHidden());
    QVERIFY(m_help->isVisible());
    QVERIFY(!m_help->isModal());
    // An equal cacheKey means the Help window shows the main window's own icon.
    QCOMPARE(m_help->windowIcon().cacheKey(), m_main->windowIcon().cacheKey());

    m_help->close();
    QVERIFY(m_help->isHidden());
    QVERIFY(m_main->isVisible());
    // The main window comes back with its stay-on-top flag as it was.
    QCOMPARE(m_main->windowFlags().testFlag(Qt::WindowStaysOnTopHint), onTop);
}

void TestHelpWindow::embeddedPages_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QSize>("size");
    // Pages 1 to 5 are 830 × 750 and page 6 is 822 × 750.
    QTest::newRow("page 1") << 1 << QSize(830, 750);
    QTest::newRow("page 2") << 2 << QSize(830, 750);
    QTest::newRow("page 3") << 3 << QSize(830, 750);
    QTest::newRow("page 4") << 4 << QSize(830, 750);
    QTest::newRow("page 5") << 5 << QSize(830, 750);
    QTest::newRow("page 6") << 6 << QSize(822, 750);
}

void TestHelpWindow::embeddedPages()
{
    QFETCH(int, page);
    QFETCH(QSize, size);
    const QPixmap picture(HelpWindow::pagePath(page));
    QCOMPARE(picture.size(), size);
    // Shown at its natural size from the window's corner.
    QLabel *image = m_help->images()[page - 1];
    // Each label starts at the window's corner and is exactly its picture's size.
    QCOMPARE(image->geometry(), QRect(QPoint(0, 0), size));
    QCOMPARE(image->pixmap().toImage(), picture.toImage());
}

void TestHelpWindow::greekPagesAsDrawnBefore_data()
{
    QTest::addColumn<int>("page");
    for (int page = 1; page <= 6; ++page)
        QTest::newRow(qPrintable(QStringLiteral("page %1").arg(page))) << page;
}

// The Greek pages drawn by this build are those of the program before the
// pages were drawn at build time, to the pixel.
void TestHelpWindow::greekPagesAsDrawnBefore()
{
    QFETCH(int, page);
    // Both images are converted to RGB32, so only the pixels are compared, not how the files store
    // them.
    const QImage built = QImage(HelpWindow::pagePath(page, QLocale::Greek)).convertToFormat(QImage::Format_RGB32);
    const QImage reference
        = QImage(QStringLiteral(GREEK_PAGES "/page%1.png").arg(page)).convertToFormat(QImage::Format_RGB32);
    // Two null images would compare equal, so a missing reference must fail here.
    QVERIFY(!reference.isNull());
    QCOMPARE(built.size(), reference.size());
    QVERIFY(built == reference);
}

void TestHelpWindow::pagesOfTheTextsLanguage_data()
{
    QTest::addColumn<QLocale::Language>("language");
    QTest::addColumn<QLocale::Language>("pages");
    QTest::newRow("Greek") << QLocale::Greek << QLocale::Greek;
    QTest::newRow("English") << QLocale::English << QLocale::English;
    QTest::newRow("a language with no pages of its own") << QLocale::Finnish << QLocale::Greek;
}

void TestHelpWindow::pagesOfTheTextsLanguage()
{
    QFETCH(QLocale::Language, language);
    QFETCH(QLocale::Language, pages);
    quorvane::setTextsLanguage(language);
    // A new window, because the one from init() was built under the previous language.
    m_help = std::make_unique<HelpWindow>();
    m_help->openFrom(m_main.get());
    QVERIFY(QTest::qWaitForWindowExposed(m_help.get()));
    for (int page = 1; page <= 6; ++page) {
        const QImage expected(HelpWindow::pagePath(page, pages));
        QVERIFY(!expected.isNull());
        // Without a language, pagePath follows the texts language, and Finnish falls back to the
        // Greek pages.
        QCOMPARE(HelpWindow::pagePath(page), HelpWindow::pagePath(page, pages));
        QCOMPARE(m_help->images()[page - 1]->pixmap().toImage(), expected);
        // Each language's pages are its own.
        const QLocale::Language other = pages == QLocale::Greek ? QLocale::English : QLocale::Greek;
        // Every Greek page differs from its English page, so the comparison above would catch the
        // wrong set.
        QVERIFY(expected != QImage(HelpWindow::pagePath(page, other)));
    }
}

void TestHelpWindow::placementRule_data()
{
    // The available area of a screen of `screen` pixels at a scale factor,
    // less a panel along its top; in the program's pixels.
    const auto area = [](QSize screen, int factor, int topPanel = 0) {
        // The area is divided by the scale factor. At factor 2, 1280 × 1024 becomes 640 × 512.
        return QRect(0, topPanel, screen.width() / factor, (screen.height() - topPanel) / factor);
    };
    // Openbox's frame around this window (left, top, right, bottom), and the
    // same frame at a scale factor of 2.
    const QMargins openbox(1, 20, 1, 1);
    const QMargins openboxTwice(1, 10, 1, 1);
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QPoint>("mainCorner");
    QTest::addColumn<QRect>("outer");
    QTest::addColumn<double>("scale");

    const QSize large(1280, 1024);
    // (100, 100) gives (140, 60), and 822 × 776 fits as it is.
    QTest::newRow("1280x1024, room: 600 twips right and up")
        << area(large, 1) << openbox << QPoint(100, 100) << QRect(140, 60, 822, 776) << 1.0;
    QTest::newRow("1280x1024, main window near the top")
        << area(large, 1) << openbox << QPoint(300, 20) << QRect(340, 0, 822, 776) << 1.0;
    QTest::newRow("1280x1024, main window off the left")
        << area(large, 1) << openbox << QPoint(-67, 200) << QRect(0, 160, 822, 776) << 1.0;
    // 339 − 40 = 299, but 299 + 776 = 1075 goes past 1024, so the window moves up to 1024 − 776 =
    // 248.
    QTest::newRow("1280x1024, centred main window: up just enough")
        << area(large, 1) << openbox << QPoint(374, 339) << QRect(414, 248, 822, 776) << 1.0;
    // 640 + 822 = 1462 goes past 1280, so the window moves left to 1280 − 822 = 458.
    QTest::newRow("1280x1024, too far right: left just enough")
        << area(large, 1) << openbox << QPoint(600, 100) << QRect(458, 60, 822, 776) << 1.0;
    QTest::newRow("1280x1024, main window in the far corner")
        << area(large, 1) << openbox << QPoint(1200, 1000) << QRect(458, 248, 822, 776) << 1.0;
    // 50 − 40 = 10 would be under the panel, so the top is the area's top at 30.
    QTest::newRow("1280x1024, below a panel 30 high")
        << area(large, 1, 30) << openbox << QPoint(200, 50) << QRect(240, 30, 822, 776) << 1.0;

    // Room for the 744 rows that the window is laid out to show of a page:
    // full size, the client area only as high as the area has room for.
    const QSize laptop(1366, 768);
    // 768 rows of room hold 768 − 21 = 747 client rows with this frame. That is at least 744, so
    // nothing shrinks: the outer window is only cut to 768.
    QTest::newRow("1366x768, centred main window")
        << area(laptop, 1) << openbox << QPoint(417, 211) << QRect(457, 0, 822, 768) << 1.0;
    QTest::newRow("1366x768, main window at the right")
        << area(laptop, 1) << openbox << QPoint(900, 400) << QRect(544, 0, 822, 768) << 1.0;
    // 765 − 21 = 744 client rows, the least at full scale.
    QTest::newRow("just 744 rows of room")
        << QRect(0, 0, 1280, 765) << openbox << QPoint(100, 100) << QRect(140, 0, 822, 765) << 1.0;
    // Too low: the pages shrink, by their own 750 rows, until the frame is as
    // high as the area.
    QTest::newRow("743 rows of room") << QRect(0, 0, 1280, 764) << openbox << QPoint(100, 100)
                                      << QRect(140, 0, 814, 764) << 743.0 / 750;
    // 764 − 21 = 743 client rows, so the scale is 743/750. The width is 820 × 743/750 = 812 plus
    // the 2 side rows of the frame, giving 814.
    QTest::newRow("800x600") << area(QSize(800, 600), 1) << openbox << QPoint(100, 100) << QRect(140, 0, 635, 600)
                             << 579.0 / 750;
    // 512 − 11 = 501 client rows at 501/750. The width is 820 × 0,668 = 548 plus 2, giving 550.
    // The left edge, 55 + 40 = 95, is pulled back to 640 − 550 = 90.
    QTest::newRow("1280x1024 at scale 2")
        << area(large, 2) << openboxTwice << QPoint(55, 100) << QRect(90, 0, 550, 512) << 501.0 / 750;
    // Without a frame the scale is 512/750 and the width is 822 × 0,6827 ≈ 561. 300 + 40 + 561
    // passes 640, so the left edge is 79.
    QTest::newRow("1280x1024 at scale 2, no frame")
        << area(large, 2) << QMargins() << QPoint(300, 300) << QRect(79, 0, 561, 512) << 512.0 / 750;
}

void TestHelpWindow::placementRule()
{
    QFETCH(QRect, area);
    QFETCH(QMargins, frame);
    QFETCH(QPoint, mainCorner);
    QFETCH(QRect, outer);
    QFETCH(double, scale);
    // Computed without a window, from the main window's corner, the frame around the Help window
    // and the available area.
    const quorvane::FittedWindow fitted = HelpWindow::placement(mainCorner, frame, area);
    QCOMPARE(fitted.outer, outer);
    QVERIFY(area.contains(fitted.outer));
    QVERIFY2(qAbs(fitted.scale - scale) < 1e-9, qPrintable(QString::number(fitted.scale, 'g', 12)));
    // The outer rectangle is always the client area grown by the frame.
    QCOMPARE(fitted.outer.size(), fitted.client.grownBy(frame));
    // The client area of a full-size window under this frame.
    const QSize contents = HelpWindow::outerSize().shrunkBy(frame);
    if (scale == 1) {
        // The client area cut only by the room.
        QCOMPARE(fitted.client, contents.boundedTo(area.size().shrunkBy(frame)));
        return;
    }
    // What the full-size window shows of the pages, in proportion, to the pixel.
    const QSize shown = contents.boundedTo(HelpWindow::pageSize());
    QVERIFY(qAbs(fitted.client.width() - shown.width() * scale) <= 1);
    QVERIFY(qAbs(fitted.client.height() - shown.height() * scale) <= 1);
}

void TestHelpWindow::fitsALowScreen()
{
    // The laptop screen, right of the desk screen, is too low for the window.
    const QRect laptop = QGuiApplication::screens().at(1)->availableGeometry();
    // Needs a second screen with this available area. Any other screen layout fails here.
    QCOMPARE(laptop, QRect(1920, 0, 1024, 600));
    m_main->move(laptop.topLeft() + QPoint(400, 200));
    // Waits until the moved main window is reported on the low screen.
    QTRY_COMPARE(m_main->screen()->availableGeometry(), laptop);
    m_help->openFrom(m_main.get());
    QVERIFY(QTest::qWaitForWindowExposed(m_help.get()));
    QTRY_VERIFY(laptop.contains(m_help->frameGeometry()));
    QCOMPARE(m_help->frameGeometry().height(), laptop.height());

    const double scale = m_help->pageScale();
    // Taken from the pages' 750 rows: the last one at the bottom edge.
    const int frameHeight = m_help->frameGeometry().height() - m_help->height();
    // The scale is the client height over the pages' 750 rows. For example, with a 21-row frame,
    // (600 − 21)/750 = 0,772.
    QVERIFY2(qAbs(scale - double(laptop.height() - frameHeight) / 750) < 1e-9, qPrintable(QString::number(scale)));
    for (int page = 1; page <= 6; ++page) {
        // Each page shrunk as a whole, shown from the corner.
        const QSize natural = QPixmap(HelpWindow::pagePath(page)).size();
        const QSize shown(qRound(natural.width() * scale), qRound(natural.height() * scale));
        QLabel *image = m_help->images()[page - 1];
        QCOMPARE(image->geometry(), QRect(QPoint(0, 0), shown));
        // The pixmap itself is scaled, not only its label.
        QCOMPARE(image->pixmap().deviceIndependentSize().toSize(), shown);
    }
    // The client area shows what the full-size window shows, scaled.
    const QSize fullClient = (HelpWindow::outerSize() - (m_help->frameGeometry().size() - m_help->size()))
                                 .boundedTo(HelpWindow::pageSize());
    QVERIFY(qAbs(m_help->width() - fullClient.width() * scale) <= 1);
    QVERIFY(qAbs(m_help->height() - fullClient.height() * scale) <= 1);

    // "Next" keeps its size, lies wholly in the window and still turns pages.
    QCOMPARE(m_help->alternativeButton->size(), QSize(49, 17));
    QVERIFY(m_help->rect().contains(m_help->alternativeButton->geometry()));
    QCOMPARE(m_help->childAt(m_help->alternativeButton->geometry().center()), m_help->alternativeButton);
    pressNext(1);
    checkOnlyPageShown(2);

    // Back on the desk screen the window is at full size again.
    m_help->close();
    m_main->move(200, 300);
    m_help->openFrom(m_main.get());
    QVERIFY(QTest::qWaitForWindowExposed(m_help.get()));
    QCOMPARE(m_help->pageScale(), 1.0);
    // Full size again, at the main corner (200, 300) shifted by (40, −40).
    QCOMPARE(m_help->frameGeometry(), QRect(240, 260, 822, 776));
    QCOMPARE(m_help->alternativeButton->geometry(), QRect(752, 16, 49, 17));
    QCOMPARE(m_help->images()[0]->pixmap().toImage(), QPixmap(HelpWindow::pagePath(1)).toImage());
}

void TestHelpWindow::pagesReachTheBottomEdge_data()
{
    QTest::addColumn<int>("page");
    QTest::newRow("page 1") << 1;
    QTest::newRow("page 6") << 6;
}

// The offscreen frame is thinner than a classic one, so the client area is
// higher than the pages' 750 rows: their last row goes on to the bottom edge.
void TestHelpWindow::pagesReachTheBottomEdge()
{
    QFETCH(int, page);
    m_help->openFrom(m_main.get());
    QVERIFY(QTest::qWaitForWindowExposed(m_help.get()));
    pressNext(page - 1);
    checkOnlyPageShown(page);
    // Only a client area taller than the page gives rows past the picture's last row to check.
    QVERIFY(m_help->height() > 750);
    const QImage picture = QImage(HelpWindow::pagePath(page)).convertToFormat(QImage::Format_RGB32);
    const QImage shown = m_help->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Row 750 and the window's bottom row must both repeat the picture's last row, 749, pixel for
    // pixel.
    for (int y : {750, m_help->height() - 1}) {
        for (int x = 0; x < qMin(shown.width(), picture.width()); ++x)
            QCOMPARE(QColor(shown.pixel(x, y)), QColor(picture.pixel(x, 749)));
    }
}

// A full application, because the test creates widgets.
QTEST_MAIN(TestHelpWindow)
#include "tst_help_window.moc"
