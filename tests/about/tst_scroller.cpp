// SPDX-License-Identifier: GPL-3.0-or-later
#include "about/AboutWindow.h"
#include "about/CreditsScroller.h"
#include "about/CreditsScrollerState.h"
#include "about/PicturePanel.h"
#include "quorvane_version.h"
#include "resources/Pictures.h"

#include <QFontInfo>
#include <QPainter>
#include <QtTest>

#include <memory>

using namespace quorvane;
using namespace Qt::StringLiterals;

namespace {

const QString CrLf = QStringLiteral("\r\n");

// Columns of `image` whose pixels differ from `background` anywhere in rows
// [top, bottom); -1, -1 when none do.
QPair<int, int> inkColumns(const QImage &image, const QImage &background, int top, int bottom)
{
    // Both ends start at -1, so a row range with no differing pixel returns {-1, -1}. The rows are
    // clamped to the image, so a negative `top` or a `bottom` past the last row is cut to fit.
    // `background` is read at the same coordinates, so it must be at least as large as `image`.
    int first = -1;
    int last = -1;
    for (int y = qMax(0, top); y < qMin(bottom, image.height()); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background.pixel(x, y)) {
                // Rows are scanned top to bottom, so a later row can hold ink further left.
                // `first` is therefore kept as the smallest column seen across all rows, not just
                // the first hit.
                if (first < 0 || x < first)
                    first = x;
                last = qMax(last, x);
            }
    return {first, last};
}

// Rows of `image` that differ from `background`.
QPair<int, int> inkRows(const QImage &image, const QImage &background)
{
    // Rows are visited in order, so `first` is set once, at the topmost differing row. `last` is
    // moved down on every row that has ink.
    int first = -1;
    int last = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background.pixel(x, y)) {
                if (first < 0)
                    first = y;
                last = y;
                // One differing pixel marks the whole row, so the rest of that row is skipped.
                break;
            }
    return {first, last};
}

// Drawing a line straight as text, as the scroller did before it kept
// pictures of its lines: the reference for the pixels those pictures give.
void drawLineAsText(const PicturePanel *panel, const QString &text, QPainter &dc, int alignment, int width, int y)
{
    // The bottom edge is rounded, not the height, so a fractional line height still puts each
    // line's bottom where the next line's top falls in frameDrawnAsText. With 225 twips a line and
    // 15 twips a pixel, a line at y = 20 covers rows 20 to 34.
    const QRect lineRect(0, y, width, RoundToInt(LineHeightTwips(panel) / TwipsPerPixelY(panel) + y) - y);
    const QFont panelFont = panel->font();
    QFont font = panelFont;
    // The point size is turned into pixels at the panel's vertical dpi. For example, 9.75 pt at 96
    // dpi is 9.75 * 96 / 72 = 13 pixels, the size creditsFitThePanel measures with.
    font.setPixelSize(RoundToInt(panelFont.pointSizeF() * panel->logicalDpiY() / 72.0));
    // Only two weights are used: bold or normal, as the panel's font says.
    font.setWeight(panelFont.bold() ? QFont::Bold : QFont::Normal);
    // Only the centre and right codes pick those placements; every other code, 0 and 7 included,
    // falls back to the left, as in alignment_data.
    const Qt::Alignment placement = alignment == AlignCentreCode ? Qt::AlignHCenter
        : alignment == AlignRightCode                            ? Qt::AlignRight
                                                                 : Qt::AlignLeft;
    // Saving and restoring keeps this line's clip, font and pen from reaching the next line drawn
    // on the same painter.
    dc.save();
    dc.setFont(font);
    dc.setPen(panel->textColour());
    // The transparent mode lets only the glyphs cover the picture, with no box filled behind them.
    dc.setBackgroundMode(Qt::TransparentMode);
    // The clip is intersected with any clip already set, so marks that reach past the line's
    // height are cut off rather than painted into the neighbouring lines.
    dc.setClipRect(lineRect, Qt::IntersectClip);
    // The flags carry no mnemonic option, so an ampersand is drawn as a character;
    // ampersandIsShown relies on this.
    dc.drawText(lineRect, int(placement | Qt::AlignTop), text);
    dc.restore();
}

// The frame with line 0 at `y` as drawing every line straight as text gives
// it; lines outside the panel leave no pixels.
QImage frameDrawnAsText(const PicturePanel *panel, int y, int alignment)
{
    // The reference frame starts from the captured background, so CaptureBackground must have run
    // on a visible panel first.
    QImage frame = ScrollBackground.convertToFormat(QImage::Format_RGB32);
    QPainter dc(&frame);
    const double lineHeight = LineHeightTwips(panel) / TwipsPerPixelY(panel);
    for (int k = 0; k < ScrollLines.size(); ++k)
        drawLineAsText(panel, ScrollLines[k], dc, alignment, frame.width(), RoundToInt(k * lineHeight + y));
    return frame;
}

// Where two frames differ, for a failure message.
QString firstDifference(const QImage &actual, const QImage &expected)
{
    // The sizes are compared first, so the pixel loop below never reads outside the smaller image.
    if (actual.size() != expected.size())
        return QStringLiteral("size %1x%2, not %3x%4")
            .arg(actual.width())
            .arg(actual.height())
            .arg(expected.width())
            .arg(expected.height());
    int count = 0;
    QString first;
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y) && count++ == 0)
                first = QStringLiteral("at (%1, %2) %3 instead of %4")
                            .arg(x)
                            .arg(y)
                            .arg(actual.pixel(x, y), 8, 16)
                            .arg(expected.pixel(x, y), 8, 16);
    return QStringLiteral("%1 pixels differ, first %2").arg(count).arg(first);
}

} // namespace

// These tests cover the credits scroller's free functions and its shared state, on a lone panel.
// The state lives outside any object, so every test must start and end with it reset.
class ScrollerTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void metricsBehindTheTables();

    void setScrollText_data();
    void setScrollText();
    void credits_data();
    void credits();
    void creditsFitThePanel();

    void scrollStep_data();
    void scrollStep();
    void drawFrame_data();
    void drawFrame();

    void alignment_data();
    void alignment();
    void lineIsClippedToItsHeight();
    void ampersandIsShown();

    void frameShowsBackgroundThenText();
    void captureNeedsAVisiblePanel();

    void framesAreThoseOfTextDrawnStraight_data();
    void framesAreThoseOfTextDrawnStraight();
    void framesAcrossTheWrap();
    void eachLineIsDrawnOnce();
    void aNewLookDrawsTheLinesAgain();

private:
    // A panel set up as the About window's, on its own.
    std::unique_ptr<PicturePanel> makePanel(int height = 137, bool visible = true, const QImage &picture = QImage());
    // The panel under test, owned by the fixture. It is destroyed in cleanup before the scroll
    // state is reset.
    std::unique_ptr<PicturePanel> m_panel;
};

// The panel is 313 pixels wide, with a bold 9.75 pt font and text in (128, 0, 0).
// frameShowsBackgroundThenText counts exactly that colour.
std::unique_ptr<PicturePanel> ScrollerTest::makePanel(int height, bool visible, const QImage &picture)
{
    auto panel = std::make_unique<PicturePanel>();
    panel->resize(313, height);
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    font.setPointSizeF(9.75);
    font.setBold(true);
    panel->setFont(font);
    panel->setTextColour(QColor(128, 0, 0));
    if (!picture.isNull()) {
        panel->setPicture(picture);
    } else {
        // A picture in which every pixel differs from its neighbours.
        QImage pattern(328, 303, QImage::Format_RGB32);
        for (int y = 0; y < pattern.height(); ++y)
            for (int x = 0; x < pattern.width(); ++x)
                pattern.setPixel(x, y, qRgb(100 + x % 100, 150 + y % 100, 240 - (x + y) % 40));
        panel->setPicture(pattern);
    }
    // A hidden panel is kept for the rows that check hidden behaviour. Capturing then leaves no
    // background, and DrawFrame draws no lines.
    if (visible)
        panel->show();
    return panel;
}

void ScrollerTest::init()
{
    // Each test starts with no position, no background and no lines left by the previous one.
    ResetScrollState();
}

void ScrollerTest::cleanup()
{
    m_panel.reset();
    ResetScrollState();
}

void ScrollerTest::metricsBehindTheTables()
{
    // The position tables below assume 15 twips a pixel and 15-pixel lines.
    m_panel = makePanel();
    const QString family = QFontInfo(m_panel->font()).family();
    // Any other family would change the glyph widths the frame and width checks depend on.
    QVERIFY2(family == QLatin1String("Arial") || family == QLatin1String("Liberation Sans"), qPrintable(family));
    // 15 twips a pixel is 1440 / 96, that is 96 dpi. The 225-twip line is 15 pixels, and the inner
    // height of 2055 twips is 137 pixels * 15.
    QCOMPARE(TwipsPerPixelY(m_panel.get()), 15.0);
    QCOMPARE(LineHeightTwips(m_panel.get()), 225.0);
    QCOMPARE(InnerHeightTwips(m_panel.get()), 2055.0);
}

void ScrollerTest::setScrollText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");

    // Only text followed by CR LF becomes a line. When no complete line is left, the list holds
    // one empty line, so ScrollLastLine is 0, never -1.
    QTest::newRow("line without CR LF after it is dropped") << u"A\r\nB"_s << QStringList{"A"};
    QTest::newRow("every line ended") << u"A\r\nB\r\n"_s << QStringList{"A", "B"};
    QTest::newRow("empty text") << QString() << QStringList{""};
    QTest::newRow("one line without CR LF") << u"A"_s << QStringList{""};
    QTest::newRow("two CR LF in a row") << u"A\r\n\r\nB\r\n"_s << QStringList{"A", "", "B"};
    QTest::newRow("CR LF alone") << u"\r\n"_s << QStringList{""};
    QTest::newRow("leading CR LF") << u"\r\nA\r\n"_s << QStringList{"", "A"};
    QTest::newRow("bare LF does not break") << u"A\nB\r\n"_s << QStringList{"A\nB"};
    QTest::newRow("CR before CR LF stays") << u"A\r\r\nB\r\n"_s << QStringList{"A\r", "B"};
    QTest::newRow("blanks kept") << u" A \r\n"_s << QStringList{" A "};
}

void ScrollerTest::setScrollText()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    // A longer text first: nothing of it may survive.
    SetScrollText(u"1\r\n2\r\n3\r\n4\r\n5\r\n"_s);
    SetScrollText(text);
    QCOMPARE(ScrollLines, lines);
    // ScrollLastLine is the index of the last line, one less than the count.
    QCOMPARE(int(ScrollLastLine), lines.size() - 1);
}

void ScrollerTest::credits_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("line");

    QTest::newRow("caption cut after the surname") << 0 << u"Quorvane  {Tolvan Ferlin}"_s;
    QTest::newRow("product and version") << 1 << u"Betting Calculator   ver "_s + QLatin1String(build::Version);
    QTest::newRow("maker") << 3 << u"Brellix Technologies™"_s;
    QTest::newRow("support heading") << 7 << u"Support"_s;
    QTest::newRow("blank at the end of line 9") << 9 << u"product, please don't hesitate to "_s;
    QTest::newRow("contact") << 10 << u"contact us."_s;
    QTest::newRow("web address as in the version strip") << 17 << u"www.example.com"_s;
    QTest::newRow("programmer") << 23 << u"Brellix™"_s;
    // Nine of the 25 credit lines are empty. That leaves the 16 lines with text that
    // eachLineIsDrawnOnce expects to find pictured.
    for (int empty : {2, 5, 6, 11, 12, 15, 20, 21, 24})
        QTest::addRow("empty line %d", empty) << empty << QString();
}

void ScrollerTest::credits()
{
    QFETCH(int, index);
    QFETCH(QString, line);
    SetScrollText(AboutWindow::creditsText());
    QCOMPARE(ScrollLines.size(), 25);
    QCOMPARE(int(ScrollLastLine), 24);
    QCOMPARE(ScrollLines.at(index), line);
}

void ScrollerTest::creditsFitThePanel()
{
    // A line wider than the panel would lose letters at both ends.
    m_panel = makePanel();
    SetScrollText(AboutWindow::creditsText());
    QFont font = m_panel->font();
    // 13 pixels is the size drawLineAsText gives 9.75 pt at 96 dpi.
    font.setPixelSize(13);
    const QFontMetrics metrics(font);
    for (const QString &line : std::as_const(ScrollLines))
        QVERIFY2(metrics.horizontalAdvance(line) <= 313, qPrintable(line));
}

void ScrollerTest::scrollStep_data()
{
    QTest::addColumn<int>("panelHeight");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("credits");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("position");

    // Line height 225 twips: the 25 credit lines are 5625 twips tall.
    QTest::newRow("first step starts at the bottom edge") << 137 << true << true << 1 << 2055 - 15;
    QTest::newRow("set-up takes the panel's height") << 100 << true << true << 1 << 1500 - 15;
    QTest::newRow("one pixel per step") << 137 << true << true << 10 << 2055 - 150;
    // After 513 steps the position is 2055 - 513 * 15 = -5640, which is the text's 5625 twips plus
    // one step. The next step would reach -5655, so instead it sets the position back to 2055.
    QTest::newRow("last move before the wrap") << 137 << true << true << 513 << -5640;
    QTest::newRow("wraps once more than 25 lines above") << 137 << true << true << 514 << 2055;
    QTest::newRow("moves on after the wrap") << 137 << true << true << 515 << 2040;
    // With empty text the single line is 225 twips tall. 153 steps give 2055 - 2295 = -240 = -(225
    // + 15), and step 154 wraps.
    QTest::newRow("empty text: last move") << 137 << true << false << 153 << -240;
    QTest::newRow("empty text wraps after one line") << 137 << true << false << 154 << 2055;
    // Steps move the position even when nothing can be drawn.
    QTest::newRow("hidden panel still moves") << 137 << false << true << 10 << 2055 - 150;
    QTest::newRow("hidden panel still wraps") << 137 << false << true << 514 << 2055;
}

void ScrollerTest::scrollStep()
{
    QFETCH(int, panelHeight);
    QFETCH(bool, visible);
    QFETCH(bool, credits);
    QFETCH(int, steps);
    QFETCH(int, position);

    m_panel = makePanel(panelHeight, visible);
    SetScrollText(credits ? AboutWindow::creditsText() : QString());
    const PixelRect rect{0, 0, 313, panelHeight};
    CaptureBackground(m_panel.get(), rect);
    for (int i = 0; i < steps; ++i)
        ScrollStep(m_panel.get(), rect, 15, AlignCentreCode);
    QVERIFY(ScrollPosSet);
    QCOMPARE(ScrollPos, position);
}

void ScrollerTest::drawFrame_data()
{
    QTest::addColumn<bool>("visible");
    QTest::addColumn<int>("y");
    QTest::addColumn<QList<int>>("drawn");

    // Lines are 15 pixels apart; 2, 5, 6, 11, 12, 15, 20, 21 and 24 are empty.
    QTest::newRow("line 0 on the bottom edge") << true << 137 << QList<int>{0};
    QTest::newRow("line 0 below the bottom edge") << true << 138 << QList<int>{};
    QTest::newRow("lines 0 and 1 entering") << true << 120 << QList<int>{0, 1};
    QTest::newRow("text at the top edge") << true << 0 << QList<int>{0, 1, 3, 4, 7, 8, 9};
    QTest::newRow("line 0 one line above the top") << true << -15 << QList<int>{0, 1, 3, 4, 7, 8, 9, 10};
    QTest::newRow("line 0 just past one line above") << true << -16 << QList<int>{1, 3, 4, 7, 8, 9, 10};
    QTest::newRow("last two lines leaving") << true << -345 << QList<int>{22, 23};
    QTest::newRow("last line one line above the top") << true << -360 << QList<int>{23};
    QTest::newRow("whole text above") << true << -361 << QList<int>{};
    QTest::newRow("hidden panel") << false << 0 << QList<int>{};
}

void ScrollerTest::drawFrame()
{
    QFETCH(bool, visible);
    QFETCH(int, y);
    QFETCH(QList<int>, drawn);

    m_panel = makePanel(137, visible);
    SetScrollText(AboutWindow::creditsText());
    // DrawFrame returns the indices of the lines it drew.
    QCOMPARE(DrawFrame(m_panel.get(), PixelRect{0, 0, 313, 137}, y, AlignCentreCode), drawn);
}

void ScrollerTest::alignment_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<Qt::Alignment>("placement");

    QTest::newRow("1 left") << 1 << Qt::Alignment(Qt::AlignLeft);
    QTest::newRow("2 centred") << 2 << Qt::Alignment(Qt::AlignHCenter);
    QTest::newRow("3 right") << 3 << Qt::Alignment(Qt::AlignRight);
    QTest::newRow("7 left") << 7 << Qt::Alignment(Qt::AlignLeft);
    QTest::newRow("0 left") << 0 << Qt::Alignment(Qt::AlignLeft);
}

void ScrollerTest::alignment()
{
    QFETCH(int, code);
    QFETCH(Qt::Alignment, placement);

    m_panel = makePanel();
    QImage blank(313, 30, QImage::Format_RGB32);
    blank.fill(Qt::white);
    QImage image = blank;
    {
        QPainter dc(&image);
        QVERIFY(DrawLine(m_panel.get(), u"Support"_s, dc, code, 313, 5));
    }
    const auto [first, last] = inkColumns(image, blank, 0, image.height());
    QVERIFY(first >= 0);
    // Between 30 and 100 pixels of ink means a whole word was drawn, not a stray mark or nothing.
    QVERIFY2(last - first > 30 && last - first < 100, "the word's width");
    if (placement == Qt::AlignLeft)
        QVERIFY2(first <= 2, qPrintable(QString::number(first)));
    else if (placement == Qt::AlignRight)
        QVERIFY2(last >= 310, qPrintable(QString::number(last)));
    else
        QVERIFY2(qAbs((first + last + 1) - 313) <= 3, qPrintable(QStringLiteral("%1..%2").arg(first).arg(last)));
}

void ScrollerTest::lineIsClippedToItsHeight()
{
    // Accents and descenders that reach past the line's 15 pixels are cut, so
    // a line never paints into its neighbours.
    m_panel = makePanel();
    QImage blank(313, 60, QImage::Format_RGB32);
    blank.fill(Qt::white);
    QImage image = blank;
    {
        QPainter dc(&image);
        // The line mixes capitals with stacked marks above, marks below, and letters with
        // descenders. It is drawn with its top at y = 20.
        DrawLine(m_panel.get(), u"\u00C9\u0302\u0303\u0304 gjpqy \u00C7\u0327\u0328"_s, dc, AlignCentreCode, 313, 20);
    }
    const auto [top, bottom] = inkRows(image, blank);
    // The ink stays within rows 20 to 34, the line's 15 rows, and reaches at least row 30, so the
    // line was not simply left out.
    QVERIFY(top >= 20);
    QVERIFY(bottom <= 34);
    QVERIFY(bottom >= 30);
}

void ScrollerTest::ampersandIsShown()
{
    m_panel = makePanel();
    QImage blank(313, 15, QImage::Format_RGB32);
    blank.fill(Qt::white);
    auto width = [&](const QString &text) {
        QImage image = blank;
        QPainter dc(&image);
        DrawLine(m_panel.get(), text, dc, AlignLeftCode, 313, 0);
        dc.end();
        const auto [first, last] = inkColumns(image, blank, 0, 15);
        return last - first;
    };
    // An ampersand widens the word by more than 5 pixels, so it is drawn as a character and not
    // swallowed as a marker.
    QVERIFY(width(u"A&B"_s) > width(u"AB"_s) + 5);
}

void ScrollerTest::frameShowsBackgroundThenText()
{
    const QImage clouds = readPicture(u":/about/clouds.png"_s);
    // The clouds match the 328 x 303 size of the pattern used by makePanel.
    QCOMPARE(clouds.size(), QSize(328, 303));
    m_panel = makePanel(137, true, clouds);
    const PixelRect rect{0, 0, 313, 137};
    CaptureBackground(m_panel.get(), rect);
    // The panel shows its picture from the top-left corner, so the expected background is the
    // picture's top-left 313 x 137 pixels.
    const QImage sky = clouds.copy(0, 0, 313, 137).convertToFormat(QImage::Format_RGB32);
    SetScrollText(AboutWindow::creditsText());

    // Line 0 just below the bottom edge: the picture alone.
    DrawFrame(m_panel.get(), rect, 137, AlignCentreCode);
    QCOMPARE(m_panel->shownImage(), sky);

    DrawFrame(m_panel.get(), rect, 40, AlignCentreCode);
    const QImage frame = m_panel->shownImage();
    // Nothing above the text changes; line 0 is centred.
    QCOMPARE(frame.copy(0, 0, 313, 40), sky.copy(0, 0, 313, 40));
    const auto [first, last] = inkColumns(frame, sky, 40, 55);
    QVERIFY(first > 20);
    QVERIFY2(qAbs((first + last + 1) - 313) <= 3, qPrintable(QStringLiteral("%1..%2").arg(first).arg(last)));
    // Dark red letters, drawn without a box of their own around them.
    int darkRed = 0;
    for (int y = 40; y < 55; ++y)
        for (int x = first; x <= last; ++x)
            darkRed += frame.pixel(x, y) == qRgb(128, 0, 0);
    QVERIFY(darkRed > 20);
    // The pixels just outside the ink match the sky, so no filled box is drawn behind the letters.
    QCOMPARE(frame.pixel(first - 1, 47), sky.pixel(first - 1, 47));
    QCOMPARE(frame.pixel(last + 1, 47), sky.pixel(last + 1, 47));

    // The same position gives the same frame.
    DrawFrame(m_panel.get(), rect, 40, AlignCentreCode);
    QCOMPARE(m_panel->shownImage(), frame);
    // And the panel paints exactly that frame.
    QCOMPARE(m_panel->grab().toImage().convertToFormat(QImage::Format_RGB32), frame);
}

void ScrollerTest::captureNeedsAVisiblePanel()
{
    // On a hidden panel, capture leaves the background null. Once shown, the capture equals the
    // picture rendered for the same rectangle.
    m_panel = makePanel(137, false);
    CaptureBackground(m_panel.get(), PixelRect{0, 0, 313, 137});
    QVERIFY(ScrollBackground.isNull());
    m_panel->show();
    CaptureBackground(m_panel.get(), PixelRect{0, 0, 313, 137});
    QCOMPARE(ScrollBackground, m_panel->renderPicture(QRect(0, 0, 313, 137)));
}

void ScrollerTest::framesAreThoseOfTextDrawnStraight_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("y");

    const QString credits = AboutWindow::creditsText();
    // Positions of line 0: entering at the bottom, every line in view, lines
    // leaving at the top, the last line half out.
    for (int y : {137, 136, 130, 122, 100, 61, 40, 7, 0, -7, -16, -150, -300, -345, -352, -361})
        QTest::addRow("credits, line 0 at %d", y) << credits << int(AlignCentreCode) << y;
    QTest::newRow("credits flush left") << credits << int(AlignLeftCode) << -20;
    QTest::newRow("credits flush right") << credits << int(AlignRightCode) << -20;
    // Code 7 is drawn flush left, like any code other than centre and right.
    QTest::newRow("code 7 flush left") << credits << 7 << 33;
    // Glyphs that reach into their neighbours are blended one after another.
    const QString overlapping = u"WAVAVAV To Ty Yo fj\r\nffi ffl {Tolvan} [j] /// \\\\\r\nf/f/f j,j;j _/_\r\n"_s;
    QTest::newRow("overlapping glyphs, centred") << overlapping << int(AlignCentreCode) << 50;
    QTest::newRow("overlapping glyphs, left") << overlapping << int(AlignLeftCode) << 51;
    QTest::newRow("overlapping glyphs, right") << overlapping << int(AlignRightCode) << 52;
    const QString awkward
        = u"\u03a3\u03c4\u03bf\u03b9\u03c7\u03b5\u03b9\u03b1 \u00ea\u0301\u0323 \u0386\u03ad\r\n"
          u"A&B &&C &\r\n  blanks around  \r\nCR\rinside\r\nLF\nbelow\r\n\u05e9\u05dc\u05d5\u05dd 12\r\n"_s;
    QTest::newRow("Greek, accents, ampersands, blanks, CR, LF, right to left, centred")
        << awkward << int(AlignCentreCode) << 30;
    QTest::newRow("Greek, accents, ampersands, blanks, CR, LF, right to left, left")
        << awkward << int(AlignLeftCode) << 30;
    QTest::newRow("Greek, accents, ampersands, blanks, CR, LF, right to left, right")
        << awkward << int(AlignRightCode) << 30;
    QTest::newRow("line wider than the panel")
        << u"A line far too long for the panel, cut at both of its edges alike\r\n"_s << int(AlignCentreCode) << 60;
}

void ScrollerTest::framesAreThoseOfTextDrawnStraight()
{
    QFETCH(QString, text);
    QFETCH(int, alignment);
    QFETCH(int, y);

    m_panel = makePanel(137, true, readPicture(u":/about/clouds.png"_s));
    const PixelRect rect{0, 0, 313, 137};
    CaptureBackground(m_panel.get(), rect);
    SetScrollText(text);
    // Twice: the first frame draws the line pictures, the second only uses them.
    for (int pass = 0; pass < 2; ++pass) {
        DrawFrame(m_panel.get(), rect, y, alignment);
        const QImage expected = frameDrawnAsText(m_panel.get(), y, alignment);
        QVERIFY2(m_panel->shownImage() == expected, qPrintable(firstDifference(m_panel->shownImage(), expected)));
    }
}

void ScrollerTest::framesAcrossTheWrap()
{
    m_panel = makePanel(137, true, readPicture(u":/about/clouds.png"_s));
    const PixelRect rect{0, 0, 313, 137};
    CaptureBackground(m_panel.get(), rect);
    SetScrollText(AboutWindow::creditsText());
    // The last lines leave the top, the text wraps after step 514, and line 0
    // enters at the bottom again.
    for (int i = 0; i < 490; ++i)
        ScrollStep(m_panel.get(), rect, 15, AlignCentreCode);
    for (int i = 490; i < 540; ++i) {
        // The expected frame uses the position held before the step, so each step draws the frame
        // at its current position before moving on. At i = 490 that position is 2055 - 490 * 15 =
        // -5295, so y = -353. At i = 514, just after the wrap, y = 2055 / 15 = 137.
        const int y = RoundToInt(ScrollPos / 15.0);
        ScrollStep(m_panel.get(), rect, 15, AlignCentreCode);
        const QImage expected = frameDrawnAsText(m_panel.get(), y, AlignCentreCode);
        QVERIFY2(m_panel->shownImage() == expected,
                 qPrintable(QStringLiteral("step %1, line 0 at %2: ").arg(i + 1).arg(y)
                            + firstDifference(m_panel->shownImage(), expected)));
    }
}

void ScrollerTest::eachLineIsDrawnOnce()
{
    m_panel = makePanel();
    const PixelRect rect{0, 0, 313, 137};
    CaptureBackground(m_panel.get(), rect);
    SetScrollText(AboutWindow::creditsText());
    // Maps each line's text to the cache keys of its pictures. A picture drawn again gets a new
    // key, so equal maps mean no line was redrawn.
    const auto pictureKeys = [] {
        QMap<QString, QList<qint64>> keys;
        for (auto it = ScrollLinePictures.cbegin(); it != ScrollLinePictures.cend(); ++it)
            for (const ScrollLinePicture &picture : it.value())
                keys[it.key()].append(picture.image.cacheKey());
        return keys;
    };
    // A whole round of the credits draws each of the 16 lines with text.
    for (int i = 0; i < 515; ++i)
        ScrollStep(m_panel.get(), rect, 15, AlignCentreCode);
    const QMap<QString, QList<qint64>> firstRound = pictureKeys();
    // Sixteen keys: one for each of the 16 credit lines with text.
    QCOMPARE(firstRound.size(), 16);
    // Closing and opening the window again changes the text and back.
    SetScrollText(QString());
    ScrollStep(m_panel.get(), rect, 15, AlignCentreCode);
    SetScrollText(AboutWindow::creditsText());
    for (int i = 0; i < 515; ++i)
        ScrollStep(m_panel.get(), rect, 15, AlignCentreCode);
    QCOMPARE(pictureKeys(), firstRound);
}

void ScrollerTest::aNewLookDrawsTheLinesAgain()
{
    m_panel = makePanel(137, true, readPicture(u":/about/clouds.png"_s));
    const PixelRect rect{0, 0, 313, 137};
    CaptureBackground(m_panel.get(), rect);
    SetScrollText(AboutWindow::creditsText());
    DrawFrame(m_panel.get(), rect, 10, AlignCentreCode);

    // After the colour changes, the next frame must match text drawn straight in blue. The old
    // pictures cannot be reused.
    m_panel->setTextColour(QColor(0, 0, 255));
    DrawFrame(m_panel.get(), rect, 10, AlignCentreCode);
    QImage expected = frameDrawnAsText(m_panel.get(), 10, AlignCentreCode);
    QVERIFY2(m_panel->shownImage() == expected, qPrintable(firstDifference(m_panel->shownImage(), expected)));

    QFont font = m_panel->font();
    font.setBold(false);
    font.setItalic(true);
    // A different font, here italic and not bold, likewise forces the lines to be drawn again.
    m_panel->setFont(font);
    DrawFrame(m_panel.get(), rect, 10, AlignCentreCode);
    expected = frameDrawnAsText(m_panel.get(), 10, AlignCentreCode);
    QVERIFY2(m_panel->shownImage() == expected, qPrintable(firstDifference(m_panel->shownImage(), expected)));

    // A change of alignment alone also gives the frame of the lines drawn afresh at the right
    // edge.
    DrawFrame(m_panel.get(), rect, 10, AlignRightCode);
    expected = frameDrawnAsText(m_panel.get(), 10, AlignRightCode);
    QVERIFY2(m_panel->shownImage() == expected, qPrintable(firstDifference(m_panel->shownImage(), expected)));
}

QTEST_MAIN(ScrollerTest)
#include "tst_scroller.moc"
