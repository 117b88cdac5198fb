// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of the exchange window.

#include "calculator/AnalysisSettings.h"
#include "calculator/ExchangeWindow.h"
#include "calculator/Form1.h"
#include "calculator/core/ExchangeFile.h"

namespace quorvane {

void Form1::buildExchange()
{
    if (readExchangeOpen()) {
        createExchange();
        m_exchange->openBesideWhenPlaced(this);
    }
}

void Form1::createExchange()
{
    if (m_exchange)
        return;
    // Its file lies beside the saved grid, wherever the grid's rules put it.
    const StateLocation &grid = m_savedGrid.location();
    m_exchange = std::make_unique<ExchangeWindow>(exchangeFilePath(grid), grid.inUserDataFolder);
    connect(m_exchange.get(), &ExchangeWindow::toggleRequested, this, &Form1::toggleExchange);
    connect(m_exchange.get(), &ExchangeWindow::analysisRequested, this, &Form1::toggleAnalysis);
    connect(m_exchange.get(), &ExchangeWindow::closedByUser, this, [] { writeExchangeOpen(false); });
}

void Form1::toggleExchange()
{
    if (m_exchange && m_exchange->isVisible()) {
        m_exchange->close();
        return;
    }
    createExchange();
    m_exchange->openBeside(this);
    m_exchange->activateWindow();
    writeExchangeOpen(true);
}

std::optional<QString> Form1::saveExchange()
{
    return m_exchange ? m_exchange->saveNow() : std::nullopt;
}

} // namespace quorvane
