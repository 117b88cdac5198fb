// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/BackdropPanel.h"

#include <QPainter>

namespace quorvane {

BackdropPanel::BackdropPanel(const QPixmap &picture, QWidget *parent)
    : QWidget(parent)
    , m_picture(picture)
{
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BackdropPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Whatever the picture leaves uncovered shows the window's background.
    painter.fillRect(rect(), palette().window());
    painter.drawPixmap(0, 0, m_picture);
}

} // namespace quorvane
