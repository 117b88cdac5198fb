// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pin/OnTopProperties.h"

#include <QColor>
#include <QImage>
#include <QWidget>

#include <array>

namespace quorvane {

// The pin shown in a window's corner. `Display` on draws it pointing down
// (the window stays on top), off pointing left; `DisplayColor` (0x00BBGGRR)
// picks black (0), red (0x000000FF and every other value), blue (0x00FFFF00)
// or green (0x0000FF00). It only reports clicks: the host turns the pin and
// changes the stacking (see toggleOnTop).
class OnTop : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool Display READ Display WRITE setDisplay)
    Q_PROPERTY(uint DisplayColor READ DisplayColor WRITE setDisplayColor)

public:
    // The control's width and height in pixels, which it keeps.
    static constexpr int Side = 15;
    // The transparent colour of the pictures, as 0x00BBGGRR.
    static constexpr quint32 Magenta = 0x00FF00FF;

    // A new control: Display off, then DisplayColor red, each through its write.
    explicit OnTop(QWidget *parent = nullptr);
    // A control created from its host's stored layout.
    explicit OnTop(const OnTopProperties &stored, QWidget *parent = nullptr);

    bool Display() const { return m_display; }
    void setDisplay(bool display);
    quint32 DisplayColor() const { return m_displayColor; }
    void setDisplayColor(quint32 colour);

    // Writes the properties into the host's layout; values equal to what a
    // missing key reads as are left out.
    void writeProperties(OnTopProperties &layout) const;

    // The colour that DrawPin clears the surface to, and that the holders
    // keep their pictures over: the pin's transparent pixels show it.
    QColor backColor() const { return m_backColor; }
    // The picture DrawPin last drew, as the control shows it.
    QImage surface() const { return m_surface; }

    // The resource path of the pin picture for Display and DisplayColor.
    static QString picturePath(bool display, quint32 displayColor);

    QSize sizeHint() const override { return {Side, Side}; }

signals:
    // A left click released over the control.
    void Click();
    // After every drawing of the pin.
    void DisplayChange(bool &changed);
    // The mouse over the control, with its buttons and keys as codes (see
    // OnTop.cpp) and its place in pixels.
    void MouseDown(short Button, short Shift, float X, float Y);
    void MouseMove(short Button, short Shift, float X, float Y);
    void MouseUp(short Button, short Shift, float X, float Y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    struct Unset { };
    OnTop(QWidget *parent, Unset);
    // Draws the picture for Display and DisplayColor onto the control.
    void DrawPin();
    // Draws the pictures into the holders over the control's background.
    void fillHolders();

    bool m_display = false;
    quint32 m_displayColor = 0;
    QColor m_backColor{0xE0, 0xE0, 0xE0};
    // The pin pictures as read, with their transparency.
    std::array<QImage, 8> m_pictures;
    // PicSrc1..PicSrc8: the eight holders, index 0 is PicSrc1.
    std::array<QImage, 8> m_PicSrc;
    // The work surface the chosen picture passes through on its way to the control.
    QImage m_PicColSrc;
    QImage m_surface;
};

} // namespace quorvane
