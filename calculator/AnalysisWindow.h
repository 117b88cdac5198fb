// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculator/core/Analysis.h"
#include "calculator/core/StakeLimits.h"
#include "calculator/core/StakeStep.h"

#include <QWidget>

#include <array>
#include <functional>
#include <vector>

class QLabel;

namespace quorvane {

class GridCell;
class StakeStepChooser;

// The analysis window "Ανάλυση": beside the main window, the figures of the
// grid as it stands (book percentage, each row's real return and profit,
// the stakes' sum and the capital left unspent), kept current while the user
// types, the chooser of the stake step, and each row's stake limits: a
// minimum, a maximum and a stake already placed, typed beside its figures.
class AnalysisWindow : public QWidget {
    Q_OBJECT
public:
    // `grid` gives the main window's grid whenever the figures are shown.
    AnalysisWindow(std::function<CalculatorGrid()> grid, const StakeStep &step, QWidget *parent = nullptr);

    // Shows the window beside `mainWindow`, to its right, within the screen.
    void openBeside(QWidget *mainWindow);
    // The same for a window opened again at the start: `mainWindow` keeps
    // the keyboard.
    void openBesideKeepingFocus(QWidget *mainWindow);
    // Shows the figures of the grid now.
    void refresh();
    // The grid changed: the figures are shown again once the changes of
    // one step (a press changes dozens of cells) are all made.
    void refreshSoon();

    const AnalysisFigures &figures() const { return m_figures; }

    // The stake limits in the window's cells, by the grid's row.
    void showLimits(const StakeLimits &limits);
    // The cell of `field` on the grid's row `row` takes the focus, its text
    // selected, when the row is shown.
    void focusLimit(int row, StakeLimitField field);

signals:
    void stepChosen(const StakeStep &step);
    // The user typed in a limit's cell: all the limits as they now stand.
    void limitsEdited(const StakeLimits &limits);
    // Alt+N inside this window: the main window opens and closes it.
    void toggleRequested();
    // The user closed the window.
    void closedByUser();

protected:
    void closeEvent(QCloseEvent *event) override;
    // A dead key waiting gives way to a shortcut (DeadKeyShortcuts.h).
    bool nativeEvent(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    std::function<CalculatorGrid()> m_grid;
    AnalysisFigures m_figures;
    bool m_refreshPending = false;

    QLabel *m_book = nullptr;
    QLabel *m_wins = nullptr;
    // By row, the figures of the table of rows in AnalysisWindow.cpp.
    std::array<std::vector<QLabel *>, RowCount> m_rows{};
    // The figures of the table of totals.
    std::vector<QLabel *> m_totals;
    StakeStepChooser *m_stepChooser = nullptr;

    // The limits' cells on each line of rows, the minimum, maximum and
    // locked stake of the grid's row m_gridRows[line]: only rows with odds
    // are shown, so a line's grid row follows the grid.
    void showLimitTexts();
    StakeLimits m_limits;
    std::array<std::array<GridCell *, 3>, RowCount> m_limitCells{};
    std::array<int, RowCount> m_gridRows{};
    int m_lineCount = 0;
    bool m_showingLimits = false;
    // Which outcomes lose, while limits are set.
    QLabel *m_losses = nullptr;
};

} // namespace quorvane
