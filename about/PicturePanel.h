// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

namespace quorvane {

// A picture panel: shows its picture from the top-left corner over its
// background colour, and whatever finished frames are put on it afterwards.
// It keeps what it shows in one image and paints that image opaquely, so a
// frame replaces the previous one in a single paint with no erase between.
class PicturePanel : public QWidget {
    Q_OBJECT
public:
    explicit PicturePanel(QWidget *parent = nullptr);

    void setPicture(const QImage &picture);
    const QImage &picture() const { return m_picture; }

    void setBackgroundColour(const QColor &colour);

    void setTextColour(const QColor &colour) { m_text = colour; }
    QColor textColour() const { return m_text; }

    // The panel's picture over its background colour, cut to `area`, with
    // `density` image pixels to one pixel of the panel (the screen's device
    // pixel ratio), so that a high-density screen gets a picture of its own
    // pixels.
    QImage renderPicture(const QRect &area, qreal density = 1) const;

    // Wipes the frames drawn so far; the picture shows again.
    void clearDrawing();

    // Device pixels per pixel of the panel: what its frames are drawn for.
    qreal density() const;

    // Puts a finished frame on the panel with its top-left corner at `at`.
    void presentFrame(const QImage &frame, QPoint at);
    // Puts a finished frame of the panel's size and density on the panel without copying
    // it: `frame` gets the panel's previous frame in exchange, as a surface
    // for the next one.
    void takeFrame(QImage &frame);

    // What the panel shows, at its density.
    const QImage &shownImage() const { return m_shown; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QImage m_picture;
    QColor m_background = Qt::black;
    QColor m_text = Qt::black;
    QImage m_shown;
};

} // namespace quorvane
