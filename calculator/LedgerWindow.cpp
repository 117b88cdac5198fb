// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/LedgerWindow.h"

#include "calculator/ledger/LedgerCsv.h"
#include "calculator/ledger/LedgerSums.h"
#include "ui/UiTexts.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeAxis>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QSaveFile>
#include <QShortcut>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>

namespace quorvane {

namespace {

constexpr int ColumnCount = 8;
constexpr int SortRole = Qt::UserRole;
constexpr int IdRole = Qt::UserRole + 1;
constexpr int SettlementRole = Qt::UserRole + 2;

int column(LedgerColumn c)
{
    return int(c);
}

QString money(qint64 cents)
{
    return centsText(cents, QLocale().decimalPoint().at(0));
}

// Sorts by the value kept for it (the time and order of recording, whole
// cents), not by the text shown.
class SortedItem : public QTableWidgetItem {
public:
    using QTableWidgetItem::QTableWidgetItem;
    bool operator<(const QTableWidgetItem &other) const override
    {
        const QVariant mine = data(SortRole);
        const QVariant theirs = other.data(SortRole);
        if (mine.typeId() == QMetaType::LongLong && theirs.typeId() == QMetaType::LongLong)
            return mine.toLongLong() < theirs.toLongLong();
        return mine.toString() < theirs.toString();
    }
};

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

// The settlement is chosen from a list: open, void, none of them, or one of
// the bet's selections.
class SettlementDelegate : public QStyledItemDelegate {
public:
    SettlementDelegate(const LedgerWindow *window, QObject *parent)
        : QStyledItemDelegate(parent)
        , m_window(window)
    {
    }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        auto *box = new QComboBox(parent);
        box->setAccessibleName(LedgerColumnHeading(LedgerColumn::Settlement));
        const qint64 id = index.data(IdRole).toLongLong();
        box->addItem(LedgerOpen(), settlementText({SettlementKind::Open, -1}));
        box->addItem(LedgerVoid(), settlementText({SettlementKind::Void, -1}));
        box->addItem(LedgerNoneWins(), settlementText({SettlementKind::NoneWins, -1}));
        for (const LedgerBet &bet : m_window->shown()) {
            if (bet.id != id)
                continue;
            QList<int> seen;
            for (const LedgerRow &row : bet.rows) {
                if (seen.contains(row.selection))
                    continue;
                seen << row.selection;
                box->addItem(LedgerWins(row.label), settlementText({SettlementKind::RowWins, row.selection}));
            }
        }
        return box;
    }

    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        auto *box = static_cast<QComboBox *>(editor);
        box->setCurrentIndex(std::max(0, box->findData(index.data(SettlementRole))));
    }

    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        auto *box = static_cast<QComboBox *>(editor);
        model->setData(index, box->currentData(), SettlementRole);
    }

private:
    const LedgerWindow *m_window;
};

QDate dateOf(const QString &placed)
{
    return QDate::fromString(placed.left(10), Qt::ISODate);
}

} // namespace

LedgerWindow::LedgerWindow(std::unique_ptr<LedgerStore> store, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_store(std::move(store))
{
    build();
    reload(true);
}

LedgerWindow::~LedgerWindow() = default;

void LedgerWindow::build()
{
    setWindowTitle(LedgerTitle());
    setAccessibleName(LedgerTitle());
    resize(960, 640);

    auto *filters = new QHBoxLayout;
    const auto labelled = [&](const QString &text, QWidget *field) {
        auto *label = new QLabel(text, this);
        label->setBuddy(field);
        field->setAccessibleName(text);
        filters->addWidget(label);
        filters->addWidget(field);
    };
    m_from = new QDateEdit(this);
    m_to = new QDateEdit(this);
    for (QDateEdit *edit : {m_from, m_to}) {
        edit->setCalendarPopup(true);
        edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        connect(edit, &QDateEdit::dateChanged, this, [this] { reload(); });
    }
    labelled(LedgerFromLabel(), m_from);
    labelled(LedgerToLabel(), m_to);
    m_text = new QLineEdit(this);
    m_text->setClearButtonEnabled(true);
    connect(m_text, &QLineEdit::textChanged, this, [this] { reload(); });
    labelled(LedgerSearchLabel(), m_text);
    m_export = new QPushButton(LedgerExportButton(), this);
    m_import = new QPushButton(LedgerImportButton(), this);
    filters->addWidget(m_export);
    filters->addWidget(m_import);
    connect(m_export, &QPushButton::clicked, this, [this] {
        const QString path
            = QFileDialog::getSaveFileName(this, LedgerExportButton(), QDir::homePath(), LedgerCsvFilter());
        if (!path.isEmpty())
            exportTo(path);
    });
    connect(m_import, &QPushButton::clicked, this, [this] {
        const QString path
            = QFileDialog::getOpenFileName(this, LedgerImportButton(), QDir::homePath(), LedgerCsvFilter());
        if (!path.isEmpty())
            importFrom(path);
    });

    m_table = new QTableWidget(0, ColumnCount, this);
    m_table->setAccessibleName(LedgerTableName());
    QStringList headings;
    for (int c = 0; c < ColumnCount; ++c)
        headings << LedgerColumnHeading(LedgerColumn(c));
    m_table->setHorizontalHeaderLabels(headings);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(column(LedgerColumn::Event), QHeaderView::Stretch);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                             | QAbstractItemView::AnyKeyPressed);
    m_table->setItemDelegateForColumn(column(LedgerColumn::Settlement), new SettlementDelegate(this, m_table));
    connect(m_table, &QTableWidget::itemChanged, this, &LedgerWindow::itemEdited);

    m_totals = new QLabel(this);
    m_totals->setAccessibleName(LedgerTitle());
    m_totals->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_status = new QLabel(this);
    m_status->setWordWrap(true);

    m_cumulative = new QChartView(this);
    m_cumulative->setAccessibleName(LedgerCumulativeTitle());
    m_cumulative->setRenderHint(QPainter::Antialiasing);
    m_monthly = new QChartView(this);
    m_monthly->setAccessibleName(LedgerMonthlyTitle());
    // Room enough for the axes' labels.
    m_cumulative->setMinimumHeight(260);
    m_monthly->setMinimumHeight(260);
    auto *charts = new QHBoxLayout;
    charts->addWidget(m_cumulative, 3);
    charts->addWidget(m_monthly, 2);
    auto *chartBox = new QWidget(this);
    chartBox->setLayout(charts);
    charts->setContentsMargins(0, 0, 0, 0);

    auto *split = new QSplitter(Qt::Vertical, this);
    split->addWidget(m_table);
    split->addWidget(chartBox);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(split, 1);
    layout->addWidget(m_totals);
    layout->addWidget(m_status);

    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

bool LedgerWindow::record(const LedgerBet &bet)
{
    if (!m_store)
        return false;
    const std::optional<qint64> id = m_store->record(bet);
    if (!id) {
        m_status->setText(LedgerNotWritten(m_store->lastError()));
        return false;
    }
    reload(true);
    // The new bet is the current row, at its settlement, for the keyboard.
    for (int r = 0; r < m_table->rowCount(); ++r)
        if (m_table->item(r, column(LedgerColumn::Settlement))->data(IdRole).toLongLong() == *id)
            m_table->setCurrentCell(r, column(LedgerColumn::Settlement));
    m_table->setFocus();
    m_status->setText(LedgerRecorded(bet.event));
    return true;
}

void LedgerWindow::reload(bool wholeBook)
{
    if (!m_store || m_filling)
        return;
    if (wholeBook) {
        const std::vector<LedgerBet> all = m_store->bets();
        const QDate first = all.empty() ? QDate::currentDate() : dateOf(all.front().placed);
        const QDate last
            = all.empty() ? QDate::currentDate() : std::max(dateOf(all.back().placed), QDate::currentDate());
        m_filling = true;
        m_from->setDate(std::min(first, QDate::currentDate()));
        m_to->setDate(last);
        m_filling = false;
    }
    const QString from = m_from->date().toString(Qt::ISODate);
    const QString to = m_to->date().addDays(1).toString(Qt::ISODate);
    std::vector<LedgerBet> bets = m_store->bets(from, to);
    const QString text = m_text->text().trimmed();
    if (!text.isEmpty())
        std::erase_if(bets, [&](const LedgerBet &bet) { return !matchesText(bet, text); });
    m_shown = std::move(bets);
    fill();
}

void LedgerWindow::fill()
{
    m_filling = true;
    m_table->setSortingEnabled(false);
    m_table->clearContents();
    m_table->setRowCount(int(m_shown.size()));
    const std::vector<qint64> balances = runningBalance(m_shown);
    const QLocale locale;
    for (int i = 0; i < int(m_shown.size()); ++i) {
        const LedgerBet &bet = m_shown[size_t(i)];
        const bool settled = countsInSums(bet);
        const auto put = [&](LedgerColumn c, const QString &text, const QVariant &sortKey, bool editable = false) {
            auto *item = new SortedItem(text);
            item->setData(SortRole, sortKey);
            item->setData(IdRole, bet.id);
            Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
            if (editable)
                flags |= Qt::ItemIsEditable;
            item->setFlags(flags);
            if (c != LedgerColumn::Placed && c != LedgerColumn::Event && c != LedgerColumn::Mode
                && c != LedgerColumn::Settlement)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_table->setItem(i, column(c), item);
            return item;
        };
        const QDateTime placed = QDateTime::fromString(bet.placed, Qt::ISODate);
        put(LedgerColumn::Placed, locale.toString(placed, QLocale::ShortFormat), QVariant::fromValue(qint64(i)));
        put(LedgerColumn::Event, bet.event, bet.event, true);
        put(LedgerColumn::Mode, bet.mode, bet.mode);
        put(LedgerColumn::Staked, money(stakedCents(bet)), QVariant::fromValue(stakedCents(bet)));
        put(LedgerColumn::Settlement, settlementShown(bet), settlementText(bet.settlement), true)
            ->setData(SettlementRole, settlementText(bet.settlement));
        put(LedgerColumn::Profit, settled ? money(bet.profitCents) : QString(),
            QVariant::fromValue(settled ? bet.profitCents : qint64(0)));
        put(LedgerColumn::Commission, settled ? money(bet.commissionCents) : QString(),
            QVariant::fromValue(settled ? bet.commissionCents : qint64(0)));
        put(LedgerColumn::Balance, money(balances[size_t(i)]), QVariant::fromValue(balances[size_t(i)]));
    }
    m_table->setSortingEnabled(true);
    m_table->sortItems(column(LedgerColumn::Placed), Qt::DescendingOrder);
    m_table->resizeColumnToContents(column(LedgerColumn::Placed));

    const LedgerSums sums = sumLedger(m_shown);
    m_totals->setText(LedgerTotals(money(sums.staked), money(sums.returned), money(sums.profit),
                                   sums.roi ? money(*sums.roi) : QString(), money(sums.commission),
                                   money(sums.drawdown)));
    drawCharts(balances);
    m_filling = false;
}

void LedgerWindow::drawCharts(const std::vector<qint64> &balances)
{
    // The charts place points on the screen: the cents become a coordinate
    // there and nowhere else.
    auto *line = new QLineSeries;
    line->setName(LedgerCumulativeTitle());
    QList<QPointF> points;
    points.reserve(qsizetype(m_shown.size()) + 1);
    qint64 first = 0;
    for (size_t i = 0; i < m_shown.size(); ++i) {
        const qint64 at = QDateTime::fromString(m_shown[i].placed, Qt::ISODate).toMSecsSinceEpoch();
        if (i == 0) {
            first = at;
            points.append(QPointF(double(at), 0));
        }
        points.append(QPointF(double(at), double(balances[i]) / 100));
    }
    line->replace(points);
    auto *chart = new QChart;
    chart->setLocalizeNumbers(true);
    chart->setTitle(LedgerCumulativeTitle());
    chart->legend()->hide();
    chart->addSeries(line);
    auto *time = new QDateTimeAxis;
    time->setFormat(QStringLiteral("yyyy-MM-dd"));
    time->setTickCount(4);
    if (!points.isEmpty()) {
        const qint64 last = qint64(points.back().x());
        time->setRange(QDateTime::fromMSecsSinceEpoch(first),
                       QDateTime::fromMSecsSinceEpoch(std::max(last, first + 1)));
    }
    chart->addAxis(time, Qt::AlignBottom);
    line->attachAxis(time);
    auto *amount = new QValueAxis;
    amount->setLabelFormat(QStringLiteral("%.2f"));
    chart->addAxis(amount, Qt::AlignLeft);
    line->attachAxis(amount);
    amount->applyNiceNumbers();
    QChart *old = m_cumulative->chart();
    m_cumulative->setChart(chart);
    delete old;

    const LedgerSums sums = sumLedger(m_shown);
    auto *set = new QBarSet(LedgerMonthlyTitle());
    QStringList months;
    for (const auto &[month, profit] : sums.byMonth) {
        months << month;
        *set << double(profit) / 100;
    }
    auto *bars = new QBarSeries;
    bars->append(set);
    auto *monthly = new QChart;
    monthly->setLocalizeNumbers(true);
    monthly->setTitle(LedgerMonthlyTitle());
    monthly->legend()->hide();
    monthly->addSeries(bars);
    auto *categories = new QBarCategoryAxis;
    categories->append(months);
    monthly->addAxis(categories, Qt::AlignBottom);
    bars->attachAxis(categories);
    auto *profitAxis = new QValueAxis;
    profitAxis->setLabelFormat(QStringLiteral("%.2f"));
    monthly->addAxis(profitAxis, Qt::AlignLeft);
    bars->attachAxis(profitAxis);
    old = m_monthly->chart();
    m_monthly->setChart(monthly);
    delete old;
}

void LedgerWindow::itemEdited(QTableWidgetItem *item)
{
    if (m_filling || !m_store)
        return;
    const qint64 id = item->data(IdRole).toLongLong();
    bool written = true;
    if (item->column() == column(LedgerColumn::Event)) {
        written = m_store->renameEvent(id, item->text());
    } else if (item->column() == column(LedgerColumn::Settlement)) {
        const std::optional<Settlement> settlement = settlementFromText(item->data(SettlementRole).toString());
        written = settlement && m_store->settle(id, *settlement);
    } else {
        return;
    }
    if (!written)
        m_status->setText(LedgerNotWritten(m_store->lastError()));
    // Fill again after the edit has ended, not inside the table's own signal.
    QMetaObject::invokeMethod(
        this, [this] { reload(); }, Qt::QueuedConnection);
}

bool LedgerWindow::exportTo(const QString &path)
{
    QSaveFile file(path);
    const QByteArray csv = ledgerCsv(m_shown);
    if (!file.open(QIODevice::WriteOnly) || file.write(csv) != csv.size() || !file.commit()) {
        m_status->setText(LedgerFileFailed(QDir::toNativeSeparators(path), file.errorString()));
        return false;
    }
    m_status->setText(LedgerExported(int(m_shown.size()), QDir::toNativeSeparators(path)));
    return true;
}

bool LedgerWindow::importFrom(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_status->setText(LedgerFileFailed(QDir::toNativeSeparators(path), file.errorString()));
        return false;
    }
    const CsvReading reading = readLedgerCsv(file.read(LedgerCsvByteLimit + 1));
    if (!reading.problems.empty()) {
        QStringList lines;
        for (const CsvProblem &problem : reading.problems)
            lines << QString::number(problem.line);
        if (lines.size() > 20)
            lines = lines.mid(0, 20) << QStringLiteral("…");
        m_status->setText(LedgerImportRefused(lines.join(QStringLiteral(", "))));
        return false;
    }
    if (!m_store || !m_store->importBets(reading.bets)) {
        m_status->setText(LedgerNotWritten(m_store ? m_store->lastError() : QString()));
        return false;
    }
    reload(true);
    m_status->setText(LedgerImported(int(reading.bets.size())));
    return true;
}

} // namespace quorvane
