// SPDX-License-Identifier: GPL-3.0-or-later
#include "about/PicturePanel.h"

#include <QPaintEvent>
#include <QPainter>

namespace quorvane {

PicturePanel::PicturePanel(QWidget *parent)
    : QWidget(parent)
{
    // Every pixel comes from m_shown: nothing may be erased underneath first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

// Replacing the picture rebuilds the shown image from it, so whatever frame was on the panel is
// dropped.
void PicturePanel::setPicture(const QImage &picture)
{
    m_picture = picture;
    clearDrawing();
}

void PicturePanel::setBackgroundColour(const QColor &colour)
{
    m_background = colour;
    clearDrawing();
}

// Background colour first, then the picture shifted so that its top-left sits at the panel's
// origin: an area at (10, 20) shows the picture from (10, 20), and the colour where the picture
// ends.
QImage PicturePanel::renderPicture(const QRect &area, qreal density) const
{
    QImage image(area.size() * density, QImage::Format_RGB32);
    image.setDevicePixelRatio(density);
    image.fill(m_background);
    if (!m_picture.isNull() && !image.isNull()) {
        QPainter painter(&image);
        painter.drawImage(-area.topLeft(), m_picture);
    }
    return image;
}

qreal PicturePanel::density() const
{
    return devicePixelRatioF();
}

void PicturePanel::clearDrawing()
{
    m_shown = renderPicture(rect(), density());
    update();
}

// A shown image of a stale size or density is rebuilt first; Source mode copies the frame's pixels
// over it rather than blending them.
void PicturePanel::presentFrame(const QImage &frame, QPoint at)
{
    if (m_shown.deviceIndependentSize() != QSizeF(size()) || m_shown.devicePixelRatio() != density())
        m_shown = renderPicture(rect(), density());
    {
        QPainter painter(&m_shown);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(at, frame);
    }
    // On screen at once, in this one paint.
    repaint(QRect(at, frame.deviceIndependentSize().toSize()));
}

// Swapping hands the caller the former shown image instead of copying; a frame of another size,
// density or format is copied in by presentFrame instead.
void PicturePanel::takeFrame(QImage &frame)
{
    if (frame.deviceIndependentSize() != QSizeF(size()) || frame.devicePixelRatio() != density()
        || frame.format() != QImage::Format_RGB32) {
        presentFrame(frame, QPoint(0, 0));
        return;
    }
    m_shown.swap(frame);
    repaint();
}

void PicturePanel::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QRect area = event->rect();
    const qreal d = m_shown.devicePixelRatio();
    // The source rectangle is in device pixels: at density 2, the area (5, 5) sized 10 by 10 reads
    // (10, 10) sized 20 by 20 of m_shown.
    painter.drawImage(QRectF(area), m_shown, QRectF(QPointF(area.topLeft()) * d, QSizeF(area.size()) * d));
}

void PicturePanel::resizeEvent(QResizeEvent *)
{
    // A new size shows the picture again, as a freshly laid-out panel would.
    if (m_shown.deviceIndependentSize() != QSizeF(size()) || m_shown.devicePixelRatio() != density())
        clearDrawing();
}

} // namespace quorvane
