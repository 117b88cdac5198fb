// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QWidget>

namespace quorvane {

// A panel that shows its picture from its top-left corner, cut at its edges,
// and nothing else. Like any panel of the layout it can take the keyboard
// focus in its place of the Tab order.
class BackdropPanel : public QWidget {
    Q_OBJECT
public:
    explicit BackdropPanel(const QPixmap &picture, QWidget *parent = nullptr);

    const QPixmap &picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_picture;
};

} // namespace quorvane
