/*
 * Scrolls credits over a captured copy of a picture panel's picture without flicker.
 * CaptureBackground keeps the panel's picture once in the shared scroll state. Each ScrollStep
 * then has DrawFrame compose one whole opaque frame from that copy and the visible lines, drawn by
 * DrawLine, and hands it to the panel in a single call. Positions are kept in twips and turned
 * into pixels through the screen's logical dots per inch, with 96 used when there is no screen or
 * it reports none.
 */
#include "modNoFlickScroll.h"

#include "PicturePanel.h"

#include <QFontMetrics>
#include <QPainter>
#include <QScreen>

#include <cmath>
#include <limits>

namespace quorvane {

namespace {

constexpr double TwipsPerInch = 1440.0;
const QString LineBreak = QStringLiteral("\r\n");

double dotsPerInch(const QWidget *widget, bool vertical)
{
    const QScreen *screen = widget ? widget->screen() : nullptr;
    if (!screen)
        return 96.0;
    const double dpi = vertical ? screen->logicalDotsPerInchY() : screen->logicalDotsPerInchX();
    return dpi > 0.0 ? dpi : 96.0;
}

Qt::Alignment horizontalAlignment(int alignment)
{
    switch (alignment) {
    case AlignCentreCode:
        return Qt::AlignHCenter;
    case AlignRightCode:
        return Qt::AlignRight;
    default:
        return Qt::AlignLeft;
    }
}

} // namespace

// 1440 twips per inch over the dots per inch: at 96 dpi a pixel is 15 twips.
double TwipsPerPixelX(const QWidget *widget)
{
    return TwipsPerInch / dotsPerInch(widget, false);
}

double TwipsPerPixelY(const QWidget *widget)
{
    return TwipsPerInch / dotsPerInch(widget, true);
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
    // Only text ended by a CR LF becomes a line: "A\r\nB\r\n" gives "A" and "B" with
    // ScrollLastLine 1. Text with no CR LF leaves the single empty entry and ScrollLastLine 0.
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
        // The next piece starts at this CR, not after the LF, which is why the check above strips
        // a leading CR LF.
        start = i;
    }
    ScrollLines = lines;
    ScrollLastLine = count > 0 ? qint16(count - 1) : qint16(0);
}

void CaptureBackground(const PicturePanel *panel, const PixelRect &rect)
{
    // A hidden panel leaves any earlier capture and its rectangle as they were.
    if (!panel->isVisible())
        return;
    if (!ScrollBackground.isNull())
        ReleaseBackground();
    ScrollCaptureRect = rect;
    // The panel's own picture rather than the screen, so that a window lying
    // over the panel at this moment cannot end up in every frame.
    ScrollBackground = panel->renderPicture(QRect(rect.left, rect.top, rect.width(), rect.height()));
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
    // The position wraps to the bottom only once every line has passed above the top. With a
    // 15-pixel line at 96 dpi (225 twips) and 3 lines, that happens once ScrollPos is below -675.
    if (-((ScrollLastLine + 1) * h) > ScrollPos)
        ScrollPos = RoundToInt(InnerHeightTwips(panel));
    else
        ScrollPos = ScrollPos - step;
}

QList<int> DrawFrame(PicturePanel *panel, const PixelRect &rect, qint32 y, int alignment)
{
    QList<int> drawn;
    // A hidden panel shows nothing, so nothing is composed for it.
    if (!panel->isVisible())
        return drawn;

    const QRect client = panel->rect();
    QImage frame(client.size(), QImage::Format_RGB32);
    frame.fill(Qt::black);
    {
        QPainter dc(&frame);
        // Source mode copies the background's pixels as they are, so the frame is fully opaque.
        // SourceOver is restored so the text is blended over it.
        dc.setCompositionMode(QPainter::CompositionMode_Source);
        if (!ScrollBackground.isNull())
            dc.drawImage(QPoint(0, 0), ScrollBackground, QRect(QPoint(0, 0), client.size()));
        dc.setCompositionMode(QPainter::CompositionMode_SourceOver);

        const double tpp = TwipsPerPixelY(panel);
        const double hk = LineHeightTwips(panel);
        for (int k = 0; k <= ScrollLastLine && k < ScrollLines.size(); ++k) {
            // Line k sits k line heights below y, in pixels.
            const qint32 yk = RoundToInt(k * hk / tpp + y);
            const QString &line = ScrollLines[k];
            // A line is drawn only while some of it can still show: its top no more than one line
            // height above the panel and no lower than the rectangle's bottom. Empty lines are
            // skipped.
            if (-(hk / tpp) <= yk && !line.isEmpty() && yk <= rect.bottom) {
                if (DrawLine(panel, line, dc, alignment, rect.right - rect.left, yk))
                    drawn.append(k);
            }
        }
    }
    // A frame larger than the rectangle is cut to the rectangle's size, taken from its top-left
    // corner.
    if (rect.width() == client.width() && rect.height() == client.height())
        panel->presentFrame(frame, QPoint(rect.left, rect.top));
    else
        panel->presentFrame(frame.copy(0, 0, rect.width(), rect.height()), QPoint(rect.left, rect.top));
    return drawn;
}

bool DrawLine(const PicturePanel *panel, const QString &text, QPainter &dc, int alignment, int width, qint32 y)
{
    if (!panel->isVisible() || text.isEmpty())
        return false;

    // The height is rounded at the line's bottom edge rather than on its own, so neighbouring
    // lines meet without gaps or overlaps.
    const QRect lineRect(0, y, width, RoundToInt(LineHeightTwips(panel) / TwipsPerPixelY(panel) + y) - y);

    const QFont panelFont = panel->font();
    QFont font = panelFont;
    // A font given in pixels is turned into points first, so both kinds end with a pixel size at
    // the panel's logical dpi.
    const double points = panelFont.pointSizeF() > 0 ? panelFont.pointSizeF()
                                                     : panelFont.pixelSize() * 72.0 / panel->logicalDpiY();
    font.setPixelSize(RoundToInt(points * panel->logicalDpiY() / 72.0));
    font.setWeight(panelFont.bold() ? QFont::Bold : QFont::Normal);

    // Font, pen and clip are set only for this line and restored afterwards, so the next line's
    // clip does not narrow inside this one's.
    dc.save();
    dc.setFont(font);
    dc.setPen(panel->textColour());
    dc.setBackgroundMode(Qt::TransparentMode);
    // The text stands as it is: an ampersand is shown, not taken as a
    // shortcut marker. Accents and descenders that reach past the line's
    // rectangle are cut off, as the line's neighbours expect.
    dc.setClipRect(lineRect, Qt::IntersectClip);
    dc.drawText(lineRect, int(horizontalAlignment(alignment) | Qt::AlignTop), text);
    dc.restore();
    return true;
}

} // namespace quorvane
