// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/AnalysisWindow.h"

#include "calculator/KeyPlaceShortcuts.h"
#include "calculator/StakeStepChooser.h"
#include "calculator/placement/WindowFrame.h"
#include "calculator/placement/WindowPlacement.h"
#include "ui/UiTexts.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace quorvane {

namespace {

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
    for (int column = 0; column < 5; ++column) {
        auto *heading = new QLabel(AnalysisColumnHeading(column), this);
        heading->setAlignment(column == 0 ? Qt::AlignLeft : Qt::AlignRight);
        rows->addWidget(heading, 0, column);
    }
    for (int i = 0; i < RowCount; ++i) {
        for (int column = 0; column < 5; ++column) {
            QLabel *cell
                = figureLabel(this, column == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
            cell->setObjectName(QStringLiteral("row%1_%2").arg(i).arg(column));
            rows->addWidget(cell, i + 1, column);
            m_rows[i].cells[column] = cell;
        }
    }
    layout->addLayout(rows);

    auto *totals = new QGridLayout;
    for (int n = 0; n < int(m_totals.size()); ++n) {
        auto *caption = new QLabel(AnalysisTotalCaption(n), this);
        m_totals[n] = figureLabel(this);
        m_totals[n]->setObjectName(QStringLiteral("total%1").arg(n));
        m_totals[n]->setAccessibleName(AnalysisTotalCaption(n));
        totals->addWidget(caption, n, 0);
        totals->addWidget(m_totals[n], n, 1);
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
    const QSize outer = size().grownBy(frame);
    const QRect wanted(mainWindow->frameGeometry().topRight() + QPoint(1, 0), outer);
    const QPoint corner = cornerWithin(wanted, mainWindow->screen()->availableGeometry());
    placeFrame(this, QRect(corner, outer), frame);
    setWindowIcon(mainWindow->windowIcon());
    refresh();
    show();
    raise();
}

void AnalysisWindow::openBesideWhenPlaced(QWidget *mainWindow)
{
    if (mainWindow->isVisible() && !frameMarginsOf(mainWindow).isNull()) {
        openBesideKeepingFocus(mainWindow);
        return;
    }
    m_awaitedMainWindow = mainWindow;
    mainWindow->installEventFilter(this);
}

void AnalysisWindow::openBesideKeepingFocus(QWidget *mainWindow)
{
    // Opened by the program, not by the user: the keys typed at the start
    // still go to the main window.
    setAttribute(Qt::WA_ShowWithoutActivating);
    openBeside(mainWindow);
    setAttribute(Qt::WA_ShowWithoutActivating, false);
}

void AnalysisWindow::followChangesOf(QWidget *mainWindow)
{
    for (QLineEdit *cell : mainWindow->findChildren<QLineEdit *>())
        connect(cell, &QLineEdit::textChanged, this, &AnalysisWindow::refreshSoon);
    for (QCheckBox *tick : mainWindow->findChildren<QCheckBox *>())
        connect(tick, &QCheckBox::toggled, this, &AnalysisWindow::refreshSoon);
}

void AnalysisWindow::refreshSoon()
{
    // A press changes dozens of cells: the figures are worked out once,
    // after the last of them.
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
        const QString texts[] = {row.label, row.stake, row.realReturn, row.profit, row.profitPercent};
        for (int column = 0; column < 5; ++column) {
            m_rows[i].cells[column]->setText(texts[column]);
            m_rows[i].cells[column]->setVisible(shown);
        }
    }
    const QString totals[]
        = {m_figures.staked,        m_figures.capital,      m_figures.unspent,      m_figures.lowestReturn,
           m_figures.highestReturn, m_figures.lowestProfit, m_figures.highestProfit};
    for (int n = 0; n < int(m_totals.size()); ++n)
        m_totals[n]->setText(totals[n]);
}

void AnalysisWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    emit closedByUser();
}

bool AnalysisWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_awaitedMainWindow && m_awaitedMainWindow->isVisible()
        && (event->type() == QEvent::Move || event->type() == QEvent::Resize)
        && !frameMarginsOf(m_awaitedMainWindow).isNull()) {
        m_awaitedMainWindow->removeEventFilter(this);
        QWidget *mainWindow = std::exchange(m_awaitedMainWindow, nullptr);
        openBesideKeepingFocus(mainWindow);
    }
    return false;
}

} // namespace quorvane
