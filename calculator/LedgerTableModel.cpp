// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/LedgerTableModel.h"

#include "ui/UiTexts.h"

#include <QDateTime>
#include <QLocale>

#include <algorithm>
#include <numeric>

namespace quorvane {

namespace {

// Presents ledger bets as a Qt table model with one column per LedgerColumn, up to Balance.
// showBets takes the bets and a parallel vector of running balances, and order() builds m_rows, a
// permutation of indexes into both; every view row goes through m_rows, so a bet and its balance
// stay paired however the rows are sorted. Edits never change a bet here: setData only emits
// eventRenamed or settlementChosen with the bet's id. Sorting reruns order() and moves persistent
// indexes to the same bet's new row, found by id.
constexpr int ColumnCount = int(LedgerColumn::Balance) + 1;

// Uses only the first character of the current locale's decimal point as the separator.
QString money(qint64 cents)
{
    return centsText(cents, QLocale().decimalPoint().at(0));
}

// Amount columns are right-aligned in data().
bool isAmount(LedgerColumn column)
{
    return column == LedgerColumn::Staked || column == LedgerColumn::Profit || column == LedgerColumn::Commission
        || column == LedgerColumn::Balance;
}

// What a column of amounts sorts by: open and void bets count as nothing won.
qint64 amountKey(LedgerColumn column, const LedgerBet &bet, qint64 balance)
{
    switch (column) {
    case LedgerColumn::Staked:
        return stakedCents(bet);
    case LedgerColumn::Profit:
        return countsInSums(bet) ? bet.profitCents : 0;
    case LedgerColumn::Commission:
        return countsInSums(bet) ? bet.commissionCents : 0;
    // Balance is the only column that reaches here, because order() sorts the other columns by
    // their own keys.
    default:
        return balance;
    }
}

} // namespace

// A row win shows the label of the row whose selection matches the settled row. With no such row
// it falls back to the 1-based number: settled row 2 shows as LedgerWins("3").
QString settlementShown(const LedgerBet &bet)
{
    switch (bet.settlement.kind) {
    case SettlementKind::Open:
        return LedgerOpen();
    case SettlementKind::Void:
        return LedgerVoid();
    case SettlementKind::NoneWins:
        return LedgerNoneWins();
    case SettlementKind::RowWins:
        break;
    }
    for (const LedgerRow &row : bet.rows)
        if (row.selection == bet.settlement.row)
            return LedgerWins(row.label);
    return LedgerWins(QString::number(bet.settlement.row + 1));
}

LedgerTableModel::LedgerTableModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

// balances[i] belongs to bets[i]; order() and data() index both vectors with the same number. A
// full reset, so views drop their current indexes.
void LedgerTableModel::showBets(std::vector<const LedgerBet *> bets, std::vector<qint64> balances)
{
    beginResetModel();
    m_bets = std::move(bets);
    m_balances = std::move(balances);
    order();
    endResetModel();
}

// Maps a view row through m_rows to the bet's index; any row out of range gives nullptr, which
// data() and setData() treat as no bet.
const LedgerBet *LedgerTableModel::betAt(int row) const
{
    return row >= 0 && row < int(m_rows.size()) ? m_bets[size_t(m_rows[size_t(row)])] : nullptr;
}

// Linear search over the view order; -1 when no shown bet has this id.
int LedgerTableModel::rowOf(qint64 id) const
{
    for (size_t row = 0; row < m_rows.size(); ++row)
        if (m_bets[size_t(m_rows[row])]->id == id)
            return int(row);
    return -1;
}

int LedgerTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int LedgerTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant LedgerTableModel::data(const QModelIndex &index, int role) const
{
    const LedgerBet *bet = betAt(index.row());
    if (!bet || index.column() < 0 || index.column() >= ColumnCount)
        return QVariant();
    const auto column = LedgerColumn(index.column());
    // The event's edit text is the raw event. Other columns fall through to the display text,
    // while the settlement is edited through SettlementRole.
    switch (role) {
    case IdRole:
        return bet->id;
    case SettlementRole:
        return settlementText(bet->settlement);
    case Qt::TextAlignmentRole:
        return isAmount(column) ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    case Qt::EditRole:
        if (column == LedgerColumn::Event)
            return bet->event;
        [[fallthrough]];
    case Qt::DisplayRole:
        break;
    default:
        return QVariant();
    }
    // Profit and commission stay blank for bets that countsInSums rejects.
    const bool settled = countsInSums(*bet);
    switch (column) {
    case LedgerColumn::Placed:
        // Placed is stored as ISO 8601 text and shown in the locale's short format.
        return QLocale().toString(QDateTime::fromString(bet->placed, Qt::ISODate), QLocale::ShortFormat);
    case LedgerColumn::Event:
        return bet->event;
    case LedgerColumn::Mode:
        return LedgerModeName(bet->mode);
    case LedgerColumn::Staked:
        return money(stakedCents(*bet));
    case LedgerColumn::Settlement:
        return settlementShown(*bet);
    case LedgerColumn::Profit:
        return settled ? money(bet->profitCents) : QString();
    case LedgerColumn::Commission:
        return settled ? money(bet->commissionCents) : QString();
    case LedgerColumn::Balance:
        // The balance is looked up by the bet's own index, not by the view row.
        return money(m_balances[size_t(m_rows[size_t(index.row())])]);
    }
    return QVariant();
}

QVariant LedgerTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    return LedgerColumnHeading(LedgerColumn(section));
}

Qt::ItemFlags LedgerTableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    const auto column = LedgerColumn(index.column());
    if (column == LedgerColumn::Event || column == LedgerColumn::Settlement)
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool LedgerTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    const LedgerBet *bet = betAt(index.row());
    if (!bet)
        return false;
    const auto column = LedgerColumn(index.column());
    // Unchanged text still returns true, so the editor closes without an error, but nothing is
    // emitted.
    if (column == LedgerColumn::Event && role == Qt::EditRole) {
        if (value.toString() != bet->event)
            emit eventRenamed(bet->id, value.toString());
        return true;
    }
    if (column == LedgerColumn::Settlement && role == SettlementRole) {
        // Text that settlementFromText cannot read is refused with false.
        const std::optional<Settlement> settlement = settlementFromText(value.toString());
        if (!settlement)
            return false;
        if (*settlement != bet->settlement)
            emit settlementChosen(bet->id, *settlement);
        return true;
    }
    return false;
}

void LedgerTableModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= ColumnCount)
        return;
    // Records the bet behind each persistent index before reordering, then points each index at
    // that bet's new row, keeping its column. An index whose bet is not found becomes invalid.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    std::vector<const LedgerBet *> betsBefore;
    for (const QModelIndex &index : before)
        betsBefore.push_back(betAt(index.row()));
    m_sortColumn = column;
    m_sortOrder = order;
    this->order();
    QModelIndexList after;
    for (size_t i = 0; i < size_t(before.size()); ++i) {
        const int row = betsBefore[i] ? rowOf(betsBefore[i]->id) : -1;
        after << (row < 0 ? QModelIndex() : this->index(row, before[qsizetype(i)].column()));
    }
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void LedgerTableModel::order()
{
    // Oldest first is the order of the bets themselves; ties keep it.
    m_rows.resize(m_bets.size());
    std::iota(m_rows.begin(), m_rows.end(), 0);
    const auto column = LedgerColumn(m_sortColumn);
    // key maps a bet's index to a value compared with <.
    const auto by = [&](auto key) {
        std::stable_sort(m_rows.begin(), m_rows.end(), [&](int a, int b) { return key(a) < key(b); });
    };
    switch (column) {
    case LedgerColumn::Placed:
        break;
    case LedgerColumn::Event:
        by([&](int i) -> const QString & { return m_bets[size_t(i)]->event; });
        break;
    case LedgerColumn::Mode: {
        // The key returns a reference, so the shown names are built once into a vector that
        // outlives the sort.
        std::vector<QString> shown(m_bets.size());
        for (size_t i = 0; i < m_bets.size(); ++i)
            shown[i] = LedgerModeName(m_bets[i]->mode);
        by([&](int i) -> const QString & { return shown[size_t(i)]; });
        break;
    }
    case LedgerColumn::Settlement: {
        std::vector<QString> kept(m_bets.size());
        for (size_t i = 0; i < m_bets.size(); ++i)
            kept[i] = settlementText(m_bets[i]->settlement);
        by([&](int i) -> const QString & { return kept[size_t(i)]; });
        break;
    }
    default:
        by([&](int i) { return amountKey(column, *m_bets[size_t(i)], m_balances[size_t(i)]); });
        break;
    }
    if (m_sortOrder == Qt::DescendingOrder)
        std::reverse(m_rows.begin(), m_rows.end());
}

} // namespace quorvane
