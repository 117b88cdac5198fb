// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/placement/BesideMainWindow.h"

#include "calculator/placement/WindowFrame.h"
#include "calculator/placement/WindowPlacement.h"

#include <QRect>
#include <QScreen>
#include <QWidget>

#include <utility>

namespace quorvane {

void placeBeside(QWidget *window, const QWidget *mainWindow, QSize outer, QMargins frame)
{
    // `topRight()` is the frame's rightmost pixel, so adding one puts the new frame directly
    // against it. `cornerWithin` may then shift it to fit the screen.
    const QRect wanted(mainWindow->frameGeometry().topRight() + QPoint(1, 0), outer);
    const QPoint corner = cornerWithin(wanted, mainWindow->screen()->availableGeometry());
    placeFrame(window, QRect(corner, outer), frame);
    window->setWindowIcon(mainWindow->windowIcon());
}

WhenPlaced::WhenPlaced(const QWidget *window)
    : m_window(window)
{
}

bool WhenPlaced::placed() const
{
    // A shown window whose frame margins are still null counts as not yet framed by the window
    // manager.
    return m_window->isVisible() && !frameMarginsOf(m_window).isNull();
}

void WhenPlaced::run(std::function<void()> opening)
{
    if (placed())
        opening();
    else
        m_waiting.push_back(std::move(opening));
}

void WhenPlaced::moved()
{
    if (m_waiting.empty() || !placed())
        return;
    // The opening asked for last comes first, so the one asked for first
    // lies on top.
    const std::vector<std::function<void()>> waiting = std::exchange(m_waiting, {});
    for (auto opening = waiting.rbegin(); opening != waiting.rend(); ++opening)
        (*opening)();
}

} // namespace quorvane
