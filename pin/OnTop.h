#pragma once

#include "OnTopProperties.h"

#include <QColor>
#include <QImage>
#include <QWidget>

#include <array>

// The pin shown in a window's corner. `Display` on draws it pointing down
// (the window stays on top), off pointing left; `DisplayColor` (0x00BBGGRR)
// picks black (0), red (0x000000FF and every other value), blue (0x00FFFF00)
// or green (0x0000FF00). It only reports clicks: the host turns the pin and
// changes the stacking (see toggleOnTop).
class OnTop : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool Display READ Display WRITE setDisplay)
    Q_PROPERTY(uint DisplayColor READ DisplayColor WRITE setDisplayColor)

public:
    static constexpr int kSide = 15;
    static constexpr quint32 kMagenta = 0x00FF00FF;
    // The background of the picture holders: the system's button face.
    static constexpr QRgb kButtonFace = 0xFFF0F0F0;

    // A new control: Display off, then DisplayColor red, each through its write.
    explicit OnTop(QWidget *parent = nullptr);
    // A control created from its host's stored layout.
    explicit OnTop(const OnTopProperties &stored, QWidget *parent = nullptr);

    bool Display() const { return display_; }
    void setDisplay(bool display);
    quint32 DisplayColor() const { return displayColor_; }
    void setDisplayColor(quint32 colour);

    // Writes the properties into the host's layout; values equal to what a
    // missing key reads as are left out.
    void writeProperties(OnTopProperties &layout) const;

    // The colour that DrawPin clears the surface to.
    QColor backColor() const { return backColor_; }
    // The picture DrawPin last drew, as the control shows it.
    QImage surface() const { return surface_; }

    // The resource path of the pin picture for Display and DisplayColor.
    static QString picturePath(bool display, quint32 displayColor);

    QSize sizeHint() const override { return {kSide, kSide}; }

signals:
    void Click();
    void DisplayChange(bool &changed);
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
    struct Unset {};
    OnTop(QWidget *parent, Unset);
    void DrawPin();

    bool display_ = false;
    quint32 displayColor_ = 0;
    QColor backColor_{0xE0, 0xE0, 0xE0};
    // PicSrc1..PicSrc8: the eight holders, index 0 is PicSrc1.
    std::array<QImage, 8> PicSrc_;
    // The work surface the chosen picture passes through on its way to the control.
    QImage PicColSrc_;
    QImage surface_;
};
