// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of the exchange window.

#include "calculator/AnalysisSettings.h"
#include "calculator/ExchangeWindow.h"
#include "calculator/MainWindow.h"
#include "calculator/core/ExchangeFile.h"
#include "calculator/placement/BesideMainWindow.h"

namespace quorvane {

// Opens the exchange window at start-up only when the setting says it was open at the last close.
// The opening runs through m_whenPlaced, so it waits until the main window has its place and then
// lands beside it.
void MainWindow::buildExchange()
{
    if (readExchangeOpen()) {
        createExchange();
        m_whenPlaced->run([this] { m_exchange->openBeside(this); });
    }
}

void MainWindow::createExchange()
{
    // Returns early once the window exists, so a second call never builds a second window or
    // connects its signals twice.
    if (m_exchange)
        return;
    // Its file lies beside the saved grid, wherever the grid's rules put it.
    const StateLocation &grid = m_savedGrid.location();
    m_exchange = std::make_unique<ExchangeWindow>(exchangeFilePath(grid), grid.inUserDataFolder);
    connect(m_exchange.get(), &ExchangeWindow::toggleRequested, this, &MainWindow::toggleExchange);
    connect(m_exchange.get(), &ExchangeWindow::analysisRequested, this, &MainWindow::toggleAnalysis);
    connect(m_exchange.get(), &ExchangeWindow::closedByUser, this, [] { writeExchangeOpen(false); });
    connect(m_exchange.get(), &ExchangeWindow::recordRequested, this, &MainWindow::recordExchangeInLedger);
}

void MainWindow::toggleExchange()
{
    if (m_exchange && m_exchange->isVisible()) {
        // When the window is shown, the toggle closes it. Otherwise it builds the window if
        // needed, opens it beside the main window, gives it the focus and records it as open.
        m_exchange->close();
        return;
    }
    createExchange();
    m_exchange->openBeside(this);
    m_exchange->activateWindow();
    writeExchangeOpen(true);
}

std::optional<QString> MainWindow::saveExchange()
{
    // Returns nullopt when no exchange window was ever made. Otherwise it passes on whatever
    // saveNow reports.
    return m_exchange ? m_exchange->saveNow() : std::nullopt;
}

} // namespace quorvane
