// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of the analysis window and of the stake step.

#include "calculator/AnalysisSettings.h"
#include "calculator/AnalysisWindow.h"
#include "calculator/GridCell.h"
#include "calculator/MainWindow.h"
#include "calculator/placement/BesideMainWindow.h"
#include "ui/Twips.h"
#include "ui/UiTexts.h"

#include <QLabel>

#include <algorithm>

namespace quorvane {

namespace {

// The strip's place: in the gap of the version strip, after the version.
constexpr TwipRect StepStripPlace{1380, 4005, 1620, 255};

// Names `step` on `strip`, and whether stake limits act (`limits`); hidden
// for as typed without limits. A step too long for the gap
// (a many-digit amount) widens the strip over the rest of the version strip
// `versionStrip`, so the step in force is always shown whole, as the
// calculations use it.
void showStepOn(QLabel *strip, const QLabel *versionStrip, const StakeStep &step, bool limits)
{
    QStringList pieces;
    if (!step.isTyped())
        pieces << StakeStepHeading() + u' ' + step.shownText();
    if (limits)
        pieces << StakeLimitsInForce();
    const QString text = pieces.join(QStringLiteral(" · "));
    strip->setText(text);
    QRect place = twipsToPixels(StepStripPlace);
    if (strip->fontMetrics().horizontalAdvance(text) >= place.width())
        place.setRight(std::max(place.right(), versionStrip->geometry().right()));
    strip->setGeometry(place);
    strip->setToolTip(place.width() > twipsToPixels(StepStripPlace).width() ? text : QString());
    strip->setVisible(!pieces.isEmpty());
}

} // namespace

void MainWindow::buildAnalysis()
{
    // The step in force is named on the bottom strip, in the gap after the
    // version, so the main window tells it without opening anything.
    m_stepStrip = new QLabel(this);
    m_stepStrip->setObjectName(QStringLiteral("stepStrip"));
    m_stepStrip->setTextFormat(Qt::PlainText);
    m_stepStrip->setWordWrap(true);
    m_stepStrip->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_stepStrip->setPalette(versionStrip->palette());
    m_stepStrip->setAutoFillBackground(true);
    m_step = readStakeStep();
    showStepStrip();

    // Open at the last close: open again beside the main window once the
    // window manager has placed it.
    if (readAnalysisOpen()) {
        createAnalysis();
        m_whenPlaced->run([this] { m_analysis->openBesideKeepingFocus(this); });
    }
}

void MainWindow::createAnalysis()
{
    if (!m_analysis) {
        // A window of its own, not a child: the main window's controls stay
        // the controls of its layout.
        m_analysis = std::make_unique<AnalysisWindow>([this] { return grid(); }, m_step);
        connect(this, &MainWindow::gridChanged, m_analysis.get(), &AnalysisWindow::refreshSoon);
        connect(m_analysis.get(), &AnalysisWindow::stepChosen, this, &MainWindow::chooseStep);
        m_analysis->showLimits(m_limits);
        connect(m_analysis.get(), &AnalysisWindow::limitsEdited, this, &MainWindow::setLimits);
        connect(m_analysis.get(), &AnalysisWindow::toggleRequested, this, &MainWindow::toggleAnalysis);
        connect(m_analysis.get(), &AnalysisWindow::closedByUser, this, [] { writeAnalysisOpen(false); });
        addMainShortcutsTo(m_analysis.get());
        for (GridCell *cell : m_analysis->findChildren<GridCell *>())
            connectCellMenu(cell);
    }
}

void MainWindow::toggleAnalysis()
{
    if (m_analysis && m_analysis->isVisible()) {
        m_analysis->hide();
        writeAnalysisOpen(false);
        return;
    }
    createAnalysis();
    m_analysis->openBeside(this);
    writeAnalysisOpen(true);
}

void MainWindow::showStepStrip()
{
    showStepOn(m_stepStrip, versionStrip, m_step, m_limits.any());
}

void MainWindow::chooseStep(const StakeStep &step)
{
    m_step = step;
    writeStakeStep(step);
    showStepStrip();
    // Stakes shown are stakes of the step named: the last press runs again
    // with the new step, silent when it succeeds.
    const CalculatorGrid shown = grid();
    if (m_lastPress && std::ranges::any_of(shown.stakeCells, [](const QString &stake) { return !stake.isEmpty(); }))
        press(m_lastPress);
}

} // namespace quorvane
