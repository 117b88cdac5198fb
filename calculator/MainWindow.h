// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculator/core/Calculations.h"
#include "calculator/core/CalculatorGrid.h"
#include "calculator/core/SavedGrid.h"
#include "calculator/core/StakeLimits.h"

#include <QRect>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QTimer;

namespace quorvane {

class GridCell;
class PasteHistory;
class HeldOuterSize;
class OnTop;
class HelpWindow;
class AboutWindow;
class AnalysisWindow;
class ExchangeWindow;
class LedgerWindow;
class BackdropPanel;
class ScheduledWrites;
class WhenPlaced;

// The main window: the grid of cells, the calculation buttons, the selection
// arrows, Clear, and the saved grid restored at start and written at close.
// It computes nothing itself: a press copies the cells into a CalculatorGrid,
// runs the calculation on it and shows the result.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    // `programFolder` is the folder taken for the program's own when the
    // saved grid's place is chosen (see stateLocation()); empty means the
    // folder of the running executable.
    explicit MainWindow(const QString &programFolder = QString(), QWidget *parent = nullptr);
    ~MainWindow() override;

    // The cells' texts, ticks and profit colours, kept current after every
    // edit, tick and calculation, so the grid can be saved without reading
    // a widget; and the other way round.
    const CalculatorGrid &grid() const { return m_grid; }
    void showGrid(const CalculatorGrid &grid);

    // Saves the grid as closing does, for an end of the process where no
    // window can be shown (the display is gone): a failure is reported on
    // standard error. Does nothing once the grid has been saved at close.
    void saveWithoutWindow();

    // Brings the window the user works in (this one, or the box or window
    // shown in its stead) to the front, raised and active, as a click on its
    // taskbar entry does: a second start on the same grid asks for it.
    void comeForward();

    // What ends the program after the grid is saved at close; by default the
    // application's event loop is left, which takes every window with it.
    void setProgramEnd(std::function<void()> programEnd);

    // Showing the window again after a hide (About, Help) puts it back where
    // it was, rather than where the window manager places a new window.
    void setVisible(bool visible) override;

    // The controls; those of the grid in arrays by row.
    std::array<QPushButton *, RowCount> leftArrows{};     // left arrow: the selection label's entry before
    std::array<GridCell *, RowCount> labelCells{};        // selection label, "0-0" at a first start
    std::array<QPushButton *, RowCount> rightArrows{};    // right arrow: the selection label's entry after
    std::array<GridCell *, RowCount> oddsCells{};         // odds
    std::array<GridCell *, RowCount> wantedReturnCells{}; // wanted return
    std::array<QCheckBox *, RowCount> fixedReturnBoxes{}; // fixed value: "Tolvan" keeps the row's return
    std::array<GridCell *, RowCount> commissionCells{};   // commission in percent
    std::array<GridCell *, RowCount> stakeCells{};        // stake, read-only
    std::array<GridCell *, RowCount> profitCells{};       // profit or loss in percent, read-only, coloured
    GridCell *capitalCell = nullptr;                      // capital that "Dutch" and "Tolvan" share out
    GridCell *requiredCapitalCell = nullptr;              // required capital, the sum of the stakes, read-only
    QPushButton *alternativeButton = nullptr;             // "Alternative"
    QPushButton *clearButton = nullptr;                   // "Clear"
    QPushButton *aboutButton = nullptr;                   // "About"
    QPushButton *helpButton = nullptr;                    // "Help"
    QPushButton *dutchButton = nullptr;                   // "Dutch"
    QPushButton *fixedReturnsButton = nullptr;            // "Tolvan"
    QLabel *labelHeading = nullptr;                       // heading over labelCells: "Σημείο"
    QLabel *oddsHeading = nullptr;                        // heading over oddsCells: "Απόδοση"
    QLabel *profitHeading = nullptr;                      // heading over profitCells: "Κερδος Ζημια (%)"
    QLabel *stakeHeading = nullptr;           // heading over stakeCells: "Ποσον Στοιχηματος"
    QLabel *requiredCapitalHeading = nullptr; // beside requiredCapitalCell: "Απαιτούμενο Κεφάλαιο"
    QLabel *commissionHeading = nullptr;      // heading over commissionCells: "Προμήθεια"
    QLabel *wantedReturnHeading = nullptr;    // heading over wantedReturnCells: "Ζητούμενη Επιστροφή"
    QLabel *bottomStrip = nullptr;            // the pink strip along the bottom
    QLabel *versionStrip = nullptr;           // the version and the maker's address on the strip
    std::array<BackdropPanel *, 1> backdropPanels{}; // the blue panel behind Tolvan, Alternative, Dutch, capitalCell
    OnTop *pin = nullptr;                            // the pin: keeps the window on top

    // What the buttons and the window's keys do (the table of buttons in
    // MainWindow.cpp names them).
    void clickAlternative();  // "Alternative": stakes for the wanted returns
    void clickDutch();        // "Dutch": the capital shared out over the rows
    void clickFixedReturns(); // "Tolvan": the ticked rows keep their returns, the rest as Dutch
    void clickClear();        // "Clear": empties the grid after asking
    void openAbout();
    void openHelp();
    void clickPin();
    void copyTable();
    void clickLeftArrowOfFocusedRow();
    void clickRightArrowOfFocusedRow();
    void toggleAnalysis();
    void toggleExchange();
    void recordInLedger(); // the calculation shown, as a bet placed (MainWindowLedger.cpp)
    void toggleLedger();
    void recordExchangeInLedger();

signals:
    // The grid changed: a cell's text, a tick or a profit's colour, by the
    // user or by a calculation. Every change is on disk within a second.
    void gridChanged();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void changeEvent(QEvent *event) override;
    // A dead key waiting gives way to a shortcut (DeadKeyShortcuts.h).
    bool nativeEvent(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    void buildLabels();
    void buildGrid();
    void buildButtons();
    void buildPin();
    void setTabOrderFromLayout();
    void bindCellsToGrid();

    // Start: the saved grid read from its place beside the program or in the
    // user's data folder.
    void restoreGrid();
    // End: the grid saved (a failure shown), then the program ended, once.
    void saveAndQuit();
    std::optional<QString> saveGrid();
    // Every change of the grid is on disk within a second (ScheduledWrites);
    // a failure there is said once on standard error and the close reports
    // it as ever.
    void keepGrid();
    ScheduledWrites *m_keptChanges = nullptr;
    QByteArray m_keptFile;
    bool m_keepFailed = false;

    void buildClipboardAndShortcuts();
    // Every key of the main window's buttons and shortcuts in another window
    // of the program too.
    void addMainShortcutsTo(QWidget *window);
    void clickArrowOfFocusedRow(const std::array<QPushButton *, RowCount> &arrows);
    void pasteBlock(InputCell target, const QString &text);
    GridCell *inputCell(InputCell cell) const;
    // A cell's context menu (copy the table, the analysis, exchange and
    // ledger windows) acts on this window, in whichever window the cell is.
    void connectCellMenu(GridCell *cell);

    void press(PressResult (*calculation)(CalculatorGrid &, const StakeStep &));
    // With `otherDecimalMark`, the prompt names the user's decimal mark.
    void showOutcomeMessage(PressOutcome outcome, bool otherDecimalMark = false);
    void setProfitColour(int row, ProfitColour colour);
    void rememberNormalPlace();

    PasteHistory *m_pasteHistory = nullptr;

    CalculatorGrid m_grid;
    QString m_programFolderChoice;
    SavedGrid m_savedGrid;
    std::function<void()> m_programEnd;
    bool m_ended = false;
    HeldOuterSize *m_outerSize = nullptr;
    // The client area's place and size when the window last stood on the
    // screen in its normal state at its held size; empty before that.
    std::optional<QRect> m_normalPlace;
    // The windows opened again at the start open beside this one once it
    // stands at its place.
    std::unique_ptr<WhenPlaced> m_whenPlaced;
    // Created at their first opening, then only hidden and shown.
    std::unique_ptr<AboutWindow> m_about;
    std::unique_ptr<HelpWindow> m_help;

    // The stake step of the presses, chosen in the analysis window and
    // named in the bottom strip when it is not as typed.
    void buildAnalysis();
    void createAnalysis();
    void chooseStep(const StakeStep &step);
    StakeStep m_step;
    // The last of "Alternative", "Dutch" and "Tolvan" pressed, run again
    // after a change of step while its stakes are shown.
    PressResult (*m_lastPress)(CalculatorGrid &, const StakeStep &) = nullptr;
    QLabel *m_stepStrip = nullptr;
    std::unique_ptr<AnalysisWindow> m_analysis;
    // Names the step and whether stake limits act on the bottom strip.
    void showStepStrip();

    // The stake limits of "Dutch" and "Tolvan", typed in the analysis
    // window and kept beside the saved grid (MainWindowLimits.cpp).
    void buildLimits();
    void setLimits(const StakeLimits &limits);
    void showLimitProblem(const LimitedPressResult &result);
    std::optional<QString> saveLimits();
    StakeLimits m_limits;
    QString m_limitsPath;
    QTimer *m_limitsSaveSoon = nullptr;
    bool m_limitsUnsaved = false;
    bool m_limitsRefusedInPlace = false;
    bool m_limitsKeepFailed = false;

    // The exchange window, opened again at the start when it was open at
    // the last close; its rows are saved beside the grid.
    void buildExchange();
    void createExchange();
    std::optional<QString> saveExchange();
    std::unique_ptr<ExchangeWindow> m_exchange;
    std::unique_ptr<LedgerWindow> m_ledger; // made at its first use
};

} // namespace quorvane
