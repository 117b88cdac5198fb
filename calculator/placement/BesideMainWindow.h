// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QSize>

#include <functional>
#include <vector>

class QWidget;

namespace quorvane {

// The windows that open beside the main window (analysis, exchange): the
// frame of `window`, `outer` in size, goes one pixel to the right of
// `mainWindow`'s frame, moved where needed to lie within the main window's
// screen; `frame` is the window's own frame as known now (none before its
// first showing). The window takes the main window's icon; showing it is
// the caller's step.
void placeBeside(QWidget *window, const QWidget *mainWindow, QSize outer, QMargins frame);

// Openings that wait until the window manager has framed and placed a
// window: a window opened again at the start opens beside the main window
// only once the main window stands at its place. The waited-for window
// tells of its own moves and resizes (moved()); no event of it is filtered.
class WhenPlaced {
public:
    explicit WhenPlaced(const QWidget *window);

    // Runs `opening` now if the window is placed, else at its placing.
    void run(std::function<void()> opening);
    // From the window's move and resize events.
    void moved();

private:
    bool placed() const;

    const QWidget *const m_window;
    std::vector<std::function<void()>> m_waiting;
};

} // namespace quorvane
