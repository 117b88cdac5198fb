// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The ledger window's table: one row per bet shown, its texts made only when
// the view asks for them (the user's decimal mark, the words of the
// settlement and the calculation), sorted by keeping an order of the bets
// rather than moving them. The bets themselves stay with the window.

#include "calculator/ledger/LedgerBet.h"

#include <QAbstractTableModel>

#include <vector>

namespace quorvane {

class LedgerTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // The bet's id, and its settlement as the book writes it ("won:2").
    static constexpr int IdRole = Qt::UserRole + 1;
    static constexpr int SettlementRole = Qt::UserRole + 2;

    explicit LedgerTableModel(QObject *parent = nullptr);

    // Shows `bets` (oldest first) with each one's running balance, in the
    // order last chosen (newest first at the start).
    void showBets(std::vector<const LedgerBet *> bets, std::vector<qint64> balances);
    // The bet on a row of the table, and the row of a bet (-1: not shown).
    const LedgerBet *betAt(int row) const;
    int rowOf(qint64 id) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // The event's name (edit role) or the settlement (SettlementRole) as the
    // user chose it; the book is written by whoever listens.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

signals:
    void eventRenamed(qint64 id, const QString &event);
    void settlementChosen(qint64 id, const Settlement &settlement);

private:
    void order();

    std::vector<const LedgerBet *> m_bets; // oldest first
    std::vector<qint64> m_balances;
    std::vector<int> m_rows; // each row's place in m_bets
    int m_sortColumn = 0;
    Qt::SortOrder m_sortOrder = Qt::DescendingOrder;
};

// The settlement as the table shows it: open, void, none of them, or the
// winning selection's label.
QString settlementShown(const LedgerBet &bet);

} // namespace quorvane
