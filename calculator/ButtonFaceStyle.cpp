// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/ButtonFaceStyle.h"

#include <QPainter>
#include <QPushButton>
#include <QStyleOption>

namespace quorvane {

namespace {

// The shades of the border, the same around every face colour, as on a
// classic button: light and midlight on the lit sides, dark and shadow on
// the others.
const QColor BorderLight(255, 255, 255);
const QColor BorderMidlight(227, 227, 227);
const QColor BorderDark(160, 160, 160);
const QColor BorderShadow(105, 105, 105);

// A two-pixel border, `outerLit`/`innerLit` on the top and left edges and
// `outerShaded`/`innerShaded` on the bottom and right ones.
void drawShades(QPainter *painter, const QRect &r, const QColor &outerLit, const QColor &outerShaded,
                const QColor &innerLit, const QColor &innerShaded)
{
    const auto edge = [painter](const QColor &lit, const QColor &shaded, const QRect &box) {
        painter->fillRect(QRect(box.left(), box.top(), box.width() - 1, 1), lit);
        painter->fillRect(QRect(box.left(), box.top(), 1, box.height() - 1), lit);
        painter->fillRect(QRect(box.left(), box.bottom(), box.width(), 1), shaded);
        painter->fillRect(QRect(box.right(), box.top(), 1, box.height()), shaded);
    };
    edge(outerLit, outerShaded, r);
    edge(innerLit, innerShaded, r.adjusted(1, 1, -1, -1));
}

} // namespace

ButtonFaceStyle::ButtonFaceStyle(QStyle *base)
    : QProxyStyle(base)
{
}

bool ButtonFaceStyle::hasFaceColour(const QWidget *widget)
{
    return qobject_cast<const QPushButton *>(widget)
        && widget->palette().isBrushSet(QPalette::Active, QPalette::Button);
}

void ButtonFaceStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                    const QWidget *widget) const
{
    if (!hasFaceColour(widget) || (element != PE_PanelButtonCommand && element != PE_FrameFocusRect)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // The focus mark is part of the panel, so it shows however the focus
    // came, by key or by mouse.
    if (element == PE_FrameFocusRect)
        return;

    const QRect r = option->rect;
    if (r.width() < 4 || r.height() < 4)
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->fillRect(r.adjusted(2, 2, -2, -2), option->palette.brush(QPalette::Button));
    const bool pressed = option->state & (State_Sunken | State_On);
    if (pressed)
        drawShades(painter, r, BorderShadow, BorderLight, BorderDark, BorderMidlight);
    else
        drawShades(painter, r, BorderLight, BorderShadow, BorderMidlight, BorderDark);
    if ((option->state & State_HasFocus) && r.width() > 8 && r.height() > 8) {
        QPen dotted(option->palette.color(QPalette::ButtonText), 1, Qt::DotLine);
        painter->setPen(dotted);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(r.adjusted(3, 3, -4, -4));
    }
    painter->restore();
}

} // namespace quorvane
