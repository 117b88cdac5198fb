// SPDX-License-Identifier: GPL-3.0-or-later
#include "pin/OnTop.h"

#include "pin/TransparentCopy.h"
#include "resources/Pictures.h"

#include <QMouseEvent>
#include <QPainter>

namespace quorvane {

namespace {

// Holder index (0 is PicSrc1) of the picture for Display and DisplayColor.
int holderIndex(bool display, quint32 displayColor)
{
    int colour = 1; // red, also for every colour without a pin of its own
    if (displayColor == 0)
        colour = 0;
    else if (displayColor == 0x00FFFF00)
        colour = 2;
    else if (displayColor == 0x0000FF00)
        colour = 3;
    // Each colour owns two adjacent holders, pointing down then left, so the index is colour * 2,
    // plus 1 when Display is off. Green with Display on gives 3 * 2 + 0 = 6, down_green.png; red
    // with it off gives 3, left_red.png.
    return colour * 2 + (display ? 0 : 1);
}

const char *const PictureFiles[8] = {
    "down_black.png", "left_black.png", "down_red.png",   "left_red.png",
    "down_blue.png",  "left_blue.png",  "down_green.png", "left_green.png",
};

QRgb fromBgr(quint32 colour)
{
    // DisplayColor keeps red in the low byte and blue in the high one, so the bytes are swapped
    // into Qt's order: Magenta 0x00FF00FF becomes qRgb(255, 0, 255).
    return qRgb(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

// A holder keeps its picture drawn over the control's background, so that the
// pin's transparent pixels show the window it stands on.
QImage holderImage(const QImage &picture, const QColor &background)
{
    // QPainter blends the picture's alpha over the filled background, so the holder is opaque;
    // only pixels that are opaque magenta in the picture stay magenta for transparentCopy to skip.
    QImage holder(16, 16, QImage::Format_RGB32);
    holder.fill(background);
    QPainter painter(&holder);
    painter.drawImage(0, 0, picture);
    return holder;
}

// The mouse events carry the host-facing codes: buttons left 1, right 2,
// middle 4; Shift 1, Ctrl 2, Alt 4.
short buttonCode(Qt::MouseButtons buttons)
{
    short code = 0;
    if (buttons & Qt::LeftButton)
        code |= 1;
    if (buttons & Qt::RightButton)
        code |= 2;
    if (buttons & Qt::MiddleButton)
        code |= 4;
    return code;
}

short shiftCode(Qt::KeyboardModifiers modifiers)
{
    short code = 0;
    if (modifiers & Qt::ShiftModifier)
        code |= 1;
    if (modifiers & Qt::ControlModifier)
        code |= 2;
    if (modifiers & Qt::AltModifier)
        code |= 4;
    return code;
}

bool readDisplay(const QVariant &value, bool whenUnreadable)
{
    // A stored text reads as a word or a number, trimmed and in any case: " TRUE " is true, "0"
    // false, "-3" true, and "yes" falls back to whenUnreadable.
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString().trimmed();
        if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return true;
        if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            return false;
        bool ok = false;
        const qlonglong number = text.toLongLong(&ok);
        return ok ? number != 0 : whenUnreadable;
    }
    return value.canConvert<bool>() ? value.toBool() : whenUnreadable;
}

quint32 readColour(const QVariant &value, quint32 whenUnreadable)
{
    bool ok = false;
    const qlonglong number = value.toLongLong(&ok);
    return ok ? quint32(number) : whenUnreadable;
}

// A layout without these keys reads as Display on and green, and writeProperties leaves out
// exactly these values, so they read back the same.
constexpr bool DisplayWhenMissing = true;
constexpr quint32 ColourWhenMissing = 0x0000FF00;

} // namespace

QString OnTop::picturePath(bool display, quint32 displayColor)
{
    return QStringLiteral(":/pins/") + QLatin1String(PictureFiles[holderIndex(display, displayColor)]);
}

OnTop::OnTop(QWidget *parent, Unset)
    : QWidget(parent)
{
    // Everything DrawPin uses is made here, before either public constructor writes a property,
    // since each write draws.
    for (int i = 0; i < 8; ++i)
        m_pictures[i] = readPicture(QStringLiteral(":/pins/") + QLatin1String(PictureFiles[i]));
    fillHolders();
    m_PicColSrc = QImage(Side, Side, QImage::Format_RGB32);
    // Filled with the key colour, the work surface lets every magenta pixel of the holder stay
    // transparent through both copies on the first draw.
    m_PicColSrc.fill(fromBgr(Magenta));
    m_surface = QImage(Side, Side, QImage::Format_RGB32);
    m_surface.fill(m_backColor);
    setFixedSize(Side, Side);
    setMouseTracking(true); // MouseMove is raised with no button held too
}

OnTop::OnTop(QWidget *parent)
    : OnTop(parent, Unset{})
{
    setDisplay(false);
    setDisplayColor(0x000000FF);
}

OnTop::OnTop(const OnTopProperties &stored, QWidget *parent)
    : OnTop(parent, Unset{})
{
    setDisplay(readDisplay(stored.readProperty(QStringLiteral("Display"), DisplayWhenMissing), DisplayWhenMissing));
    setDisplayColor(
        readColour(stored.readProperty(QStringLiteral("DisplayColor"), ColourWhenMissing), ColourWhenMissing));
}

void OnTop::setDisplay(bool display)
{
    m_display = display;
    DrawPin();
}

void OnTop::setDisplayColor(quint32 colour)
{
    m_displayColor = colour;
    DrawPin();
}

void OnTop::writeProperties(OnTopProperties &layout) const
{
    // The extent in hundredths of a millimetre at 96 pixels per inch.
    layout.setValue(QStringLiteral("_extentx"), qRound(width() * 2540.0 / 96.0));
    layout.setValue(QStringLiteral("_extenty"), qRound(height() * 2540.0 / 96.0));
    layout.writeProperty(QStringLiteral("display"), m_display, DisplayWhenMissing);
    layout.writeProperty(QStringLiteral("displaycolor"), m_displayColor, ColourWhenMissing);
}

void OnTop::fillHolders()
{
    for (int i = 0; i < 8; ++i)
        m_PicSrc[i] = holderImage(m_pictures[i], m_backColor);
}

void OnTop::DrawPin()
{
    m_surface.fill(m_backColor);
    const QImage &holder = m_PicSrc[holderIndex(m_display, m_displayColor)];
    const QRect visible(0, 0, Side, Side);
    const QRgb magenta = fromBgr(Magenta);
    // Where the holder is magenta the work surface keeps what it held, magenta only on the first
    // draw; only what is not magenta then lands on the surface, just cleared to the back colour.
    // Only the 15-pixel square is copied, not the holders' sixteenth row and column.
    transparentCopy(m_PicColSrc, {0, 0}, holder, visible, magenta);
    transparentCopy(m_surface, {0, 0}, m_PicColSrc, visible, magenta);
    // Leave the work surface in the pin's colour for the next draw.
    for (int x = 0; x <= 15; ++x)
        for (int y = 0; y <= 15; ++y)
            if (m_PicColSrc.rect().contains(x, y))
                m_PicColSrc.setPixel(x, y, fromBgr(m_displayColor));
    update();
    // Receivers get a reference to this local, true when sent. Each public constructor sends it
    // twice, once per property write.
    bool changed = true;
    emit DisplayChange(changed);
}

void OnTop::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_surface);
}

void OnTop::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Show events the window system sends on its own are passed over. A show from the program
    // takes the host's background, refilling the eight holders only when that colour changed.
    if (event->spontaneous())
        return;
    const QWidget *host = parentWidget();
    if (host && host->palette().color(host->backgroundRole()) != m_backColor) {
        m_backColor = host->palette().color(host->backgroundRole());
        fillHolders();
    }
    DrawPin();
}

void OnTop::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (size() != QSize(Side, Side))
        setFixedSize(Side, Side);
}

void OnTop::mousePressEvent(QMouseEvent *event)
{
    const QPointF at = event->position();
    // A press or release reports the one button that changed, while a move reports every button
    // held: 0 when none, as mouse tracking sends such moves.
    emit MouseDown(buttonCode(event->button()), shiftCode(event->modifiers()), float(at.x()), float(at.y()));
}

void OnTop::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF at = event->position();
    emit MouseMove(buttonCode(event->buttons()), shiftCode(event->modifiers()), float(at.x()), float(at.y()));
}

void OnTop::mouseReleaseEvent(QMouseEvent *event)
{
    const QPointF at = event->position();
    emit MouseUp(buttonCode(event->button()), shiftCode(event->modifiers()), float(at.x()), float(at.y()));
    // A left release after the pointer was dragged off the control gives MouseUp but no Click.
    if (event->button() == Qt::LeftButton && rect().contains(at.toPoint()))
        emit Click();
}

} // namespace quorvane
