// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The ledger's window, "Βιβλίο στοιχημάτων": the bets of a range of dates,
// newest first, with their running balance, the totals of what is shown, the
// cumulative profit as a line over time and the profit by month as bars;
// the event name and the settlement are edited in the table, the range goes
// out to CSV and such a file comes in.

#include "calculator/ledger/LedgerStore.h"
#include "calculator/ledger/LedgerSums.h"

#include <QWidget>

#include <memory>

class QBarCategoryAxis;
class QBarSet;
class QChartView;
class QDateEdit;
class QDateTimeAxis;
class QLabel;
class QLineEdit;
class QLineSeries;
class QPushButton;
class QTableView;
class QValueAxis;

namespace quorvane {

class LedgerTableModel;

class LedgerWindow : public QWidget {
    Q_OBJECT

public:
    explicit LedgerWindow(std::unique_ptr<LedgerStore> store, QWidget *parent = nullptr);
    ~LedgerWindow() override;

    // Keeps a bet and shows it; false when it could not be written.
    bool record(const LedgerBet &bet);
    // Reads the book again and shows the range and text chosen; the range
    // widens to take in every bet when `wholeBook`.
    void reload(bool wholeBook = false);
    // Writes the range shown as CSV to `path`, or reads such a file into the
    // book (nothing when a line cannot be read); what happened is said in the
    // window's bottom line. The buttons ask for the file first.
    bool exportTo(const QString &path);
    bool importFrom(const QString &path);

    LedgerStore *store() const { return m_store.get(); }
    QTableView *table() const { return m_table; }
    LedgerTableModel *model() const { return m_model; }
    QLabel *totals() const { return m_totals; }
    QLabel *status() const { return m_status; }
    QChartView *cumulativeChart() const { return m_cumulative; }
    QChartView *monthlyChart() const { return m_monthly; }
    QDateEdit *fromDate() const { return m_from; }
    QDateEdit *toDate() const { return m_to; }
    QLineEdit *textFilter() const { return m_text; }
    // The bets shown, oldest first.
    const std::vector<const LedgerBet *> &shown() const { return m_shown; }

private:
    void build();
    // Shows the bets of the book in the range and text chosen, the bet
    // `current` (an id) the current row where it is still shown.
    void narrow(qint64 current);
    qint64 currentId() const;
    void drawCharts(const std::vector<qint64> &balances, const LedgerSums &sums);
    void widenRange();
    // Takes the bet as the book now holds it (after a write).
    void readAgain(qint64 id);
    void rename(qint64 id, const QString &event);
    void settle(qint64 id, const Settlement &settlement);

    std::unique_ptr<LedgerStore> m_store;
    std::vector<LedgerBet> m_book; // oldest first, as the store orders them
    std::vector<const LedgerBet *> m_shown;
    QDateEdit *m_from = nullptr;
    QDateEdit *m_to = nullptr;
    QLineEdit *m_text = nullptr;
    QPushButton *m_export = nullptr;
    QPushButton *m_import = nullptr;
    QTableView *m_table = nullptr;
    LedgerTableModel *m_model = nullptr;
    QLabel *m_totals = nullptr;
    QLabel *m_status = nullptr;
    QChartView *m_cumulative = nullptr;
    QChartView *m_monthly = nullptr;
    QLineSeries *m_line = nullptr;
    QDateTimeAxis *m_timeAxis = nullptr;
    QValueAxis *m_amountAxis = nullptr;
    QBarSet *m_bars = nullptr;
    QBarCategoryAxis *m_monthAxis = nullptr;
    QValueAxis *m_monthAmountAxis = nullptr;
    bool m_filling = false;
    bool m_placedMeasured = false;
};

} // namespace quorvane
