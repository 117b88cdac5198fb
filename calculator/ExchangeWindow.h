// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculator/core/Exchange.h"

#include <QString>
#include <QTimer>
#include <QWidget>

#include <array>
#include <optional>

class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QScrollArea;

namespace quorvane {

class GridCell;
class PasteHistory;
class StakeStepChooser;

// The exchange window "Υπολογισμός ανταλλακτηρίου": a calculator of its own
// for laying and backing at an exchange, whose commission is charged once
// on the market's net winnings. Up to eight rows; the mode, the amount, the
// market's commission and the stake step above them; each row's stake,
// liability and results beside it; the totals below. Its rows and choices
// are kept in a file beside the saved grid, saved within a second of a
// change and when the window or the program closes.
class ExchangeWindow : public QWidget {
    Q_OBJECT
public:
    // The columns of a row, in their order on the screen.
    enum Column {
        LabelColumn,
        BackOddsColumn, // BackAndLay: the bookmaker's bet
        BackStakeColumn,
        BackKindColumn,
        OddsColumn, // the exchange's odds
        StakeColumn,
        LiabilityColumn,
        FirstBeforeColumn, // the row wins (the back bet wins in BackAndLay)
        FirstAfterColumn,
        SecondBeforeColumn, // BackAndLay: the lay wins
        SecondAfterColumn,
        ColumnCount
    };

    // `filePath` is where the rows are kept (empty: nowhere); its folder is
    // made at the first save when `makeFolder`.
    explicit ExchangeWindow(const QString &filePath, bool makeFolder = false, QWidget *parent = nullptr);
    ~ExchangeWindow() override;

    // Shows the window beside `mainWindow` within the screen.
    void openBeside(QWidget *mainWindow);

    // What the window shows as the calculation's input, and the other way round.
    ExchangeInput input() const;
    void showInput(const ExchangeInput &input);

    // Calculates what the window shows and shows the result, or the note of
    // the problem with the focus on the field to mend.
    void calculate();
    void copyTable();

    // Saves at once if anything changed since the last save; the message
    // for the user on failure.
    std::optional<QString> saveNow();

    // The note under the rows: a problem to mend, a file not read or not saved.
    QString note() const;

    // The calculation shown, for the ledger: its input and its result (no
    // rows while none is shown).
    const ExchangeInput &calculatedInput() const { return m_calculated; }
    const ExchangeResult &result() const { return m_result; }

signals:
    // Alt+X inside this window: the main window opens and closes it.
    void toggleRequested();
    void analysisRequested();
    void closedByUser();
    // Ctrl+B: the calculation shown goes into the ledger.
    void recordRequested();

protected:
    void closeEvent(QCloseEvent *event) override;
    // A dead key waiting gives way to a shortcut (DeadKeyShortcuts.h).
    bool nativeEvent(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    struct RowControls {
        std::array<QWidget *, ColumnCount> controls{};
        GridCell *cell(Column column) const;
        QComboBox *backKind() const;
    };

    void buildChoices(QGridLayout *layout);
    void buildRows(QGridLayout *layout);
    void buildTotals(QGridLayout *layout);
    void buildKeys();
    void showMode();
    void showResult(const ExchangeResult &result);
    void clearResult();
    void showProblem(const ExchangeResult &result);
    void setNote(const QString &text);
    void pasteBlock(Column column, int row, const QString &text);
    void changed();
    void readFile();
    void fitToScreen(const QRect &available, QMargins frame);
    ExchangeMode mode() const;

    QString m_filePath;
    bool m_makeFolder = false;
    bool m_refusedInPlace = false;
    bool m_unsaved = false;
    bool m_showing = false; // showInput is filling the controls
    QTimer m_saveSoon;
    PasteHistory *m_pasteHistory = nullptr;
    ExchangeInput m_calculated;
    ExchangeResult m_result;
    StakeStep m_step;

    QScrollArea *m_scroll = nullptr;
    QWidget *m_contents = nullptr;
    QComboBox *m_mode = nullptr;
    QLabel *m_amountCaption = nullptr;
    GridCell *m_amount = nullptr;
    GridCell *m_commission = nullptr;
    StakeStepChooser *m_stepChooser = nullptr;
    QPushButton *m_calculate = nullptr;
    std::array<QLabel *, ColumnCount> m_headings{};
    std::array<RowControls, ExchangeRowCount> m_rows{};
    QLabel *m_noneWinsCaption = nullptr;
    std::array<GridCell *, 2> m_noneWins{};
    std::array<GridCell *, 3> m_totals{};
    QLabel *m_note = nullptr;
};

} // namespace quorvane
