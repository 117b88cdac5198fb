// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/LedgerWindow.h"

#include "calculator/LedgerTableModel.h"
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
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>
#include <QValueAxis>

namespace quorvane {

namespace {

// The table's column number for a LedgerColumn is its underlying value, so the enum's order is the
// model's order of columns.
int column(LedgerColumn c)
{
    return int(c);
}

// Formats cents with the first character of the current locale's decimal mark; the totals line
// shows every amount this way.
QString money(qint64 cents)
{
    return centsText(cents, QLocale().decimalPoint().at(0));
}

// The settlement is chosen from a list: open, void, none of them, or one of
// the bet's selections.
class SettlementDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Each item's data is the settlement written as settlementText. This is the same form that
    // SettlementRole gives, so setEditorData can find the current item by its data.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        auto *box = new QComboBox(parent);
        box->setAccessibleName(LedgerColumnHeading(LedgerColumn::Settlement));
        box->addItem(LedgerOpen(), settlementText({SettlementKind::Open, -1}));
        box->addItem(LedgerVoid(), settlementText({SettlementKind::Void, -1}));
        box->addItem(LedgerNoneWins(), settlementText({SettlementKind::NoneWins, -1}));
        const auto *model = qobject_cast<const LedgerTableModel *>(index.model());
        // When the model is not a LedgerTableModel or the row has no bet, only the three fixed
        // choices are offered.
        if (const LedgerBet *bet = model ? model->betAt(index.row()) : nullptr) {
            // Several rows may share one selection. Only the first row of each selection adds an
            // item, with that row's label, in the order of the rows.
            QList<int> seen;
            for (const LedgerRow &row : bet->rows) {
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
        // The editor is always the combo box that createEditor made for this column.
        auto *box = static_cast<QComboBox *>(editor);
        // findData gives -1 when no item holds the row's settlement text, and the max turns that
        // into item 0, "open".
        box->setCurrentIndex(std::max(0, box->findData(index.data(LedgerTableModel::SettlementRole))));
    }

    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        auto *box = static_cast<QComboBox *>(editor);
        // The model receives the chosen settlement as text; it is written to the store only
        // through whoever listens to the model's signal.
        model->setData(index, box->currentData(), LedgerTableModel::SettlementRole);
    }
};

// Takes the first ten characters as an ISO date. A shorter or differently formed text gives an
// invalid QDate.
QDate dateOf(const QString &placed)
{
    return QDate::fromString(placed.left(10), Qt::ISODate);
}

// The moments of the bets on the chart's time axis, in milliseconds since
// the epoch. The local time's offset is asked once a day, not once a bet:
// where no TZ is set, every question reads the system's zone again, and a
// book of many bets took a second.
class ChartTimes {
public:
    // Takes the fixed 19-character form apart by hand. Any other text goes to QDateTime's own ISO
    // parser instead.
    double at(const QString &placed)
    {
        // "yyyy-MM-ddTHH:mm:ss", as the book keeps it.
        const auto number = [&](int from, int length) {
            int value = 0;
            for (int i = from; i < from + length; ++i) {
                // A position past the end reads as a non-digit. Any non-digit makes the piece -1,
                // which leaves the QDate or QTime invalid.
                const char16_t digit = i < placed.size() ? placed[i].unicode() : u'x';
                if (digit < u'0' || digit > u'9')
                    return -1;
                value = value * 10 + (digit - u'0');
            }
            return value;
        };
        const QDate day(number(0, 4), number(5, 2), number(8, 2));
        const QTime time(number(11, 2), number(14, 2), number(17, 2));
        // The size check sends texts with fractions of a second or a zone suffix to the full
        // parser, which reads them.
        if (placed.size() != 19 || !day.isValid() || !time.isValid())
            return double(QDateTime::fromString(placed, Qt::ISODate).toMSecsSinceEpoch());
        // The offset is cached per day and taken at noon, so every bet of a day uses the offset
        // the zone has at that day's noon.
        if (day != m_day) {
            m_day = day;
            m_offset = qint64(QDateTime(day, QTime(12, 0)).offsetFromUtc()) * 1000;
        }
        constexpr qint64 EpochDay = 2440588; // the Julian day of 1970-01-01
        // Gives local milliseconds minus the offset. For example, day one after the epoch at
        // 00:00:01 with an offset of 3600000 gives 86400000 + 1000 − 3600000 = 82801000.
        return double((day.toJulianDay() - EpochDay) * 86400000 + time.msecsSinceStartOfDay() - m_offset);
    }

private:
    // The default QDate is invalid and never equals a parsed day, so the first call always
    // computes the offset.
    QDate m_day;
    qint64 m_offset = 0;
};

// A curve of many points kept to what a screen can show: each of `columns`
// equal slices of time keeps its first point, its lowest and its highest
// (in the order they came) and its last, so it is drawn as the whole curve
// would be.
QList<QPointF> thinned(const QList<QPointF> &points, int columns)
{
    // A curve of at most four points per slice gains nothing from thinning. With 512 columns, up
    // to 2048 points pass unchanged.
    if (points.size() <= qsizetype(columns) * 4)
        return points;
    const double left = points.front().x();
    const double width = points.back().x() - left;
    const auto slice = [&](const QPointF &point) {
        // The last point would land in slice `columns`, so it is clamped into the last slice. When
        // all points share one time, there is a single slice, slice 0.
        return width > 0 ? std::min(columns - 1, int((point.x() - left) / width * columns)) : 0;
    };
    QList<QPointF> kept;
    kept.reserve(qsizetype(columns) * 4);
    // Consecutive points that fall in one slice form one run. Each run is scanned once for its
    // lowest and highest y.
    for (qsizetype first = 0; first < points.size();) {
        const int here = slice(points[first]);
        qsizetype low = first;
        qsizetype high = first;
        qsizetype last = first;
        while (last + 1 < points.size() && slice(points[last + 1]) == here) {
            ++last;
            if (points[last].y() < points[low].y())
                low = last;
            if (points[last].y() > points[high].y())
                high = last;
        }
        qsizetype previous = -1;
        // The four indices stay in order and a repeat of the previous one is skipped. For a run of
        // indices 10..15 with its high at 10 and its low at 12, the result is 10, 12, 15.
        for (const qsizetype at : {first, std::min(low, high), std::max(low, high), last}) {
            if (at != previous)
                kept.append(points[at]);
            previous = at;
        }
        first = last + 1;
    }
    return kept;
}

// An axis over [low, high], widened where the two meet, so an empty or flat
// curve still has a range to draw in.
void setAmountRange(QValueAxis *axis, double low, double high)
{
    // The negated test also catches a NaN bound. A flat curve at 0 gets the range [−1, 1].
    if (!(high > low)) {
        low -= 1;
        high += 1;
    }
    axis->setRange(low, high);
    // applyNiceNumbers may widen the range outward to round tick values.
    axis->applyNiceNumbers();
    // A new range alone leaves the axis as wide as its first labels: the
    // format set again makes the chart measure the new ones.
    const QString format = axis->labelFormat();
    axis->setLabelFormat(QString());
    axis->setLabelFormat(format);
}

} // namespace

// The widgets are built first because reload and narrow use them. reload(true) then stretches the
// date range over the whole book.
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
    // The label becomes the field's buddy and lends its text as the field's accessible name.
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
        // Any change of range or text filters again and keeps the current bet's row; widenRange's
        // own two date changes are held back by m_filling.
        connect(edit, &QDateEdit::dateChanged, this, [this] { narrow(currentId()); });
    }
    labelled(LedgerFromLabel(), m_from);
    labelled(LedgerToLabel(), m_to);
    m_text = new QLineEdit(this);
    m_text->setClearButtonEnabled(true);
    connect(m_text, &QLineEdit::textChanged, this, [this] { narrow(currentId()); });
    labelled(LedgerSearchLabel(), m_text);
    m_export = new QPushButton(LedgerExportButton(), this);
    m_import = new QPushButton(LedgerImportButton(), this);
    filters->addWidget(m_export);
    filters->addWidget(m_import);
    // The dialog gives an empty path when it is cancelled, and nothing is written then.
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

    m_model = new LedgerTableModel(this);
    // Edits in the table reach the store only through these two slots.
    connect(m_model, &LedgerTableModel::eventRenamed, this, &LedgerWindow::rename);
    connect(m_model, &LedgerTableModel::settlementChosen, this, &LedgerWindow::settle);
    m_table = new QTableView(this);
    m_table->setModel(m_model);
    m_table->setAccessibleName(LedgerTableName());
    m_table->verticalHeader()->hide();
    // Rows of one height need no measuring, however many there are.
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->horizontalHeader()->setSectionResizeMode(column(LedgerColumn::Event), QHeaderView::Stretch);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // With AnyKeyPressed, typing on a cell starts editing it at once.
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                             | QAbstractItemView::AnyKeyPressed);
    // The delegate is parented to the table and is deleted with it.
    m_table->setItemDelegateForColumn(column(LedgerColumn::Settlement), new SettlementDelegate(m_table));
    m_table->setSortingEnabled(true);
    // This calls the model's sort, so the table starts with the newest bets first.
    m_table->sortByColumn(column(LedgerColumn::Placed), Qt::DescendingOrder);

    m_totals = new QLabel(this);
    m_totals->setAccessibleName(LedgerTitle());
    m_totals->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_status = new QLabel(this);
    m_status->setWordWrap(true);

    // The charts are made once; a new range gives them new points.
    m_cumulative = new QChartView(this);
    m_cumulative->setAccessibleName(LedgerCumulativeTitle());
    m_cumulative->setRenderHint(QPainter::Antialiasing);
    m_line = new QLineSeries;
    m_line->setName(LedgerCumulativeTitle());
    // Amounts with the user's decimal mark and, as in the totals, no group
    // separator: the charts size their axes for the digits alone, and a
    // balance of millions would lose its labels to "…".
    QLocale amounts;
    amounts.setNumberOptions(QLocale::OmitGroupSeparator);
    auto *chart = new QChart;
    // Both charts print their axis numbers with `amounts`, so they use the decimal mark without a
    // group separator.
    chart->setLocalizeNumbers(true);
    chart->setLocale(amounts);
    chart->setTitle(LedgerCumulativeTitle());
    chart->legend()->hide();
    chart->addSeries(m_line);
    m_timeAxis = new QDateTimeAxis;
    m_timeAxis->setFormat(QStringLiteral("yyyy-MM-dd"));
    m_timeAxis->setTickCount(4);
    chart->addAxis(m_timeAxis, Qt::AlignBottom);
    m_line->attachAxis(m_timeAxis);
    m_amountAxis = new QValueAxis;
    m_amountAxis->setLabelFormat(QStringLiteral("%.2f"));
    chart->addAxis(m_amountAxis, Qt::AlignLeft);
    m_line->attachAxis(m_amountAxis);
    // The view's own first chart is not deleted when it takes another.
    std::unique_ptr<QChart> firstChart(m_cumulative->chart());
    // setChart replaces the view's first chart, and firstChart deletes that old chart when build
    // returns.
    m_cumulative->setChart(chart);

    m_monthly = new QChartView(this);
    m_monthly->setAccessibleName(LedgerMonthlyTitle());
    m_bars = new QBarSet(LedgerMonthlyTitle());
    auto *bars = new QBarSeries;
    bars->append(m_bars);
    auto *monthly = new QChart;
    monthly->setLocalizeNumbers(true);
    monthly->setLocale(amounts);
    monthly->setTitle(LedgerMonthlyTitle());
    monthly->legend()->hide();
    monthly->addSeries(bars);
    m_monthAxis = new QBarCategoryAxis;
    monthly->addAxis(m_monthAxis, Qt::AlignBottom);
    bars->attachAxis(m_monthAxis);
    m_monthAmountAxis = new QValueAxis;
    m_monthAmountAxis->setLabelFormat(QStringLiteral("%.2f"));
    monthly->addAxis(m_monthAmountAxis, Qt::AlignLeft);
    bars->attachAxis(m_monthAmountAxis);
    // The view's own first chart is not deleted when it takes another.
    std::unique_ptr<QChart> firstMonthly(m_monthly->chart());
    m_monthly->setChart(monthly);

    // Room enough for the axes' labels.
    m_cumulative->setMinimumHeight(260);
    m_monthly->setMinimumHeight(260);
    auto *charts = new QHBoxLayout;
    // The cumulative line takes three parts of the width and the monthly bars two.
    charts->addWidget(m_cumulative, 3);
    charts->addWidget(m_monthly, 2);
    auto *chartBox = new QWidget(this);
    chartBox->setLayout(charts);
    charts->setContentsMargins(0, 0, 0, 0);

    auto *split = new QSplitter(Qt::Vertical, this);
    split->addWidget(m_table);
    split->addWidget(chartBox);
    // The table gets three parts of the height and the charts two.
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(split, 1);
    layout->addWidget(m_totals);
    layout->addWidget(m_status);

    // Escape closes the ledger window from any of its controls.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

// Without a store nothing is written and no message is shown. A failed write shows the store's
// last error.
bool LedgerWindow::record(const LedgerBet &bet)
{
    if (!m_store)
        return false;
    const std::optional<qint64> id = m_store->record(bet);
    if (!id) {
        m_status->setText(LedgerNotWritten(m_store->lastError()));
        return false;
    }
    // readAgain must come before widenRange, which reads the first and last bets of m_book. narrow
    // then refreshes m_shown, whose pointers the insert may have moved.
    readAgain(*id);
    widenRange();
    narrow(*id);
    // The new bet is the current row, at its settlement, for the keyboard.
    const int row = m_model->rowOf(*id);
    // A text filter may hide the new bet; rowOf then gives -1 and the current row stays as it was.
    if (row >= 0)
        m_table->setCurrentIndex(m_model->index(row, column(LedgerColumn::Settlement)));
    m_table->setFocus();
    m_status->setText(LedgerRecorded(bet.event));
    return true;
}

// Returns 0 when there is no current row. narrow treats 0 as "no bet to keep current".
qint64 LedgerWindow::currentId() const
{
    const LedgerBet *bet = m_model->betAt(m_table->currentIndex().row());
    return bet ? bet->id : 0;
}

void LedgerWindow::reload(bool wholeBook)
{
    if (!m_store)
        return;
    // The id is read before m_book is replaced, because the model's pointers lead into the old
    // m_book. narrow must follow at once to replace them.
    const qint64 current = currentId();
    m_book = m_store->bets();
    // Without wholeBook, the range the user chose is kept even if the book now holds bets outside
    // it.
    if (wholeBook)
        widenRange();
    narrow(current);
}

void LedgerWindow::widenRange()
{
    const QDate today = QDate::currentDate();
    // The range runs from the earlier of the first bet's date and today to the later of the last
    // bet's date and today, which relies on m_book being oldest first. An empty book gives today
    // to today.
    const QDate first = m_book.empty() ? today : std::min(dateOf(m_book.front().placed), today);
    const QDate last = m_book.empty() ? today : std::max(dateOf(m_book.back().placed), today);
    // Both dateChanged signals are silenced, so no narrowing runs with only one end moved. Callers
    // narrow afterwards.
    m_filling = true;
    m_from->setDate(first);
    m_to->setDate(last);
    m_filling = false;
}

// A bet already held is overwritten in place, keeping its position and the pointers to it. If the
// store no longer has it, the old copy stays.
void LedgerWindow::readAgain(qint64 id)
{
    const std::optional<LedgerBet> kept = m_store->bet(id);
    const auto same = std::find_if(m_book.begin(), m_book.end(), [&](const LedgerBet &bet) { return bet.id == id; });
    if (same != m_book.end()) {
        if (kept)
            *same = *kept;
        return;
    }
    if (!kept)
        return;
    // upper_bound places a new bet after every bet with an earlier or equal (placed, id), which
    // keeps m_book ordered by time and then by id.
    const auto later
        = std::upper_bound(m_book.begin(), m_book.end(), *kept, [](const LedgerBet &a, const LedgerBet &b) {
              return a.placed < b.placed || (a.placed == b.placed && a.id < b.id);
          });
    m_book.insert(later, *kept);
}

void LedgerWindow::narrow(qint64 current)
{
    if (m_filling)
        return;
    // The book is in order of time: a range of dates is a slice of it.
    const QString from = m_from->date().toString(Qt::ISODate);
    // The day after the last date is an exclusive bound. Text comparison orders ISO times by time,
    // so a bet at 23:59:59 of the last day sorts before the next day's bare date. A bet at
    // midnight of the first day sorts after that day's bare date.
    const QString to = m_to->date().addDays(1).toString(Qt::ISODate);
    const auto placedBefore = [](const LedgerBet &bet, const QString &day) { return bet.placed < day; };
    const auto first = std::lower_bound(m_book.begin(), m_book.end(), from, placedBefore);
    // The search starts at first. When `from` is later than `to`, it returns first and the slice
    // is empty.
    const auto end = std::lower_bound(first, m_book.end(), to, placedBefore);
    // The filter text is trimmed, and blank text keeps every bet of the range.
    const QString text = m_text->text().trimmed();
    m_shown.clear();
    for (auto bet = first; bet != end; ++bet)
        if (text.isEmpty() || matchesText(*bet, text))
            m_shown.push_back(&*bet);

    // Balances and sums are computed from the shown bets alone, so they change with the range and
    // the text.
    std::vector<qint64> balances = runningBalance(m_shown);
    const LedgerSums sums = sumLedger(m_shown);
    m_model->showBets(m_shown, balances);
    const int row = current ? m_model->rowOf(current) : -1;
    if (row >= 0)
        m_table->setCurrentIndex(m_model->index(row, std::max(0, m_table->currentIndex().column())));
    // The dates are all of one form: measured once, on the first ones shown.
    if (!m_placedMeasured && !m_shown.empty()) {
        m_table->resizeColumnToContents(column(LedgerColumn::Placed));
        m_placedMeasured = true;
    }
    // A missing ROI shows as empty text.
    m_totals->setText(LedgerTotals(money(sums.staked), money(sums.returned), money(sums.profit),
                                   sums.roi ? money(*sums.roi) : QString(), money(sums.commission),
                                   money(sums.drawdown)));
    // drawCharts reads m_shown, so it runs only after m_shown is rebuilt.
    drawCharts(balances, sums);
}

void LedgerWindow::drawCharts(const std::vector<qint64> &balances, const LedgerSums &sums)
{
    // The charts place points on the screen: the cents become a coordinate
    // there and nowhere else.
    QList<QPointF> points;
    // There is one point per bet plus the zero point added before the first.
    points.reserve(qsizetype(m_shown.size()) + 1);
    // The offset cache lives for a single drawing.
    ChartTimes times;
    // The extremes start at zero, so the amount axis always includes zero. Balances of 500 and
    // −200 cents give [−2, 5] before the nice rounding.
    qint64 lowest = 0;
    qint64 highest = 0;
    for (size_t i = 0; i < m_shown.size(); ++i) {
        const double at = times.at(m_shown[i]->placed);
        // The curve starts at zero at the first bet's time.
        if (i == 0)
            points.append(QPointF(at, 0));
        points.append(QPointF(at, double(balances[i]) / 100));
        lowest = std::min(lowest, balances[i]);
        highest = std::max(highest, balances[i]);
    }
    // The curve takes at most part of the screen's width: a slice of time
    // for every two of the screen's pixels keeps a few points to a pixel.
    const QScreen *screen = this->screen();
    // Half the screen's physical width, and never fewer than 512 slices. A width of 1920 at a
    // ratio of 1 gives 960, and at a ratio of 2 gives 1920.
    const int columns = std::max(512, screen ? int(screen->geometry().width() * screen->devicePixelRatio()) / 2 : 0);
    m_line->replace(thinned(points, columns));
    QDateTime start(m_from->date(), QTime(0, 0));
    QDateTime end(m_to->date().addDays(1), QTime(0, 0));
    // With no points, the axis spans the chosen days from midnight to midnight. Otherwise the end
    // lies at least one millisecond after the start, so a single bet still has a range.
    if (!points.isEmpty()) {
        start = QDateTime::fromMSecsSinceEpoch(qint64(points.front().x()));
        end = QDateTime::fromMSecsSinceEpoch(std::max(qint64(points.back().x()), qint64(points.front().x()) + 1));
    }
    m_timeAxis->setRange(start, end);
    setAmountRange(m_amountAxis, double(lowest) / 100, double(highest) / 100);

    QStringList months;
    QList<qreal> profits;
    qint64 lowestMonth = 0;
    qint64 highestMonth = 0;
    // Each month of sums.byMonth gives one category and one bar, in the map's own order. Zero is
    // again kept inside the range.
    for (const auto &[month, profit] : sums.byMonth) {
        months << month;
        profits << double(profit) / 100;
        lowestMonth = std::min(lowestMonth, profit);
        highestMonth = std::max(highestMonth, profit);
    }
    // The old bars and categories are cleared before the new ones are appended, so both hold the
    // same number of entries.
    m_bars->remove(0, m_bars->count());
    m_monthAxis->clear();
    m_monthAxis->append(months);
    m_bars->append(profits);
    setAmountRange(m_monthAmountAxis, double(lowestMonth) / 100, double(highestMonth) / 100);
}

void LedgerWindow::rename(qint64 id, const QString &event)
{
    if (!m_store->renameEvent(id, event))
        m_status->setText(LedgerNotWritten(m_store->lastError()));
    // readAgain runs even after a failed write, so the table shows what the book really holds.
    readAgain(id);
    // Shown again after the edit has ended, not inside the view's own call.
    QMetaObject::invokeMethod(
        this, [this] { narrow(currentId()); }, Qt::QueuedConnection);
}

void LedgerWindow::settle(qint64 id, const Settlement &settlement)
{
    // A failed write is reported here, and the book's own record is taken again below.
    if (!m_store->settle(id, settlement))
        m_status->setText(LedgerNotWritten(m_store->lastError()));
    readAgain(id);
    // This is the same queued refresh as after a rename, made once the editor has closed.
    QMetaObject::invokeMethod(
        this, [this] { narrow(currentId()); }, Qt::QueuedConnection);
}

bool LedgerWindow::exportTo(const QString &path)
{
    // QSaveFile writes to a temporary file. The target is replaced only by commit, so a failed
    // export leaves any old file untouched.
    QSaveFile file(path);
    // ledgerCsv takes bets by value, so the shown bets are copied into a vector.
    std::vector<LedgerBet> shown;
    shown.reserve(m_shown.size());
    for (const LedgerBet *bet : m_shown)
        shown.push_back(*bet);
    const QByteArray csv = ledgerCsv(shown);
    // The tests stop at the first failure. A short write counts as a failure.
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
    // One byte past the limit is read, so a longer file reaches the reader with more than
    // LedgerCsvByteLimit bytes.
    const CsvReading reading = readLedgerCsv(file.read(LedgerCsvByteLimit + 1));
    // Any problem refuses the whole file. The first 20 line numbers are listed; with 25 problems,
    // 20 numbers are shown followed by "…".
    if (!reading.problems.empty()) {
        QStringList lines;
        for (const CsvProblem &problem : reading.problems)
            lines << QString::number(problem.line);
        if (lines.size() > 20)
            lines = lines.mid(0, 20) << QStringLiteral("…");
        m_status->setText(LedgerImportRefused(lines.join(QStringLiteral(", "))));
        return false;
    }
    // Without a store, the message has an empty error text.
    if (!m_store || !m_store->importBets(reading.bets)) {
        m_status->setText(LedgerNotWritten(m_store ? m_store->lastError() : QString()));
        return false;
    }
    // The range is widened over the whole book, so imported bets of any date are shown.
    reload(true);
    m_status->setText(LedgerImported(int(reading.bets.size())));
    return true;
}

} // namespace quorvane
