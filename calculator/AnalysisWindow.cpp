// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/AnalysisWindow.h"

#include "calculator/DeadKeyShortcuts.h"
#include "calculator/KeyPlaceShortcuts.h"
#include "calculator/StakeStepChooser.h"
#include "calculator/placement/BesideMainWindow.h"
#include "calculator/placement/WindowFrame.h"
#include "ui/UiTexts.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace quorvane {

namespace {

// The figures of a row, in the window's columns under AnalysisColumnHeading(n).
const QString AnalysisRow::*const RowFigures[] = {
    &AnalysisRow::label,  &AnalysisRow::stake,         &AnalysisRow::realReturn,
    &AnalysisRow::profit, &AnalysisRow::profitPercent,
};

// The totals under the rows, in the window's order, captioned AnalysisTotalCaption(n).
const QString AnalysisFigures::*const Totals[] = {
    &AnalysisFigures::staked,        &AnalysisFigures::capital,       &AnalysisFigures::unspent,
    &AnalysisFigures::lowestReturn,  &AnalysisFigures::highestReturn, &AnalysisFigures::lowestProfit,
    &AnalysisFigures::highestProfit,
};
constexpr int RowFigureCount = int(std::size(RowFigures));
constexpr int TotalCount = int(std::size(Totals));

QLabel *figureLabel(QWidget *parent, Qt::Alignment alignment = Qt::AlignRight | Qt::AlignVCenter)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

AnalysisWindow::AnalysisWindow(std::function<CalculatorGrid()> grid, const StakeStep &step, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_grid(std::move(grid))
{
    setObjectName(QStringLiteral("Analysis"));
    setWindowTitle(AnalysisTitle());
    auto *layout = new QVBoxLayout(this);

    m_book = figureLabel(this, Qt::AlignLeft | Qt::AlignVCenter);
    m_book->setObjectName(QStringLiteral("book"));
    m_wins = figureLabel(this, Qt::AlignLeft | Qt::AlignVCenter);
    m_wins->setObjectName(QStringLiteral("wins"));
    layout->addWidget(m_book);
    layout->addWidget(m_wins);

    auto *rows = new QGridLayout;
    for (int column = 0; column < RowFigureCount; ++column) {
        auto *heading = new QLabel(AnalysisColumnHeading(column), this);
        heading->setAlignment(column == 0 ? Qt::AlignLeft : Qt::AlignRight);
        rows->addWidget(heading, 0, column);
    }
    for (int i = 0; i < RowCount; ++i) {
        for (int column = 0; column < RowFigureCount; ++column) {
            QLabel *cell
                = figureLabel(this, column == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
            cell->setObjectName(QStringLiteral("row%1_%2").arg(i).arg(column));
            rows->addWidget(cell, i + 1, column);
            m_rows[i].push_back(cell);
        }
    }
    layout->addLayout(rows);

    auto *totals = new QGridLayout;
    for (int n = 0; n < TotalCount; ++n) {
        auto *caption = new QLabel(AnalysisTotalCaption(n), this);
        QLabel *figure = figureLabel(this);
        figure->setObjectName(QStringLiteral("total%1").arg(n));
        figure->setAccessibleName(AnalysisTotalCaption(n));
        totals->addWidget(caption, n, 0);
        totals->addWidget(figure, n, 1);
        m_totals.push_back(figure);
    }
    layout->addLayout(totals);

    m_stepChooser = new StakeStepChooser(true, step, this);
    layout->addWidget(m_stepChooser);
    layout->addStretch();

    connect(m_stepChooser, &StakeStepChooser::stepChosen, this, &AnalysisWindow::stepChosen);

    // Alt+N closes the window again, as it opens it from the main window.
    (new KeyPlaceShortcuts(this))->add({Qt::AltModifier, Qt::Key_N}, [this] { emit toggleRequested(); });
    refresh();
}

void AnalysisWindow::openBeside(QWidget *mainWindow)
{
    adjustSize();
    const QMargins frame = frameMarginsOf(this);
    placeBeside(this, mainWindow, size().grownBy(frame), frame);
    refresh();
    show();
    raise();
}

void AnalysisWindow::openBesideKeepingFocus(QWidget *mainWindow)
{
    // Opened by the program, not by the user: the keys typed at the start
    // still go to the main window.
    setAttribute(Qt::WA_ShowWithoutActivating);
    openBeside(mainWindow);
    setAttribute(Qt::WA_ShowWithoutActivating, false);
}

void AnalysisWindow::refreshSoon()
{
    if (m_refreshPending || !isVisible())
        return;
    m_refreshPending = true;
    QTimer::singleShot(0, this, [this] {
        m_refreshPending = false;
        refresh();
    });
}

void AnalysisWindow::refresh()
{
    m_figures = analyse(m_grid());
    m_book->setText(BookPercentLine(m_figures.bookPercent));
    // The rows shown may be only some outcomes of the event (four correct
    // scores): they win, any other loses every stake.
    m_wins->setText(m_figures.everyOutcomeWins ? ChosenOutcomesWin() + u'\n' + OtherOutcomesLose(m_figures.staked)
                                               : QString());
    for (int i = 0; i < RowCount; ++i) {
        const bool shown = i < int(m_figures.rows.size());
        const AnalysisRow row = shown ? m_figures.rows[i] : AnalysisRow{};
        for (int column = 0; column < RowFigureCount; ++column) {
            m_rows[i][column]->setText(row.*RowFigures[column]);
            m_rows[i][column]->setVisible(shown);
        }
    }
    for (int n = 0; n < TotalCount; ++n)
        m_totals[n]->setText(m_figures.*Totals[n]);
}

void AnalysisWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    emit closedByUser();
}

bool AnalysisWindow::nativeEvent(const QByteArray &eventType, void *message, qintptr *result)
{
    dropDeadKeyBeforeShortcut(eventType, message);
    return QWidget::nativeEvent(eventType, message, result);
}

} // namespace quorvane
