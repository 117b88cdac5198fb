// SPDX-License-Identifier: GPL-3.0-or-later
// The ledger's sums against a plain reference on random ledgers: each bet's
// result worked out again in whole numbers (odds, rates and stakes of a few
// decimals fit in 128 bits), the drawdown over every pair of moments, the
// months in a map.

#include "calculator/ledger/LedgerSums.h"
#include "tests/ledger/LedgerSamples.h"

#include <QRandomGenerator>
#include <QTest>

#include <map>

using namespace quorvane;
using namespace quorvane::testing;

namespace {

// A 128-bit integer keeps every product and sum of the reference exact, so it never rounds.
__extension__ using Wide = __int128;

// Amounts in units of 1 / Scale of a cent: odds and rates carry two decimals.
constexpr Wide Scale = 100 * 100 * 100; // a hundredth of the odds, of the percent, and the percent itself

// Reads a dotted decimal as a whole number of hundredths. The fraction is padded or cut to two
// digits, so "2.5" gives 250, "3" gives 300 and "1.234" gives 123. An empty string gives 0, so a
// missing rate charges nothing.
Wide hundredths(const QString &dotted)
{
    if (dotted.isEmpty())
        return 0;
    const qsizetype point = dotted.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? dotted : dotted.left(point);
    QString fraction = point < 0 ? QString() : dotted.mid(point + 1);
    fraction = (fraction + QStringLiteral("00")).left(2);
    return Wide(whole.toLongLong()) * 100 + fraction.toLongLong();
}

// The expected profit and commission of one bet, in whole cents.
struct Reference {
    qint64 profit = 0;
    qint64 commission = 0;
};

// Works out a bet's result row by row in units of 1 / Scale of a cent. Bookmaker rows pay
// commission each on their own gain. Exchange and lay rows are pooled and pay the market rate once
// on a positive pool. Bets that countsInSums rejects give zeros.
Reference reference(const LedgerBet &bet)
{
    if (!countsInSums(bet))
        return {};
    // Commission in units of a hundredth of a percent: the bookmaker's and
    // the market's charges are whole numbers of 1 / (Scale Fine) of a cent.
    constexpr Wide Fine = 100 * 100;
    // bookmakerFine and commissionFine count in units of 1 / (Scale Fine) of a cent, and exchange
    // counts in 1 / Scale.
    Wide bookmakerFine = 0, exchange = 0, commissionFine = 0;
    for (const LedgerRow &row : bet.rows) {
        // Only a RowWins settlement naming this row's selection makes the row win, so NoneWins,
        // Void and a default settlement lose every row.
        const bool wins = bet.settlement.kind == SettlementKind::RowWins && bet.settlement.row == row.selection;
        const Wide stake = Wide(row.stakeCents) * Scale;
        // A stake of 500 cents at odds 2.5 gives 500 × 150 × 100 × 100 = 750000000 units, which is
        // 750 cents.
        const Wide winnings = Wide(row.stakeCents) * (hundredths(row.odds) - 100) * 100 * 100;
        Wide result = 0;
        // A lay turns a back bet's sign around. Free-stake rows lose nothing, and only the
        // returned kind adds the stake to a win.
        switch (row.kind) {
        case LedgerRowKind::Back:
            result = wins ? winnings : -stake;
            break;
        case LedgerRowKind::Lay:
            result = wins ? -winnings : stake;
            break;
        case LedgerRowKind::FreeStakeNotReturned:
            result = wins ? winnings : 0;
            break;
        case LedgerRowKind::FreeStakeReturned:
            result = wins ? winnings + stake : 0;
            break;
        }
        // A lay always goes to the exchange pool, whatever its atExchange flag says.
        if (row.atExchange || row.kind == LedgerRowKind::Lay) {
            exchange += result;
        } else {
            // The rate is in hundredths of a percent, so result times rate lands in Fine units. A
            // result of 1000 at 5% (500) charges 500000, which is 1000 × Fine × 0.05.
            const Wide charged = result > 0 ? result * hundredths(row.commission) : 0;
            commissionFine += charged;
            bookmakerFine += result * Fine - charged;
        }
    }
    // The pool is charged as a whole, so exchange rows of +1000 and −400 pay the market rate on
    // 600.
    const Wide market = exchange > 0 ? exchange * hundredths(bet.marketRate) : 0;
    const Wide profitFine = bookmakerFine + exchange * Fine - market;
    commissionFine += market;
    // Division truncates toward zero, so −12.7 cents becomes −12, and the ledger must round the
    // same way.
    return {qint64(profitFine / (Scale * Fine)), qint64(commissionFine / (Scale * Fine))};
}

// Draws a number from low to high with up to two decimals and drops a trailing zero. 250
// hundredths gives "2.5", 300 gives "3" and 305 gives "3.05".
QString randomDecimal(QRandomGenerator &random, int low, int high)
{
    const int hundredths = random.bounded(low * 100, high * 100 + 1);
    QString text = QString::number(hundredths / 100);
    if (hundredths % 100)
        text += QLatin1Char('.') + QStringLiteral("%1").arg(hundredths % 100, 2, 10, QLatin1Char('0'));
    if (text.endsWith(QLatin1Char('0')) && text.contains(QLatin1Char('.')))
        text.chop(1);
    return text;
}

LedgerBet randomBet(QRandomGenerator &random, int index)
{
    LedgerBet bet;
    // An index of 0 to 399 maps to months 1 to 12, since 399 × 12 / 400 truncates to 11.
    // Zero-padded fields keep the text sorting in time order.
    bet.placed = QStringLiteral("2026-%1-%2T%3:00:00")
                     .arg(1 + index * 12 / 400, 2, 10, QLatin1Char('0'))
                     .arg(1 + random.bounded(28), 2, 10, QLatin1Char('0'))
                     .arg(10 + index % 10);
    // One bet in three has no market rate.
    bet.marketRate = random.bounded(3) ? randomDecimal(random, 0, 10) : QString();
    const int selections = 1 + random.bounded(4);
    for (int s = 0; s < selections; ++s) {
        const LedgerRowKind kind = LedgerRowKind(random.bounded(4));
        // A lay is always at the exchange, and other kinds are at the exchange half the time.
        const bool atExchange = kind == LedgerRowKind::Lay || random.bounded(2);
        const QString odds = randomDecimal(random, 1, 30);
        const qint64 stake = random.bounded(1, 100000);
        // Only bookmaker rows get a commission rate, from 0 to 8.
        LedgerRow row = ledgerRow(s, QString::number(s), odds, stake, kind, atExchange, 0,
                                  atExchange ? QString() : randomDecimal(random, 0, 8));
        if (kind == LedgerRowKind::Lay)
            row.liabilityCents = qint64(Wide(stake) * (hundredths(odds) - 100) / 100);
        bet.rows.push_back(row);
        if (random.bounded(3) == 0) // a lay matching the back bet of the same selection
            bet.rows.push_back(
                ledgerRow(s, QString::number(s), randomDecimal(random, 1, 30), stake, LedgerRowKind::Lay, true, stake));
    }
    // Out of ten: six RowWins on a random selection, two NoneWins, one Void and one default
    // settlement.
    const int pick = random.bounded(10);
    bet.settlement = pick < 6 ? Settlement{SettlementKind::RowWins, random.bounded(selections)}
        : pick < 8            ? Settlement{SettlementKind::NoneWins, -1}
        : pick < 9            ? Settlement{SettlementKind::Void, -1}
                              : Settlement{};
    return bet;
}

} // namespace

class TestLedgerSums : public QObject {
    Q_OBJECT

private slots:
    void againstReference_data()
    {
        QTest::addColumn<quint32>("draw"); // where the random ledger's numbers start
        // Fixed seeds make each failing ledger reproducible.
        for (quint32 draw : {1u, 2u, 3u, 20261213u, 77u})
            QTest::newRow(qPrintable(QStringLiteral("random ledger %1").arg(draw))) << draw;
    }

    void againstReference()
    {
        QFETCH(quint32, draw);
        QRandomGenerator random(draw);
        std::vector<LedgerBet> bets;
        for (int i = 0; i < 400; ++i) {
            LedgerBet bet = randomBet(random, i);
            // applySettlement has to accept every random bet, including one with a default
            // settlement.
            QVERIFY(applySettlement(bet, bet.settlement));
            bets.push_back(bet);
        }
        // A stable sort keeps equal timestamps in the order they were drawn, which the drawdown
        // and running balance depend on.
        std::stable_sort(bets.begin(), bets.end(),
                         [](const LedgerBet &a, const LedgerBet &b) { return a.placed < b.placed; });

        qint64 staked = 0, profit = 0, commission = 0, balance = 0;
        // The leading 0 makes a loss on the first bet count as drawdown from the start.
        std::vector<qint64> balances{0};
        std::map<QString, qint64> months;
        for (const LedgerBet &bet : bets) {
            const Reference expected = reference(bet);
            QCOMPARE(bet.profitCents, expected.profit);
            QCOMPARE(bet.commissionCents, expected.commission);
            // Bets that don't count are still checked above for zero profit and commission.
            if (!countsInSums(bet))
                continue;
            // Staked counts back stakes and lay liabilities, and free stakes add nothing.
            for (const LedgerRow &row : bet.rows)
                staked += row.kind == LedgerRowKind::Back ? row.stakeCents
                    : row.kind == LedgerRowKind::Lay      ? row.liabilityCents
                                                          : 0;
            profit += expected.profit;
            commission += expected.commission;
            balance += expected.profit;
            balances.push_back(balance);
            // The first seven characters, such as "2026-03", name the month.
            months[bet.placed.left(7)] += expected.profit;
        }
        qint64 drawdown = 0;
        // Drawdown is the largest fall from any balance to any later one. The balances 0, 50, −20,
        // 30 give 70.
        for (size_t i = 0; i < balances.size(); ++i)
            for (size_t j = i + 1; j < balances.size(); ++j)
                drawdown = std::max(drawdown, balances[i] - balances[j]);

        const LedgerSums sums = sumLedger(bets);
        QCOMPARE(sums.staked, staked);
        QCOMPARE(sums.profit, profit);
        QCOMPARE(sums.returned, staked + profit);
        QCOMPARE(sums.commission, commission);
        QCOMPARE(sums.drawdown, drawdown);
        QVERIFY(sums.roi);
        // ROI is in hundredths of a percent, truncated, so 842 × 10000 / 10000 gives 842, which is
        // 8.42%.
        QCOMPARE(*sums.roi, qint64(Wide(profit) * 10000 / staked));
        QCOMPARE(sums.byMonth, (std::vector<std::pair<QString, qint64>>(months.begin(), months.end())));
        QCOMPARE(runningBalance(bets).back(), balance);
    }

    void dutchOnTheSecondRow()
    {
        LedgerBet bet = dutchBet();
        QVERIFY(applySettlement(bet, {SettlementKind::RowWins, 1}));
        const LedgerSums sums = sumLedger({bet});
        QCOMPARE(sums.staked, qint64(10000));
        QCOMPARE(sums.returned, qint64(10842));
        QCOMPARE(sums.profit, qint64(842));
        QCOMPARE(sums.roi, std::optional<qint64>(842));
    }

    void nothingStaked()
    {
        LedgerBet bet = dutchBet();
        // One bet is voided and the other left as built, and neither counts. With nothing staked
        // there is no ROI and no month.
        QVERIFY(applySettlement(bet, {SettlementKind::Void, -1}));
        const LedgerSums sums = sumLedger({bet, dutchBet()});
        QCOMPARE(sums.staked, qint64(0));
        QVERIFY(!sums.roi);
        QVERIFY(sums.byMonth.empty());
    }
};

QTEST_GUILESS_MAIN(TestLedgerSums)
#include "tst_ledger_sums.moc"
