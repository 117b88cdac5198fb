// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

namespace quorvane {

// The program's look: Fusion for everything, except push buttons that are
// given a face colour (their palette's Button role set on the button). Those
// show the colour itself, flat, inside a raised two-pixel border that goes in
// while the button is pressed, with a dotted focus mark inside the border
// while the button has the focus. Fusion would draw the colour as a pale
// gradient.
class ButtonFaceStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Takes ownership of `base`.
    explicit ButtonFaceStyle(QStyle *base);

    // Whether `widget` is a push button drawn with its face colour.
    static bool hasFaceColour(const QWidget *widget);

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
};

} // namespace quorvane
