// SPDX-License-Identifier: GPL-3.0-or-later
#include "PicturePanel.h"

#include <QPainter>
#include <QPaintEvent>

namespace quorvane {

PicturePanel::PicturePanel(QWidget *parent)
    : QWidget(parent)
{
    // Every pixel comes from m_shown: nothing may be erased underneath first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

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

QImage PicturePanel::renderPicture(const QRect &area) const
{
    QImage image(area.size(), QImage::Format_RGB32);
    image.fill(m_background);
    if (!m_picture.isNull() && !image.isNull()) {
        QPainter painter(&image);
        painter.drawImage(-area.topLeft(), m_picture);
    }
    return image;
}

void PicturePanel::clearDrawing()
{
    m_shown = renderPicture(rect());
    update();
}

void PicturePanel::presentFrame(const QImage &frame, QPoint at)
{
    if (m_shown.size() != size())
        m_shown = renderPicture(rect());
    {
        QPainter painter(&m_shown);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(at, frame);
    }
    // On screen at once, in this one paint.
    repaint(QRect(at, frame.size()));
}

void PicturePanel::takeFrame(QImage &frame)
{
    if (frame.size() != size() || frame.format() != QImage::Format_RGB32) {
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
    painter.drawImage(area, m_shown, area);
}

void PicturePanel::resizeEvent(QResizeEvent *)
{
    // A new size shows the picture again, as a freshly laid-out panel would.
    if (m_shown.size() != size())
        clearDrawing();
}

} // namespace quorvane
