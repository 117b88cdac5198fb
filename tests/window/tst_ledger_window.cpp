// SPDX-License-Identifier: GPL-3.0-or-later
// The ledger's window: a recorded dutch settled in the table gives its
// balance and totals in the user's form, the filters narrow the rows, the
// charts hold the points, CSV goes out and a bad file brings nothing in,
// and Escape closes the window.

#include "calculator/ExchangeWindow.h"
#include "calculator/LedgerTableModel.h"
#include "calculator/LedgerWindow.h"
#include "calculator/core/Exchange.h"
#include "calculator/ledger/LedgerCsv.h"
#include "calculator/ledger/LedgerSums.h"
#include "tests/ledger/LedgerSamples.h"
#include "tests/window/WindowFixture.h"
#include "ui/UiTexts.h"

#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <QValueAxis>
#include <algorithm>

using namespace quorvane;
using namespace quorvane::testing;

namespace {

// Turns an amount written with a dot into the current locale's decimal mark, so the expected
// amounts match the table under any locale; for example, "8.42" becomes "8,42" where the mark is a
// comma.
QString money(const char *dotted)
{
    return QString::fromLatin1(dotted).replace(QLatin1Char('.'), QLocale().decimalPoint());
}

// Rows change place when the table is sorted, so callers find a row through rowOfEvent and not by
// a fixed number.
QModelIndex cell(QTableView *table, int row, LedgerColumn column)
{
    return table->model()->index(row, int(column));
}

QString cellText(QTableView *table, int row, LedgerColumn column)
{
    return cell(table, row, column).data().toString();
}

// Searches the rows one by one and returns the first row whose Event text matches, or -1 if no row
// does.
int rowOfEvent(QTableView *table, const QString &event)
{
    for (int r = 0; r < table->model()->rowCount(); ++r)
        if (cellText(table, r, LedgerColumn::Event) == event)
            return r;
    return -1;
}

// Copies the bets out of shown()'s pointers into values, the form that ledgerCsv takes in
// csvOutAndBadFileIn.
std::vector<LedgerBet> shownBets(const LedgerWindow &window)
{
    std::vector<LedgerBet> bets;
    for (const LedgerBet *bet : window.shown())
        bets.push_back(*bet);
    return bets;
}

} // namespace

// Each test opens its LedgerStore on a file in a fresh QTemporaryDir, so no book is carried from
// one test to the next.
class TestLedgerWindow : public QObject {
    Q_OBJECT

private slots:
    // The program's own look (its fonts and style), as the windows show it.
    void initTestCase() { applyLookOnce(); }

    void settleInTheTable()
    {
        QTemporaryDir dir;
        LedgerWindow window(LedgerStore::open(dir.filePath(QStringLiteral("ledger.sqlite"))).store);
        window.show();
        QVERIFY(window.record(matchedBet()));
        QVERIFY(window.record(dutchBet()));
        QTableView *table = window.table();
        // Two bets were recorded, so the table has two rows; no filter is set yet.
        QCOMPARE(table->model()->rowCount(), 2);
        // Newest first.
        QCOMPARE(cellText(table, 0, LedgerColumn::Event), dutchBet().event);
        // The calculation in the words of the windows, not the book's own.
        QCOMPARE(cellText(table, 0, LedgerColumn::Mode), DutchCaption());
        // The matched bet is named by its exchange mode, BackAndLay.
        QCOMPARE(cellText(table, 1, LedgerColumn::Mode), ExchangeModeName(int(ExchangeMode::BackAndLay)));

        // Settle the dutch on its second row with the table's own editor.
        const int dutchRow = rowOfEvent(table, dutchBet().event);
        // The current index is set first, and edit() then opens the Settlement column's editor,
        // which findChild finds as a combo box under the table.
        table->setCurrentIndex(cell(table, dutchRow, LedgerColumn::Settlement));
        table->edit(cell(table, dutchRow, LedgerColumn::Settlement));
        auto *box = table->findChild<QComboBox *>();
        QVERIFY(box);
        // The choice is looked up by its shown text, the wins of "X".
        box->setCurrentIndex(box->findText(LedgerWins(QStringLiteral("X"))));
        // Return commits the editor. The QTRY macros poll until the settlement and the new balance
        // show up.
        QTest::keyClick(box, Qt::Key_Return);
        QTRY_COMPARE(window.shown().back()->settlement, (Settlement{SettlementKind::RowWins, 1}));
        QTRY_COMPARE(cellText(table, rowOfEvent(table, dutchBet().event), LedgerColumn::Balance), money("8.42"));

        // The matched bet, settled either way, takes 6,86 off.
        table->edit(cell(table, rowOfEvent(table, matchedBet().event), LedgerColumn::Settlement));
        box = table->findChild<QComboBox *>();
        QVERIFY(box);
        box->setCurrentIndex(box->findText(LedgerNoneWins()));
        QTest::keyClick(box, Qt::Key_Return);
        // The balance runs in time order: the matched bet's -6.86 comes before the dutch's +8.42,
        // so the dutch row shows 8.42 - 6.86 = 1.56.
        QTRY_COMPARE(cellText(table, rowOfEvent(table, dutchBet().event), LedgerColumn::Balance), money("1.56"));
        QCOMPARE(cellText(table, rowOfEvent(table, matchedBet().event), LedgerColumn::Profit), money("-6.86"));
        // Staked 256,86 and 100; the lay's win paid 4,90; the balance fell to
        // -6,86 before the dutch.
        QCOMPARE(
            window.totals()->text(),
            LedgerTotals(money("356.86"), money("358.42"), money("1.56"), money("0.43"), money("4.90"), money("6.86")));

        // The charts: the cumulative line from 0, one bar a month.
        auto *line = qobject_cast<QLineSeries *>(window.cumulativeChart()->chart()->series().value(0));
        QVERIFY(line);
        // There are three points: the 0 the line starts from and one for each of the two settled
        // bets. The last point is the final balance, 1.56.
        QCOMPARE(line->count(), 3);
        QCOMPARE(line->at(2).y(), 1.56);
        auto *bars = qobject_cast<QBarSeries *>(window.monthlyChart()->chart()->series().value(0));
        QVERIFY(bars);
        // The first bar set holds two values, one for each month the bets fall in.
        QCOMPARE(bars->barSets().value(0)->count(), 2);

        // The event name is edited in place.
        QVERIFY(table->model()->setData(cell(table, rowOfEvent(table, dutchBet().event), LedgerColumn::Event),
                                        QStringLiteral("Τελικός")));
        // Editing through the model reaches the store. The dutch was recorded last, so it is the
        // last entry of the store's bets() and, sorted newest first, row 0 of the table.
        QTRY_COMPARE(window.store()->bets().back().event, QStringLiteral("Τελικός"));
        QTRY_COMPARE(cellText(table, 0, LedgerColumn::Event), QStringLiteral("Τελικός"));
    }

    // An empty book, or one with no settled bet, gives its charts a range
    // to draw in, with no complaint of an invalid one.
    void chartsWithNothingSettled_data()
    {
        // An empty string means no bet is recorded at all.
        QTest::addColumn<QString>("settlement"); // of the one bet recorded; empty: none
        QTest::newRow("empty book") << QString();
        QTest::newRow("an open bet") << QStringLiteral("open");
        QTest::newRow("a void bet") << QStringLiteral("void");
    }

    void chartsWithNothingSettled()
    {
        QFETCH(QString, settlement);
        // Any Qt warning matching "invalid range" or "nan", in any case, makes the test fail,
        // including warnings raised while the charts draw.
        QTest::failOnWarning(
            QRegularExpression(QStringLiteral("invalid range|nan"), QRegularExpression::CaseInsensitiveOption));
        QTemporaryDir dir;
        LedgerWindow window(LedgerStore::open(dir.filePath(QStringLiteral("ledger.sqlite"))).store);
        if (!settlement.isEmpty()) {
            LedgerBet bet = dutchBet();
            // value() throws if the text is not a settlement settlementFromText accepts.
            bet.settlement = settlementFromText(settlement).value();
            QVERIFY(window.record(bet));
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (QChartView *view : {window.cumulativeChart(), window.monthlyChart()}) {
            // grab() paints the view, so the axes get their ranges and any warning is raised now.
            view->grab();
            for (QAbstractAxis *axis : view->chart()->axes(Qt::Vertical)) {
                auto *amounts = qobject_cast<QValueAxis *>(axis);
                QVERIFY(amounts);
                QVERIFY2(amounts->min() < amounts->max(),
                         qPrintable(QStringLiteral("%1 .. %2").arg(amounts->min()).arg(amounts->max())));
            }
        }
    }

    // However large the balance, the amounts on the charts' axes are shown
    // whole, never cut to "…".
    void amountLabelsWhole_data()
    {
        // The dutch's stakes total 100, so a scale of 3125 loses 312,500 each month, 15,000,000
        // over the 48 months.
        QTest::addColumn<qint64>("scale"); // of the Dutch bet's stakes, lost whole
        QTest::newRow("a hundred") << qint64(1);
        QTest::newRow("millions") << qint64(3125);
    }

    void amountLabelsWhole()
    {
        QFETCH(qint64, scale);
        QTemporaryDir dir;
        // The same path is opened twice: first to record the bets, then by a new window that only
        // reads them.
        const QString book = dir.filePath(QStringLiteral("ledger.sqlite"));
        {
            // A bet lost each month for four years.
            LedgerWindow recording(LedgerStore::open(book).store);
            // One bet falls on the 15th of each month from January 2023, each at 20:00, written as
            // ISO date and time.
            for (int month = 0; month < 48; ++month) {
                LedgerBet bet = dutchBet();
                bet.placed = QDate(2023, 1, 15).addMonths(month).toString(Qt::ISODate) + QStringLiteral("T20:00:00");
                for (LedgerRow &row : bet.rows)
                    row.stakeCents *= scale;
                // "none" means no row wins, so each bet's whole stake is lost.
                bet.settlement = settlementFromText(QStringLiteral("none")).value();
                QVERIFY(recording.record(bet));
            }
        }
        // Opened on a book that holds it, as at the program's start.
        LedgerWindow window(LedgerStore::open(book).store);
        // The window must be exposed, or the scene holds no laid-out labels to read.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (QChartView *view : {window.cumulativeChart(), window.monthlyChart()}) {
            view->grab();
            QStringList labels;
            // Every text item in the scene is gathered, titles included. A tick passes only if
            // some item's text is exactly its label.
            for (QGraphicsItem *item : view->scene()->items()) {
                if (auto *text = dynamic_cast<QGraphicsTextItem *>(item))
                    labels << text->toPlainText();
            }
            // Every tick of the amounts' axis has its label, whole.
            auto *amounts = qobject_cast<QValueAxis *>(view->chart()->axes(Qt::Vertical).value(0));
            QVERIFY(amounts);
            QLocale shown;
            // Each expected label is in the current locale with two decimals and no group
            // separator.
            shown.setNumberOptions(QLocale::OmitGroupSeparator);
            for (int tick = 0; tick < amounts->tickCount(); ++tick) {
                // The ticks are evenly spaced from min to max. For example, min -100, max 0 and 5
                // ticks give -100, -75, -50, -25 and 0.
                const double value
                    = amounts->min() + tick * (amounts->max() - amounts->min()) / (amounts->tickCount() - 1);
                const QString label = shown.toString(value, 'f', 2);
                // contains() matches whole strings, so a label cut to "…" is not found and the
                // test fails with the label and all gathered texts.
                QVERIFY2(labels.contains(label), qPrintable(label + QStringLiteral(" in ") + labels.join(u'|')));
            }
        }
    }

    // Any column sorts the bets by what it holds, ties oldest first, and a
    // new reading of the book keeps the order chosen.
    void sortByColumn_data()
    {
        QTest::addColumn<LedgerColumn>("column");
        QTest::addColumn<Qt::SortOrder>("order");
        QTest::addColumn<QStringList>("events"); // from the top
        const QString matched = matchedBet().event;
        const QString dutch = dutchBet().event;
        const QString lays = layTwo().event;
        QTest::newRow("newest first") << LedgerColumn::Placed << Qt::DescendingOrder
                                      << QStringList{lays, dutch, matched};
        QTest::newRow("oldest first") << LedgerColumn::Placed << Qt::AscendingOrder
                                      << QStringList{matched, dutch, lays};
        QTest::newRow("least staked") << LedgerColumn::Staked << Qt::AscendingOrder
                                      << QStringList{lays, dutch, matched};
        // The dutch won 8.42, the open lays have no profit, and the matched bet lost 6.86.
        QTest::newRow("most profit") << LedgerColumn::Profit << Qt::DescendingOrder
                                     << QStringList{dutch, lays, matched};
        QTest::newRow("event") << LedgerColumn::Event << Qt::AscendingOrder << QStringList{dutch, lays, matched};
        // The running balances are -6.86 for the matched bet, then 1.56 for the dutch, then still
        // 1.56 for the open lays. The tie between the dutch and the lays falls back to the older
        // bet, the dutch.
        QTest::newRow("balance, ties oldest first")
            << LedgerColumn::Balance << Qt::AscendingOrder << QStringList{matched, dutch, lays};
    }

    void sortByColumn()
    {
        QFETCH(LedgerColumn, column);
        QFETCH(Qt::SortOrder, order);
        QFETCH(QStringList, events);
        QTemporaryDir dir;
        LedgerWindow window(LedgerStore::open(dir.filePath(QStringLiteral("ledger.sqlite"))).store);
        LedgerBet matched = matchedBet();
        // NoneWins is paired with -1 here, while RowWins carries the winning row's index.
        matched.settlement = {SettlementKind::NoneWins, -1}; // -6,86
        LedgerBet dutch = dutchBet();
        dutch.settlement = {SettlementKind::RowWins, 1};        // 8,42
        for (const LedgerBet &bet : {matched, dutch, layTwo()}) // the lays stay open
            QVERIFY(window.record(bet));
        QTableView *table = window.table();
        // The view's sort is applied to its model. reload() must keep the order that was set.
        table->sortByColumn(int(column), order);
        const auto shownEvents = [&] {
            QStringList shown;
            for (int r = 0; r < table->model()->rowCount(); ++r)
                shown << cellText(table, r, LedgerColumn::Event);
            return shown;
        };
        QCOMPARE(shownEvents(), events);
        window.reload();
        QCOMPARE(shownEvents(), events);
    }

    // A long curve is drawn from a few points a pixel, each slice of time
    // keeping its first, lowest, highest and last: the same start, end and
    // extremes as the whole curve.
    void longCurveThinned()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ledger.sqlite"));
        {
            std::vector<LedgerBet> bets;
            const QDateTime start(QDate(2025, 1, 1), QTime(12, 0));
            // 6000 bets an hour apart span 250 days.
            for (int i = 0; i < 6000; ++i) {
                LedgerBet bet = dutchBet();
                bet.placed = start.addSecs(qint64(i) * 3600).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
                // A jagged walk: a loss of 100 now and then among small wins.
                bet.settlement = i % 7 == 3 ? Settlement{SettlementKind::NoneWins, -1}
                                            : Settlement{SettlementKind::RowWins, (i * 5) % 3};
                // One bet in seven, those with i % 7 == 3, is lost. The rest win row (i * 5) % 3:
                // i = 0 wins row 0, i = 1 wins row 2, i = 2 wins row 1.
                bets.push_back(bet);
            }
            QVERIFY(LedgerStore::open(path).store->importBets(bets));
        }
        LedgerWindow window(LedgerStore::open(path).store);
        QCOMPARE(window.shown().size(), size_t(6000));
        // These are the exact running balances in cents, one per shown bet, for the chart to be
        // checked against.
        const std::vector<qint64> balances = runningBalance(window.shown());
        auto *line = qobject_cast<QLineSeries *>(window.cumulativeChart()->chart()->series().value(0));
        QVERIFY(line);
        // 6000 bets drawn as fewer than 3000 points shows that the curve was thinned.
        QVERIFY2(line->count() < 3000, qPrintable(QString::number(line->count())));
        const QList<QPointF> points = line->points();
        QCOMPARE(points.front().y(), 0.0);
        // Balances are held in cents, and the chart plots them divided by 100.
        QCOMPARE(points.back().y(), double(balances.back()) / 100);
        const auto [lowest, highest] = std::minmax_element(balances.begin(), balances.end());
        const auto [low, high] = std::minmax_element(points.begin(), points.end(),
                                                     [](const QPointF &a, const QPointF &b) { return a.y() < b.y(); });
        // The line starts at 0, so its extremes are compared with the balances' extremes together
        // with 0.
        QCOMPARE(low->y(), std::min(0.0, double(*lowest) / 100));
        QCOMPARE(high->y(), std::max(0.0, double(*highest) / 100));
        // is_sorted with < allows equal x values, so this checks only that time never goes
        // backwards.
        QVERIFY(std::is_sorted(points.begin(), points.end(),
                               [](const QPointF &a, const QPointF &b) { return a.x() < b.x(); }));
    }

    void filters()
    {
        QTemporaryDir dir;
        LedgerWindow window(LedgerStore::open(dir.filePath(QStringLiteral("ledger.sqlite"))).store);
        QVERIFY(window.record(matchedBet()));
        QVERIFY(window.record(dutchBet()));
        // The text filter leaves one of the two bets.
        window.textFilter()->setText(QStringLiteral("παοκ"));
        QCOMPARE(window.table()->model()->rowCount(), 1);
        // The text filter is cleared first, so only the date narrows the rows: the matched bet was
        // placed before 1 April 2026 and is left out.
        window.textFilter()->clear();
        window.fromDate()->setDate(QDate(2026, 4, 1));
        QCOMPARE(window.table()->model()->rowCount(), 1);
        QCOMPARE(window.shown().front()->event, dutchBet().event);
    }

    void csvOutAndBadFileIn()
    {
        QTemporaryDir dir;
        LedgerWindow window(LedgerStore::open(dir.filePath(QStringLiteral("ledger.sqlite"))).store);
        QVERIFY(window.record(dutchBet()));
        const QString out = dir.filePath(QStringLiteral("out.csv"));
        QVERIFY(window.exportTo(out));
        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray csv = file.readAll();
        // The export matches ledgerCsv of the bets shown, byte for byte.
        QCOMPARE(csv, ledgerCsv(shownBets(window)));
        // Turning this amount's dot into a comma makes the file one the import refuses.
        csv.replace("54.21", "54,21");
        const QString bad = dir.filePath(QStringLiteral("bad.csv"));
        QFile badFile(bad);
        QVERIFY(badFile.open(QIODevice::WriteOnly));
        badFile.write(csv);
        badFile.close();
        QVERIFY(!window.importFrom(bad));
        // The refusal is told in the status label, with "3" put into its text.
        QCOMPARE(window.status()->text(), LedgerImportRefused(QStringLiteral("3")));
        // The refused file changed nothing; the book still holds its one bet.
        QCOMPARE(window.store()->bets().size(), size_t(1));
        // The good export is taken in as a second bet, next to the one it was written from.
        QVERIFY(window.importFrom(out));
        QCOMPARE(window.store()->bets().size(), size_t(2));
    }

    void escapeCloses()
    {
        QTemporaryDir dir;
        LedgerWindow window(LedgerStore::open(dir.filePath(QStringLiteral("ledger.sqlite"))).store);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The window is made active so the Escape click reaches it; QTRY_VERIFY then waits for it
        // to hide.
        window.activateWindow();
        QTest::keyClick(&window, Qt::Key_Escape);
        QTRY_VERIFY(!window.isVisible());
        QCOMPARE(window.windowTitle(), LedgerTitle());
        QCOMPARE(window.table()->accessibleName(), LedgerTableName());
    }

    // The exchange window's matched bet and the main window's dutch, each
    // recorded with Ctrl+B, as the windows show them.
    void recordFromTheWindows()
    {
        WindowUnderTest window;
        window.form->show();
        // The exchange window opens as a top-level widget, so it is found by scanning those. If
        // there are several matches, the last one is kept.
        window.form->toggleExchange();
        ExchangeWindow *exchange = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *found = qobject_cast<ExchangeWindow *>(top))
                exchange = found;
        QVERIFY(exchange);
        ExchangeInput input = exchange->input();
        input.mode = ExchangeMode::BackAndLay;
        input.commission = QStringLiteral("5");
        // The odds go through money() so they carry the user's decimal mark, as if typed.
        input.rows
            = {{QStringLiteral("Άρης"), money("2.6"), money("2.5"), QStringLiteral("100"), BackBetKind::Qualifying}};
        exchange->showInput(input);
        exchange->calculate();
        exchange->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(exchange));
        // Ctrl+B goes to the focused widget, or to the exchange window itself if nothing has
        // focus. It records the bet and opens the ledger window, which is found in the same way.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : exchange, Qt::Key_B,
                        Qt::ControlModifier);
        LedgerWindow *ledger = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *found = qobject_cast<LedgerWindow *>(top))
                ledger = found;
        QVERIFY(ledger);
        QCOMPARE(ledger->shown().size(), size_t(1));
        const LedgerBet matched = *ledger->shown().front();
        std::vector<LedgerRow> expected = matchedBet().rows;
        for (LedgerRow &row : expected)
            row.oddsTyped = money(row.odds.toLatin1().constData()); // as typed, with the user's mark
        QCOMPARE(matched.rows, expected);
        QCOMPARE(matched.marketRate, QStringLiteral("5"));
        QVERIFY(ledger->store()->settle(matched.id, {SettlementKind::NoneWins, -1}));
        // Settled with no row winning, the matched bet loses 686 cents, the -6.86 seen in
        // settleInTheTable.
        QCOMPARE(ledger->store()->bet(matched.id)->profitCents, qint64(-686));
    }
};

// With QtWidgets in use, QTEST_MAIN creates the QApplication that the windows need.
QTEST_MAIN(TestLedgerWindow)
#include "tst_ledger_window.moc"
