// SPDX-License-Identifier: GPL-3.0-or-later
#include "about/CreditsScroller.h"

#include "about/PicturePanel.h"
#include "ui/Twips.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>
#include <QScreen>
#include <QTextLayout>

#include <cmath>
#include <limits>

namespace quorvane {

namespace {

const QString LineBreak = QStringLiteral("\r\n");

// The logical dots per inch of the widget's screen; 0 while it has none.
double dotsPerInch(const QWidget *widget, bool vertical)
{
    const QScreen *screen = widget ? widget->screen() : nullptr;
    if (!screen)
        return 0.0;
    return vertical ? screen->logicalDotsPerInchY() : screen->logicalDotsPerInchX();
}

// Where ScrollPos goes after a frame at `position`: up by `step`, or back to
// the bottom edge once the whole text, `textHeight` twips, is above the top.
qint32 nextScrollPos(qint32 position, qint32 bottom, double textHeight, qint16 step)
{
    return -textHeight > position ? bottom : position - step;
}

// The panel's font at its size in whole pixels, as the lines are drawn.
QFont lineFont(const PicturePanel *panel)
{
    const QFont panelFont = panel->font();
    QFont font = panelFont;
    const double points
        = panelFont.pointSizeF() > 0 ? panelFont.pointSizeF() : panelFont.pixelSize() * 72.0 / panel->logicalDpiY();
    font.setPixelSize(RoundToInt(points * panel->logicalDpiY() / 72.0));
    font.setWeight(panelFont.bold() ? QFont::Bold : QFont::Normal);
    return font;
}

// The glyphs of one line of text, and where their origin lies.
struct PlacedGlyphs {
    QList<QGlyphRun> runs;
    QPointF origin;
};

// The glyphs of `text` where drawing it into a rectangle `width` pixels wide,
// with its top at 0, puts them: one line at the top, aligned within the width.
// The text stands as it is (an ampersand is shown, not taken as a shortcut
// marker); a CR shows as a blank and an LF ends the line, since whatever
// follows it would lie below the line's rectangle.
PlacedGlyphs placeGlyphs(const QFont &font, const QString &text, int alignment, int width)
{
    QString shown = text;
    for (QChar &c : shown) {
        if (c == u'\r')
            c = u' ';
        else if (c == u'\n')
            c = QChar::LineSeparator;
    }
    QTextLayout layout(shown, font);
    // Aligned below, by the line's origin, not by the layout.
    QTextOption option(Qt::AlignLeft);
    option.setTextDirection(Qt::LayoutDirectionAuto);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) {
        line.setLineWidth(0x01000000);
        line.setPosition(QPointF(0, 0));
    }
    layout.endLayout();
    if (!line.isValid())
        return {};

    const qreal advance = line.horizontalAdvance();
    qreal left = 0;
    if (alignment == AlignCentreCode)
        left = (width - advance) / 2;
    else if (alignment == AlignRightCode)
        left = width - advance;
    return {line.glyphRuns(), QPointF(left, 0)};
}

// Draws a line once, into pictures cut to their ink. Drawn text is blended
// glyph after glyph, so a pixel that two glyphs share is blended twice; one
// picture of the whole line would blend it once and, by rounding, come out a
// shade off. So each glyph is drawn on its own onto transparency and goes
// into the first picture after those of the earlier glyphs it shares a pixel
// with: blending the pictures in order blends every pixel as the text does.
QList<ScrollLinePicture> drawLinePictures(const QString &text, const ScrollLineLook &look)
{
    // In device pixels: a high-density screen gets glyphs drawn for its own
    // pixels, not enlarged ones.
    const QSize size = QSize(look.width, look.height) * look.density;
    if (size.isEmpty())
        return {};
    QImage glyph(size, QImage::Format_ARGB32_Premultiplied);
    glyph.setDevicePixelRatio(look.density);
    // For each pixel, the last picture that has ink there so far (-1: none).
    QList<int> lastPicture(qsizetype(size.width()) * size.height(), -1);
    QList<QImage> layers;
    QList<QRect> inkOf;

    const PlacedGlyphs placed = placeGlyphs(look.font, text, look.alignment, look.width);
    for (const QGlyphRun &run : placed.runs) {
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype g = 0; g < indexes.size(); ++g) {
            QGlyphRun one = run;
            one.setGlyphIndexes({indexes[g]});
            one.setPositions({positions[g]});
            glyph.fill(Qt::transparent);
            {
                QPainter dc(&glyph);
                dc.setPen(QColor::fromRgba(look.colour));
                dc.drawGlyphRun(placed.origin, one);
            }
            QRect ink;
            int layer = 0;
            for (int y = 0; y < size.height(); ++y) {
                const QRgb *pixels = reinterpret_cast<const QRgb *>(glyph.constScanLine(y));
                for (int x = 0; x < size.width(); ++x) {
                    if (qAlpha(pixels[x]) == 0)
                        continue;
                    ink |= QRect(x, y, 1, 1);
                    layer = qMax(layer, lastPicture[qsizetype(y) * size.width() + x] + 1);
                }
            }
            if (ink.isEmpty())
                continue;
            if (layer == layers.size()) {
                layers.append(QImage(size, QImage::Format_ARGB32_Premultiplied));
                layers.back().fill(Qt::transparent);
                inkOf.append(QRect());
            }
            // The picture is transparent under the glyph's ink, so the pixels
            // drawn onto transparency are the picture's.
            for (int y = ink.top(); y <= ink.bottom(); ++y) {
                const QRgb *from = reinterpret_cast<const QRgb *>(glyph.constScanLine(y));
                QRgb *to = reinterpret_cast<QRgb *>(layers[layer].scanLine(y));
                for (int x = ink.left(); x <= ink.right(); ++x) {
                    if (qAlpha(from[x]) == 0)
                        continue;
                    to[x] = from[x];
                    lastPicture[qsizetype(y) * size.width() + x] = layer;
                }
            }
            inkOf[layer] |= ink;
        }
    }

    QList<ScrollLinePicture> pictures;
    for (qsizetype i = 0; i < layers.size(); ++i) {
        QImage picture = layers[i].copy(inkOf[i]);
        picture.setDevicePixelRatio(look.density);
        pictures.append({inkOf[i].topLeft(), picture});
    }
    return pictures;
}

// The pictures of a line in the look given, drawn at the first need.
const QList<ScrollLinePicture> &linePictures(const QString &text, const ScrollLineLook &look)
{
    // Lines seldom change: the credits and the empty text. A cache that has
    // grown past any such use is started afresh.
    constexpr qsizetype MostPictures = 1024;
    if (!(look == ScrollLinesLook) || ScrollLinePictures.size() >= MostPictures) {
        ScrollLinePictures.clear();
        ScrollLinesLook = look;
    }
    auto found = ScrollLinePictures.constFind(text);
    if (found == ScrollLinePictures.constEnd())
        found = ScrollLinePictures.insert(text, drawLinePictures(text, look));
    return *found;
}

} // namespace

double TwipsPerPixelX(const QWidget *widget)
{
    return twipsPerPixelAt(dotsPerInch(widget, false));
}

double TwipsPerPixelY(const QWidget *widget)
{
    return twipsPerPixelAt(dotsPerInch(widget, true));
}

double LineHeightTwips(const PicturePanel *panel)
{
    return QFontMetrics(panel->font(), panel).height() * TwipsPerPixelY(panel);
}

double InnerWidthTwips(const PicturePanel *panel)
{
    return panel->width() * TwipsPerPixelX(panel);
}

double InnerHeightTwips(const PicturePanel *panel)
{
    return panel->height() * TwipsPerPixelY(panel);
}

qint32 RoundToInt(double value)
{
    return qint32(std::lrint(value));
}

void SetScrollText(const QString &text)
{
    QStringList lines{QString()};
    // ScrollLastLine is 16 bits wide: lines past its range are dropped.
    constexpr qsizetype MaxLines = qsizetype(std::numeric_limits<qint16>::max()) + 1;
    qsizetype count = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i + 1 < text.size() && count < MaxLines; ++i) {
        if (text[i] != u'\r' || text[i + 1] != u'\n')
            continue;
        QString piece = text.mid(start, i - start);
        // Every piece after the first starts on the CR LF that ended the one before.
        if (piece.startsWith(LineBreak))
            piece.remove(0, LineBreak.size());
        if (count < lines.size())
            lines[count] = piece;
        else
            lines.append(piece);
        ++count;
        start = i;
    }
    ScrollLines = lines;
    ScrollLastLine = count > 0 ? qint16(count - 1) : qint16(0);
}

void CaptureBackground(const PicturePanel *panel, const PixelRect &rect)
{
    if (!panel->isVisible())
        return;
    if (!ScrollBackground.isNull())
        ReleaseBackground();
    // The panel's own picture rather than the screen, so that a window lying
    // over the panel at this moment cannot end up in every frame.
    ScrollBackground = panel->renderPicture(QRect(rect.left, rect.top, rect.width(), rect.height()), panel->density());
}

void ReleaseBackground()
{
    ScrollBackground = QImage();
}

void ScrollStep(PicturePanel *panel, const PixelRect &rect, qint16 step, int alignment)
{
    if (!ScrollPosSet) {
        ScrollPos = RoundToInt(InnerHeightTwips(panel));
        ScrollPosSet = true;
    }
    const qint32 y = RoundToInt(ScrollPos / TwipsPerPixelY(panel));
    DrawFrame(panel, rect, y, alignment);

    const double h = LineHeightTwips(panel);
    ScrollPos = nextScrollPos(ScrollPos, RoundToInt(InnerHeightTwips(panel)), (ScrollLastLine + 1) * h, step);
}

void ScrollAdvance(const PicturePanel *panel, qint64 steps, qint16 step)
{
    if (steps <= 0)
        return;
    const qint32 bottom = RoundToInt(InnerHeightTwips(panel));
    if (!ScrollPosSet) {
        ScrollPos = bottom;
        ScrollPosSet = true;
    }
    const double textHeight = (ScrollLastLine + 1) * LineHeightTwips(panel);
    qint32 position = ScrollPos;
    const auto move = [&](qint64 count) {
        for (; count > 0; --count)
            position = nextScrollPos(position, bottom, textHeight, step);
    };
    if (step <= 0) {
        // The position stays where it is, or at the bottom edge after a wrap.
        move(qMin<qint64>(steps, 2));
        ScrollPos = position;
        return;
    }
    // Once at the bottom edge the position comes back to it after the same
    // number of moves every time, so whole rounds are left out.
    while (steps > 0 && position != bottom) {
        move(1);
        --steps;
    }
    qint64 round = 0;
    for (qint32 p = bottom; round == 0 || p != bottom; ++round)
        p = nextScrollPos(p, bottom, textHeight, step);
    move(steps % round);
    ScrollPos = position;
}

QList<int> DrawFrame(PicturePanel *panel, const PixelRect &rect, qint32 y, int alignment)
{
    QList<int> drawn;
    // A hidden panel shows nothing, so nothing is composed for it.
    if (!panel->isVisible())
        return drawn;

    // Composed in the screen's own pixels, so that the text is drawn for them.
    const QRect client = panel->rect();
    const qreal density = panel->density();
    const QSize deviceSize = client.size() * density;
    if (ScrollFrame.size() != deviceSize || ScrollFrame.devicePixelRatio() != density) {
        ScrollFrame = QImage(deviceSize, QImage::Format_RGB32);
        ScrollFrame.setDevicePixelRatio(density);
    }
    QImage &frame = ScrollFrame;
    if (ScrollBackground.width() < deviceSize.width() || ScrollBackground.height() < deviceSize.height())
        frame.fill(Qt::black);
    {
        QPainter dc(&frame);
        dc.setCompositionMode(QPainter::CompositionMode_Source);
        if (!ScrollBackground.isNull())
            dc.drawImage(QPoint(0, 0), ScrollBackground);
        dc.setCompositionMode(QPainter::CompositionMode_SourceOver);

        const double tpp = TwipsPerPixelY(panel);
        const double hk = LineHeightTwips(panel);
        for (int k = 0; k <= ScrollLastLine && k < ScrollLines.size(); ++k) {
            const qint32 yk = RoundToInt(k * hk / tpp + y);
            const QString &line = ScrollLines[k];
            if (-(hk / tpp) <= yk && !line.isEmpty() && yk <= rect.bottom) {
                if (DrawLine(panel, line, dc, alignment, rect.right - rect.left, yk))
                    drawn.append(k);
            }
        }
    }
    if (rect.width() == client.width() && rect.height() == client.height() && rect.left == 0 && rect.top == 0)
        panel->takeFrame(frame);
    else if (rect.width() == client.width() && rect.height() == client.height())
        panel->presentFrame(frame, QPoint(rect.left, rect.top));
    else {
        QImage part = frame.copy(QRect(QPoint(0, 0), QSize(rect.width(), rect.height()) * density));
        part.setDevicePixelRatio(density);
        panel->presentFrame(part, QPoint(rect.left, rect.top));
    }
    return drawn;
}

bool DrawLine(const PicturePanel *panel, const QString &text, QPainter &dc, int alignment, int width, qint32 y)
{
    if (!panel->isVisible() || text.isEmpty())
        return false;

    const int height = RoundToInt(LineHeightTwips(panel) / TwipsPerPixelY(panel) + y) - y;
    const qreal density = panel->density();
    const ScrollLineLook look{lineFont(panel), panel->textColour().rgba(), alignment, width, height, density};
    // Accents and descenders that reach past the line's rectangle are cut
    // off, as the line's neighbours expect: the pictures end at its edges.
    const QPainter::CompositionMode mode = dc.compositionMode();
    dc.setCompositionMode(QPainter::CompositionMode_SourceOver);
    for (const ScrollLinePicture &picture : linePictures(text, look))
        dc.drawImage(QPointF(picture.at) / density + QPointF(0, y), picture.image);
    dc.setCompositionMode(mode);
    return true;
}

} // namespace quorvane
