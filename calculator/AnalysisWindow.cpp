// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/AnalysisWindow.h"

#include "calculator/DeadKeyShortcuts.h"
#include "calculator/GridCell.h"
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
// The limits of a row, in the columns after its figures, in StakeLimitField's
// order (from 1).
std::array<QString, RowCount> StakeLimits::*const LimitTexts[] = {
    &StakeLimits::minimum,
    &StakeLimits::maximum,
    &StakeLimits::locked,
};
constexpr int RowFigureCount = int(std::size(RowFigures));
constexpr int LimitCount = int(std::size(LimitTexts));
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
    for (int field = 0; field < LimitCount; ++field) {
        auto *heading = new QLabel(StakeLimitHeading(field + 1), this);
        heading->setAlignment(Qt::AlignCenter);
        rows->addWidget(heading, 0, RowFigureCount + field);
    }
    // Room for amounts such as 1234,56 (a longer one scrolls in its cell),
    // and columns close together, so that the window fits beside the main
    // window on a screen 1366 pixels wide; created row after row, so Tab
    // runs along the rows.
    const int cellWidth = fontMetrics().horizontalAdvance(QStringLiteral("0000,00")) + 10;
    rows->setHorizontalSpacing(3);
    for (int i = 0; i < RowCount; ++i) {
        for (int column = 0; column < RowFigureCount; ++column) {
            QLabel *cell
                = figureLabel(this, column == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
            cell->setObjectName(QStringLiteral("row%1_%2").arg(i).arg(column));
            rows->addWidget(cell, i + 1, column);
            m_rows[i].push_back(cell);
        }
        for (int field = 0; field < LimitCount; ++field) {
            auto *cell = new GridCell(this);
            cell->setObjectName(QStringLiteral("limit%1_%2").arg(i).arg(field + 1));
            cell->setTakesNumbers(true);
            cell->setFixedWidth(cellWidth);
            rows->addWidget(cell, i + 1, RowFigureCount + field);
            m_limitCells[i][field] = cell;
            connect(cell, &QLineEdit::textChanged, this, [this, i, field](const QString &text) {
                if (m_showingLimits)
                    return;
                (m_limits.*LimitTexts[field])[m_gridRows[i]] = text;
                emit limitsEdited(m_limits);
                refreshSoon();
            });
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

    m_losses = figureLabel(this, Qt::AlignLeft | Qt::AlignVCenter);
    m_losses->setObjectName(QStringLiteral("losses"));
    layout->addWidget(m_losses);

    m_stepChooser = new StakeStepChooser(true, step, this);
    layout->addWidget(m_stepChooser);
    layout->addStretch();

    connect(m_stepChooser, &StakeStepChooser::stepChosen, this, &AnalysisWindow::stepChosen);

    // Alt+N closes the window again, as it opens it from the main window.
    (new KeyPlaceShortcuts(this))->add({Qt::AltModifier, Qt::Key_N}, [this] { emit toggleRequested(); });
    // The keyboard starts at the step's chooser; Tab goes on along the
    // rows' limits.
    m_stepChooser->setFocus(Qt::OtherFocusReason);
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
    const CalculatorGrid grid = m_grid();
    m_figures = analyse(grid);
    m_book->setText(BookPercentLine(m_figures.bookPercent));
    // The rows shown may be only some outcomes of the event (four correct
    // scores): they win, any other loses every stake.
    m_wins->setText(m_figures.everyOutcomeWins ? ChosenOutcomesWin() + u'\n' + OtherOutcomesLose(m_figures.staked)
                                               : QString());
    // A line for each row with odds, in the grid's order, so its limits can
    // be typed before a press; the figures are those of the filled rows.
    std::vector<int> filledRows;
    m_lineCount = 0;
    for (int i = 0; i < RowCount; ++i) {
        if (grid.oddsCells[i].isEmpty() && !grid.isFilled(i))
            continue;
        AnalysisRow row{grid.labelCells[i], {}, {}, {}, {}};
        if (grid.isFilled(i) && filledRows.size() < m_figures.rows.size()) {
            row = m_figures.rows[filledRows.size()];
            filledRows.push_back(i);
        }
        for (int column = 0; column < RowFigureCount; ++column)
            m_rows[m_lineCount][column]->setText(row.*RowFigures[column]);
        m_gridRows[m_lineCount++] = i;
    }
    for (int line = 0; line < RowCount; ++line) {
        for (QLabel *figure : m_rows[line])
            figure->setVisible(line < m_lineCount);
    }
    for (int n = 0; n < TotalCount; ++n)
        m_totals[n]->setText(m_figures.*Totals[n]);
    showLimitTexts();

    // With limits, a row's return may stay below what is staked: said by row.
    QStringList losses;
    for (int n = 0; m_limits.any() && n < int(filledRows.size()); ++n) {
        const AnalysisRow &row = m_figures.rows[n];
        if (!row.profit.startsWith(u'-'))
            continue;
        const QString loss = row.profit.mid(1);
        losses << (row.label.isEmpty() ? RowOutcomeLoses(filledRows[n] + 1, loss) : OutcomeLoses(row.label, loss));
    }
    m_losses->setText(losses.join(u'\n'));
    m_losses->setVisible(!losses.isEmpty());
}

void AnalysisWindow::showLimits(const StakeLimits &limits)
{
    m_limits = limits;
    showLimitTexts();
    refreshSoon();
}

void AnalysisWindow::showLimitTexts()
{
    m_showingLimits = true;
    const int shown = m_lineCount;
    for (int line = 0; line < RowCount; ++line) {
        for (int field = 0; field < LimitCount; ++field) {
            GridCell *cell = m_limitCells[line][field];
            cell->setVisible(line < shown);
            if (line >= shown)
                continue;
            const int row = m_gridRows[line];
            const QString &text = (m_limits.*LimitTexts[field])[row];
            // The cell being typed in keeps its cursor.
            if (cell->text() != text)
                cell->setText(text);
            cell->setAccessibleName(StakeLimitName(field + 1, row + 1));
        }
    }
    m_showingLimits = false;
}

void AnalysisWindow::focusLimit(int row, StakeLimitField field)
{
    const int column = int(field) - 1;
    if (column < 0 || column >= LimitCount || !isVisible())
        return;
    for (int line = 0; line < m_lineCount; ++line) {
        if (m_gridRows[line] != row)
            continue;
        GridCell *cell = m_limitCells[line][column];
        activateWindow();
        cell->setFocus(Qt::OtherFocusReason);
        cell->selectAll();
        return;
    }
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
