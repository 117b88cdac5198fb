// SPDX-License-Identifier: GPL-3.0-or-later
// The exchange calculator: worked cases as texts, each mode against a brute
// force over the step grid on small random cases (the best value and the
// tie rule), and the input problems.

#include "calculator/core/Exchange.h"
#include "calculator/core/NumberRules.h"
#include "tests/support/GridText.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <functional>
#include <numeric>
#include <tuple>

using namespace quorvane;
using namespace quorvane::testing;

// Checks the exchange calculator with Qt Test in three ways: tables of worked cases compare every
// formatted stake, liability, outcome and total; tables of bad inputs compare the reported
// problem, field and row; and four seeded random runs compare calculateExchange, one mode each,
// against a brute force over whole numbers of steps. The helpers turn compact row texts into an
// ExchangeInput and turn results back into "a|b" texts. All data is written with a comma as the
// decimal mark and passed through inLocale before use. The brute force uses exact fractions and
// counts stakes in steps, so the step size and the commission rate never enter its comparisons as
// rounded values.
Q_DECLARE_METATYPE(quorvane::ExchangeMode)
Q_DECLARE_METATYPE(quorvane::ExchangeProblem)
Q_DECLARE_METATYPE(quorvane::ExchangeField)

namespace {

// Parses a step setting; qFatal stops the whole run on bad test data rather than going on with a
// default step.
StakeStep stepOf(const QString &settingText)
{
    const std::optional<StakeStep> step = StakeStep::fromSetting(settingText);
    if (!step)
        qFatal("no step: %s", qPrintable(settingText));
    return *step;
}

// Reads a number with readNumber and stops the run on failure, so a typo in test data cannot pass
// as some default value.
Exact valueOf(const QString &text)
{
    const std::optional<Exact> value = readNumber(text);
    if (!value)
        qFatal("no number: %s", qPrintable(text));
    return *value;
}

// Any text but "snr" or "sr", the empty text included, gives Qualifying, so a row written without
// a fourth field is a qualifying bet.
BackBetKind kindOf(const QString &text)
{
    if (text == QLatin1String("snr"))
        return BackBetKind::FreeStakeNotReturned;
    if (text == QLatin1String("sr"))
        return BackBetKind::FreeStakeReturned;
    return BackBetKind::Qualifying;
}

// A row is written "odds", or for a matched pair "lay odds|back odds|back
// stake|kind" (kind q, snr or sr); commas as in GridText.
ExchangeInput inputOf(ExchangeMode mode, const QStringList &rows, const QString &amount, const QString &commission)
{
    ExchangeInput input;
    input.mode = mode;
    input.amount = inLocale(amount);
    input.commission = inLocale(commission);
    // Every table case uses a step of 0.01; smallCase replaces it after this call.
    input.step = stepOf(QStringLiteral("0.01"));
    for (int i = 0; i < rows.size(); ++i) {
        // QStringList::value gives an empty string for a missing index, so a plain "odds" row
        // leaves back odds and back stake empty.
        const QStringList fields = rows[i].split(u'|');
        ExchangeRowInput row;
        // Labels R1, R2 … in input order, which workedCases uses to check that result rows keep
        // both order and label.
        row.label = QStringLiteral("R%1").arg(i + 1);
        row.odds = inLocale(fields.value(0));
        row.backOdds = inLocale(fields.value(1));
        row.backStake = inLocale(fields.value(2));
        row.backKind = kindOf(fields.value(3));
        input.rows.push_back(row);
    }
    return input;
}

// Joins stake and liability as "stake|liability"; a mode with no liability gives texts like
// "57,14|", as in the back dutch rows.
QStringList rowTexts(const ExchangeResult &result)
{
    QStringList texts;
    for (const ExchangeRowResult &row : result.rows)
        texts << row.stake + u'|' + row.liability;
    return texts;
}

// Joins each outcome's value before and after commission as "before|after", the form of the
// expectedOutcomes column.
QStringList outcomeTexts(const ExchangeResult &result)
{
    QStringList texts;
    for (const ExchangeOutcome &outcome : result.outcomes)
        texts << outcome.before + u'|' + outcome.after;
    return texts;
}

// canonicalize reduces the fraction, so 250/100 becomes 5/2; the get_den() == 1 tests in countsOf
// and backDutchIsBest depend on reduced values.
Exact fraction(qint64 numerator, long denominator)
{
    Exact value(long(numerator), denominator);
    value.canonicalize();
    return value;
}

// Every way of laying `rows` rows with at most `most` steps in all, each
// visited as its step counts.
void everyChoice(std::size_t rows, long most, bool exactlyMost,
                 const std::function<void(const std::vector<long> &)> &visit)
{
    // One counts vector is reused for every visit, so a visitor that keeps a choice must copy it.
    // rows must be at least 1, or counts[row] is read out of range.
    std::vector<long> counts(rows, 0);
    // Each row but the last takes 0 … left steps; the last takes all that is left when
    // exactlyMost, else 0 … left. With 2 rows and most 2, exactlyMost visits (0,2), (1,1), (2,0);
    // otherwise it also visits (0,0), (0,1) and (1,0).
    std::function<void(std::size_t, long)> walk = [&](std::size_t row, long left) {
        if (row + 1 == rows) {
            for (long n = exactlyMost ? left : 0; n <= left; ++n) {
                counts[row] = n;
                visit(counts);
            }
            return;
        }
        for (long n = 0; n <= left; ++n) {
            counts[row] = n;
            walk(row + 1, left - n);
        }
    };
    walk(0, most);
}

// Sorted from the largest down, so the vector's lexicographic < compares the worst loss first,
// then the next worst: the order the lay checks use to rank choices.
std::vector<Exact> sortedDown(std::vector<Exact> values)
{
    std::sort(values.begin(), values.end(), std::greater<>());
    return values;
}

std::vector<Exact> sortedUp(std::vector<Exact> values)
{
    std::sort(values.begin(), values.end());
    return values;
}

// Each row's loss when it wins, in steps, for laying `counts` steps.
std::vector<Exact> lossesOf(const std::vector<Exact> &odds, const std::vector<long> &counts)
{
    // A lay of n_i steps at odds o_i pays n_i(o_i − 1) when row i wins, while the other lays keep
    // total − n_i, so row i's loss is n_i·o_i − total. For odds 3 and 6 with counts 2 and 1 the
    // total is 3, and both losses are 3. Commission is not counted.
    long total = 0;
    for (long n : counts)
        total += n;
    std::vector<Exact> losses;
    for (std::size_t i = 0; i < odds.size(); ++i)
        losses.push_back(counts[i] * odds[i] - total);
    return losses;
}

// The whole part of a value of 0 or more.
long wholePart(const Exact &x)
{
    // Integer division of the numerator by the denominator truncates, which for values of 0 or
    // more is the floor: 7/2 gives 3.
    return mpz_class(x.get_num() / x.get_den()).get_si();
}

Exact afterCommission(const Exact &net, const Exact &rate)
{
    // Only a positive net pays commission: a net of 2 at 5 % leaves 1,90, while −8 and 0 stay as
    // they are, matching the "one market" worked case.
    return sgn(net) > 0 ? Exact(net - net * rate) : net;
}

// Step settings as fromSetting reads them, with a point as the mark.
const char *const Steps[] = {"0.5", "1", "2", "0.37"};
// Commission percentages with a comma as the mark; the empty text means no commission.
const char *const Commissions[] = {"", "2", "5", "6,5"};

// A random case: the input given to the calculator, plus the same odds, step and commission rate
// as exact values for the brute force.
struct SmallCase {
    ExchangeInput input;
    std::vector<Exact> odds;
    Exact step;
    Exact rate;
};

SmallCase smallCase(QRandomGenerator &random, ExchangeMode mode, int maxRows)
{
    SmallCase c;
    const QString stepText = QString::fromLatin1(Steps[random.bounded(int(std::size(Steps)))]);
    // The exact step is read from the comma form through inLocale, while the input's step is built
    // from the point form at the end of this function.
    c.step = valueOf(inLocale(QString(stepText).replace(u'.', u',')));
    const QString commission = QString::fromLatin1(Commissions[random.bounded(int(std::size(Commissions)))]);
    // The percentage becomes a rate: "6,5" gives 6,5 / 100 = 13/200, and the empty text gives 0.
    c.rate = commission.isEmpty() ? Exact(0) : Exact(valueOf(inLocale(commission)) / 100);
    QStringList rows;
    const int rowCount = 1 + int(random.bounded(maxRows));
    for (int i = 0; i < rowCount; ++i) {
        // Odds from 1,01 to 10,00 in hundredths, so every row's odds are above 1.
        c.odds.push_back(fraction(101 + random.bounded(900), 100));
        // writeNumber's locale mark is swapped for a comma, because inputOf passes each row
        // through inLocale again.
        rows << QString(writeNumber(c.odds.back())).replace(QLocale().decimalPoint(), QStringLiteral(","));
    }
    // The amount is left empty here; each random test sets it afterwards. Rows carry odds only, so
    // back fields stay empty until backAndLayIsBest fills them.
    c.input = inputOf(mode, rows, QString(), commission);
    c.input.step = stepOf(stepText);
    return c;
}

// Turns each stake back into a whole count of steps: with a step of 0,37, a stake of 1,11 gives 3.
// Any stake that is not a whole number of steps stops the run.
std::vector<long> countsOf(const ExchangeResult &result, const Exact &step)
{
    std::vector<long> counts;
    for (const ExchangeRowResult &row : result.rows) {
        const Exact n = valueOf(row.stake) / step;
        if (n.get_den() != 1)
            qFatal("stake %s is no whole number of steps", qPrintable(row.stake));
        counts.push_back(n.get_num().get_si());
    }
    return counts;
}

// Failure message for the random tests: amount, commission, step, each row's odds and the stakes
// the calculator chose.
QString describe(const SmallCase &c, const ExchangeResult &result)
{
    QString text = QStringLiteral("amount %1, commission %2, step %3, odds")
                       .arg(c.input.amount, c.input.commission, c.input.step.amount());
    for (const ExchangeRowInput &row : c.input.rows)
        text += u' ' + row.odds;
    text += QStringLiteral("; stakes");
    for (const ExchangeRowResult &row : result.rows)
        text += u' ' + row.stake;
    return text;
}

// Random cases checked by each of the four brute-force tests.
constexpr int SmallCases = 300;

} // namespace

// Qt Test pairs each slot with the _data slot of the same name to run it once per table row; the
// four …IsBest slots have no table and draw their own random cases.
class TestExchange : public QObject {
    Q_OBJECT

private slots:
    void workedCases_data();
    void workedCases();
    void marketCommission_data();
    void marketCommission();
    void problems_data();
    void problems();
    void layToLiabilityIsBest();
    void layForStakeIsBest();
    void backDutchIsBest();
    void backAndLayIsBest();
};

void TestExchange::workedCases_data()
{
    // clang-format off
    QTest::addColumn<ExchangeMode>("mode");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("commission");
    // A non-empty list makes workedCases call evaluateExchange with these stakes instead of having
    // calculateExchange choose them.
    QTest::addColumn<QStringList>("givenStakes"); // placed as they are; empty: calculated
    QTest::addColumn<QStringList>("expectedRows");     // stake|liability
    QTest::addColumn<QStringList>("expectedOutcomes"); // before|after
    QTest::addColumn<QString>("totalStake");
    QTest::addColumn<QString>("totalLiability");
    QTest::addColumn<QString>("lowestAfter");

    // Rounding the exact stakes (9,785 ...) to the nearest cent would lose up to 100,07.
    QTest::newRow("lay to a liability of 100")
        << ExchangeMode::LayToLiability << QStringList{"16", "8,4", "10,5", "29", "20"} << "100" << "5" << QStringList{}
        << QStringList{"9,78|146,70", "18,63|137,86", "14,90|141,55", "5,39|150,92", "7,82|148,58"}
        << QStringList{"-99,96|-99,96", "-99,97|-99,97", "-99,93|-99,93", "-99,79|-99,79", "-99,88|-99,88", "56,52|53,69"}
        << "56,52" << "725,61" << "-99,97";
    // 29,41 / 14,71 / 5,88 has the same largest loss but loses 38,23 where this loses 38,20.
    QTest::newRow("lay for a total stake of 50")
        << ExchangeMode::LayForStake << QStringList{"3", "6", "15"} << "50" << "" << QStringList{}
        << QStringList{"29,42|58,84", "14,70|73,50", "5,88|82,32"}
        << QStringList{"-38,26|-38,26", "-38,20|-38,20", "-38,20|-38,20", "50,00|50,00"}
        << "50,00" << "214,66" << "-38,26";
    // 57,14 at 3 returns 171,42 and 42,86 at 4 returns 171,44, so the nets before commission are
    // 71,42 and 71,44 on the capital of 100.
    QTest::newRow("back dutch of 100, commission on the net win")
        << ExchangeMode::BackDutch << QStringList{"3", "4"} << "100" << "5" << QStringList{}
        << QStringList{"57,14|", "42,86|"} << QStringList{"71,42|67,84", "71,44|67,86"}
        << "100,00" << "" << "67,84";
    // Stakes given as 10 and 10: the row at 1,2 returns 12 − 20 = −8 and pays nothing; the row at
    // 2,2 returns 22 − 20 = 2, and 5 % of that leaves 1,90.
    QTest::newRow("one market: commission on its net win, none on its net loss")
        << ExchangeMode::BackDutch << QStringList{"1,2", "2,2"} << "" << "5" << QStringList{"10", "10"}
        << QStringList{"10,00|", "10,00|"} << QStringList{"-8,00|-8,00", "2,00|1,90"}
        << "20,00" << "" << "-8,00";
    // Back 100 at 2,5, lay 98,04 at 2,6: liability 98,04 × 1,6 ≈ 156,86. If the back bet wins, 150
    // − 156,86 = −6,86; if the lay wins, −100 + 98,04 = −1,96 before commission and −100 + 98,04 ×
    // 0,95 ≈ −6,86 after it.
    QTest::newRow("qualifying bet")
        << ExchangeMode::BackAndLay << QStringList{"2,6|2,5|100|q"} << "" << "5" << QStringList{}
        << QStringList{"98,04|156,86"} << QStringList{"-6,86|-6,86", "-1,96|-6,86"}
        << "98,04" << "156,86" << "-6,86";
    // The usual rounding, 7,77, gives 7,36 at worst.
    QTest::newRow("free bet, stake not returned")
        << ExchangeMode::BackAndLay << QStringList{"5,2|5|10|snr"} << "" << "5" << QStringList{}
        << QStringList{"7,76|32,59"} << QStringList{"7,40|7,40", "7,76|7,37"}
        << "7,76" << "32,59" << "7,37";
    QTest::newRow("free bet, stake returned")
        << ExchangeMode::BackAndLay << QStringList{"5,2|5|10|sr"} << "" << "5" << QStringList{}
        << QStringList{"9,71|40,78"} << QStringList{"9,21|9,21", "9,71|9,22"}
        << "9,71" << "40,78" << "9,21";
    // 10^13 steps.
    QTest::newRow("lay to a liability of 100 000 000 000")
        << ExchangeMode::LayToLiability << QStringList{"3", "4", "5"} << "100000000000" << "5" << QStringList{}
        << QStringList{"153846153846,15|307692307692,30", "115384615384,61|346153846153,83", "92307692307,69|369230769230,76"}
        << QStringList{"-100000000000,00|-100000000000,00", "-99999999999,99|-99999999999,99",
                       "-100000000000,00|-100000000000,00", "361538461538,45|343461538461,52"}
        << "361538461538,45" << "1023076923076,89" << "-100000000000,00";
    // Odds of 21 decimals: beyond machine words.
    QTest::newRow("lay to a liability, odds of 21 decimals")
        << ExchangeMode::LayToLiability << QStringList{"3,000000000000000000001", "4", "5"} << "100" << "5" << QStringList{}
        << QStringList{"153,83|307,66", "115,37|346,11", "92,30|369,20"}
        << QStringList{"-99,99|-99,99", "-99,98|-99,98", "-100,00|-100,00", "361,50|343,42"}
        << "361,50" << "1022,97" << "-100,00";
    // Just outside the book that counts as unbounded (2,5 / 100 000 below 100 %).
    QTest::newRow("lay to a liability, book of 99,9975 %")
        << ExchangeMode::LayToLiability << QStringList{"2", "2,0001"} << "10" << "" << QStringList{}
        << QStringList{"200010,00|200010,00", "200000,00|200020,00"}
        << QStringList{"-10,00|-10,00", "-10,00|-10,00", "400010,00|400010,00"}
        << "400010,00" << "400030,00" << "-10,00";
    // At 1,00 and at 0,99 the worse outcome is 0,99: the better one decides.
    QTest::newRow("pair: a tie on the worse outcome")
        << ExchangeMode::BackAndLay << QStringList{"1,5|2,49|1|snr"} << "" << "" << QStringList{}
        << QStringList{"1,00|0,50"} << QStringList{"0,99|0,99", "1,00|1,00"}
        << "1,00" << "0,50" << "0,99";
    // 1,00 and 1,01 give the same two outcomes: the smaller lay.
    QTest::newRow("pair: a tie on both outcomes")
        << ExchangeMode::BackAndLay << QStringList{"2|3,01|1|snr"} << "" << "" << QStringList{}
        << QStringList{"1,00|1,00"} << QStringList{"1,01|1,01", "1,00|1,00"}
        << "1,00" << "1,00" << "1,00";
    // A point pasted as the mark is still read as the decimal mark: 2,5 on each row, so 10 splits
    // 5 and 5.
    QTest::newRow("odds pasted with the other mark")
        << ExchangeMode::BackDutch << QStringList{"2.5", "2.5"} << "10" << "" << QStringList{}
        << QStringList{"5,00|", "5,00|"} << QStringList{"2,50|2,50", "2,50|2,50"}
        << "10,00" << "" << "2,50";
    // Fractional 3/2 and American +150 are both decimal 2,5, so the results are the same as in the
    // row above.
    QTest::newRow("fractional and American odds")
        << ExchangeMode::BackDutch << QStringList{"3/2", "+150"} << "10" << "" << QStringList{}
        << QStringList{"5,00|", "5,00|"} << QStringList{"2,50|2,50", "2,50|2,50"}
        << "10,00" << "" << "2,50";
    // clang-format on
}

void TestExchange::workedCases()
{
    QFETCH(ExchangeMode, mode);
    QFETCH(QStringList, rows);
    QFETCH(QString, amount);
    QFETCH(QString, commission);
    QFETCH(QStringList, givenStakes);
    QFETCH(QStringList, expectedRows);
    QFETCH(QStringList, expectedOutcomes);
    QFETCH(QString, totalStake);
    QFETCH(QString, totalLiability);
    QFETCH(QString, lowestAfter);

    const ExchangeInput input = inputOf(mode, rows, amount, commission);
    std::vector<QString> stakes;
    for (const QString &stake : givenStakes)
        stakes.push_back(inLocale(stake));
    // evaluateExchange only prices the given stakes; calculateExchange chooses them itself.
    const ExchangeResult result = givenStakes.isEmpty() ? calculateExchange(input) : evaluateExchange(input, stakes);
    QCOMPARE(result.problem, ExchangeProblem::None);
    QCOMPARE(rowTexts(result), inLocale(expectedRows));
    QCOMPARE(outcomeTexts(result), inLocale(expectedOutcomes));
    QCOMPARE(result.totalStake, inLocale(totalStake));
    QCOMPARE(result.totalLiability, inLocale(totalLiability));
    QCOMPARE(result.lowestAfter, inLocale(lowestAfter));
    // Result rows must keep the input order: inputRow is the row's own index and its label is
    // passed through unchanged.
    for (std::size_t n = 0; n < result.rows.size(); ++n) {
        QCOMPARE(result.rows[n].inputRow, int(n));
        QCOMPARE(result.rows[n].label, input.rows[n].label);
    }
}

void TestExchange::marketCommission_data()
{
    QTest::addColumn<QString>("net");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("commission");

    // 5 % of a net win of 2 is 0,10.
    QTest::newRow("net win") << "2"
                             << "5"
                             << "0,10";
    QTest::newRow("net loss") << "-8"
                              << "5"
                              << "0,00";
    QTest::newRow("nothing won") << "0"
                                 << "5"
                                 << "0,00";
    // 5 % of 1,99 is 0,0995, and it is truncated to 0,09, not rounded to 0,10.
    QTest::newRow("truncated to the cent") << "1,99"
                                           << "5"
                                           << "0,09";
    QTest::newRow("no rate") << "100"
                             << ""
                             << "0,00";
    // A net that is not a number gives an empty text rather than a commission.
    QTest::newRow("no number") << "x"
                               << "5"
                               << "";
}

void TestExchange::marketCommission()
{
    QFETCH(QString, net);
    QFETCH(QString, rate);
    QFETCH(QString, commission);
    QCOMPARE(quorvane::marketCommission(inLocale(net), inLocale(rate)), inLocale(commission));
}

void TestExchange::problems_data()
{
    // clang-format off
    QTest::addColumn<ExchangeMode>("mode");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("commission");
    QTest::addColumn<ExchangeProblem>("problem");
    QTest::addColumn<ExchangeField>("field");
    QTest::addColumn<int>("row");

    // One letter per mode keeps each table row on a single line.
    const auto L = ExchangeMode::LayToLiability;
    const auto S = ExchangeMode::LayForStake;
    const auto D = ExchangeMode::BackDutch;
    const auto B = ExchangeMode::BackAndLay;
    // A row of −1 marks a problem with a whole-input field or with the book as a whole; only row
    // problems give a row index.
    QTest::newRow("no row") << L << QStringList{"", ""} << "10" << "" << ExchangeProblem::NoRow << ExchangeField::Odds << 0;
    QTest::newRow("odds no number, after an empty row") << S << QStringList{"3", "", "2x"} << "10" << "" << ExchangeProblem::NotANumber << ExchangeField::Odds << 2;
    QTest::newRow("odds negative") << D << QStringList{"-3"} << "10" << "" << ExchangeProblem::NotANumber << ExchangeField::Odds << 0;
    QTest::newRow("odds -2, no American odds") << D << QStringList{"3", "-2"} << "10" << "" << ExchangeProblem::NotANumber << ExchangeField::Odds << 1;
    QTest::newRow("odds 0/1") << D << QStringList{"0/1"} << "10" << "" << ExchangeProblem::OddsTooLow << ExchangeField::Odds << 0;
    QTest::newRow("odds of 1") << D << QStringList{"3", "1"} << "10" << "" << ExchangeProblem::OddsTooLow << ExchangeField::Odds << 1;
    QTest::newRow("odds with a group separator") << D << QStringList{"1.000"} << "10" << "" << ExchangeProblem::NotANumber << ExchangeField::Odds << 0;
    QTest::newRow("amount empty") << L << QStringList{"3"} << "" << "" << ExchangeProblem::NotANumber << ExchangeField::Amount << -1;
    QTest::newRow("amount negative") << S << QStringList{"3"} << "-5" << "" << ExchangeProblem::NotANumber << ExchangeField::Amount << -1;
    QTest::newRow("amount below a step") << S << QStringList{"3"} << "0,009" << "" << ExchangeProblem::TooSmall << ExchangeField::Amount << -1;
    QTest::newRow("liability that lays nothing") << L << QStringList{"16", "3"} << "0" << "" << ExchangeProblem::TooSmall << ExchangeField::Amount << -1;
    QTest::newRow("capital of 0") << D << QStringList{"3"} << "0" << "" << ExchangeProblem::TooSmall << ExchangeField::Amount << -1;
    QTest::newRow("commission no number") << D << QStringList{"3"} << "10" << "5%" << ExchangeProblem::NotANumber << ExchangeField::Commission << -1;
    QTest::newRow("commission negative") << D << QStringList{"3"} << "10" << "-1" << ExchangeProblem::NotANumber << ExchangeField::Commission << -1;
    QTest::newRow("commission of 100") << S << QStringList{"3"} << "10" << "100" << ExchangeProblem::CommissionTooHigh << ExchangeField::Commission << -1;
    // 1/2 + 1/4 + 1/4 is exactly 100 %.
    QTest::newRow("book of 100 %") << L << QStringList{"2", "4", "4"} << "10" << "" << ExchangeProblem::Unbounded << ExchangeField::Odds << -1;
    // 1/2 + 1/2,00004 leaves 1 − B = 1/100 000, below the limit of 2/100 000 for two rows that
    // layToLiabilityIsBest also applies.
    QTest::newRow("book within 2 / 100 000 of 100 %") << L << QStringList{"2", "2,00004"} << "10" << "" << ExchangeProblem::Unbounded << ExchangeField::Odds << -1;
    QTest::newRow("book over 100 %") << L << QStringList{"2", "2", "9"} << "10" << "" << ExchangeProblem::Unbounded << ExchangeField::Odds << -1;
    QTest::newRow("pair: back odds missing") << B << QStringList{"2,6|2,5|100", "3||10"} << "" << "" << ExchangeProblem::NotANumber << ExchangeField::BackOdds << 1;
    QTest::newRow("pair: back odds of 1") << B << QStringList{"2,6|1|100"} << "" << "" << ExchangeProblem::OddsTooLow << ExchangeField::BackOdds << 0;
    QTest::newRow("pair: back stake no number") << B << QStringList{"2,6|2,5|ten"} << "" << "" << ExchangeProblem::NotANumber << ExchangeField::BackStake << 0;
    QTest::newRow("pair: back stake 0") << B << QStringList{"2,6|2,5|0"} << "" << "" << ExchangeProblem::TooSmall << ExchangeField::BackStake << 0;
    QTest::newRow("pair: back bet without lay odds") << B << QStringList{"|2,5|100"} << "" << "" << ExchangeProblem::NotANumber << ExchangeField::Odds << 0;
    // clang-format on
}

void TestExchange::problems()
{
    QFETCH(ExchangeMode, mode);
    QFETCH(QStringList, rows);
    QFETCH(QString, amount);
    QFETCH(QString, commission);
    QFETCH(ExchangeProblem, problem);
    QFETCH(ExchangeField, field);
    QFETCH(int, row);

    // Each problem case runs through calculateExchange with the default step of 0,01.
    const ExchangeResult result = calculateExchange(inputOf(mode, rows, amount, commission));
    QCOMPARE(result.problem, problem);
    QCOMPARE(result.field, field);
    QCOMPARE(result.faultyRow, row);
    // A problem must leave no partial rows or outcomes behind.
    QVERIFY(result.rows.empty());
    QVERIFY(result.outcomes.empty());
}

void TestExchange::layToLiabilityIsBest()
{
    // A fixed seed, so a failing case recurs on every run.
    QRandomGenerator random(30);
    // checked goes up only for cases that reach the brute force, so unbounded and oversized books
    // do not count toward the 300.
    for (int checked = 0; checked < SmallCases;) {
        SmallCase c = smallCase(random, ExchangeMode::LayToLiability, 3);
        Exact book = 0;
        for (const Exact &o : c.odds)
            book += 1 / o;
        // The liability in steps, from 0 to 19,99 in hundredths, so it is often not a whole number
        // of steps.
        const Exact lambda = fraction(random.bounded(2000), 100);
        c.input.amount = writeNumber(lambda * c.step);
        const ExchangeResult result = calculateExchange(c.input);
        // The unbounded rule: 1 − B below one hundred-thousandth per row. A book of 100 % or more
        // makes 1 − B 0 or negative and always lands here.
        if ((1 - book) * 100000 < long(c.odds.size())) {
            QCOMPARE(result.problem, ExchangeProblem::Unbounded);
            continue;
        }
        // No total above lambda B / (1 - B) can be laid.
        const Exact most = lambda * book / (1 - book);
        // Books whose bound exceeds 24 steps are skipped to keep the enumeration small.
        if (most > 24)
            continue;
        ++checked;
        std::optional<std::pair<long, std::vector<Exact>>> best; // (total, losses sorted down)
        // Every choice with up to ⌊most⌋ + 1 steps in all is tried. The all-zero choice has losses
        // of 0 ≤ λ, so best is always set. A larger total wins; among equal totals, the smaller
        // worst losses win.
        everyChoice(c.odds.size(), wholePart(most) + 1, false, [&](const std::vector<long> &counts) {
            const std::vector<Exact> losses = sortedDown(lossesOf(c.odds, counts));
            if (losses.front() > lambda)
                return;
            long total = 0;
            for (long n : counts)
                total += n;
            if (!best || total > best->first || (total == best->first && losses < best->second))
                best = std::pair(total, losses);
        });
        const QString context = describe(c, result);
        // When no single step fits within the liability, the calculator must report TooSmall
        // rather than lay nothing.
        if (best->first == 0) {
            QVERIFY2(result.problem == ExchangeProblem::TooSmall, qPrintable(context));
            continue;
        }
        QVERIFY2(result.problem == ExchangeProblem::None, qPrintable(context));
        const std::vector<long> counts = countsOf(result, c.step);
        long total = 0;
        for (long n : counts)
            total += n;
        QVERIFY2(total == best->first, qPrintable(context));
        // Both the total laid and the whole sorted loss profile must match, so this checks the tie
        // rule as well as the best value.
        QVERIFY2(sortedDown(lossesOf(c.odds, counts)) == best->second, qPrintable(context));
    }
}

void TestExchange::layForStakeIsBest()
{
    QRandomGenerator random(31);
    for (int checked = 0; checked < SmallCases; ++checked) {
        SmallCase c = smallCase(random, ExchangeMode::LayForStake, 4);
        // Up to 13 steps with four rows and up to 21 with fewer, which bounds the number of
        // choices enumerated.
        const long steps = long(random.bounded(c.odds.size() == 4 ? 14 : 22));
        // A fraction of a step, from 0 to 0,99, is added so the amount is rarely a whole number of
        // steps; the calculator must then use exactly ⌊amount/step⌋ steps.
        c.input.amount = writeNumber(steps * c.step + fraction(random.bounded(100), 100) * c.step);
        const ExchangeResult result = calculateExchange(c.input);
        const QString context = describe(c, result);
        if (steps == 0) {
            QVERIFY2(result.problem == ExchangeProblem::TooSmall, qPrintable(context));
            continue;
        }
        std::optional<std::vector<Exact>> best; // losses sorted down
        // exactlyMost: only choices that lay every step; the one with the smallest losses, worst
        // first, is the best.
        everyChoice(c.odds.size(), steps, true, [&](const std::vector<long> &counts) {
            const std::vector<Exact> losses = sortedDown(lossesOf(c.odds, counts));
            if (!best || losses < *best)
                best = losses;
        });
        QVERIFY2(result.problem == ExchangeProblem::None, qPrintable(context));
        const std::vector<long> counts = countsOf(result, c.step);
        // The stakes must add up to exactly the number of whole steps in the amount.
        QVERIFY2(std::accumulate(counts.begin(), counts.end(), 0L) == steps, qPrintable(context));
        QVERIFY2(sortedDown(lossesOf(c.odds, counts)) == *best, qPrintable(context));
    }
}

void TestExchange::backDutchIsBest()
{
    QRandomGenerator random(32);
    for (int checked = 0; checked < SmallCases; ++checked) {
        SmallCase c = smallCase(random, ExchangeMode::BackDutch, 4);
        const long steps = long(random.bounded(c.odds.size() == 4 ? 14 : 22));
        c.input.amount = writeNumber(steps * c.step + fraction(random.bounded(100), 100) * c.step);
        const ExchangeResult result = calculateExchange(c.input);
        const QString context = describe(c, result);
        if (steps == 0) {
            QVERIFY2(result.problem == ExchangeProblem::TooSmall, qPrintable(context));
            continue;
        }
        // Each row's result after commission when it wins, in steps.
        const auto netsOf = [&](const std::vector<long> &counts) {
            std::vector<Exact> nets;
            for (std::size_t i = 0; i < counts.size(); ++i)
                nets.push_back(afterCommission(counts[i] * c.odds[i] - steps, c.rate));
            return nets;
        };
        // The highest lowest return of any sharing of every step.
        std::optional<Exact> level;
        // Odds 2 and 3 over 5 steps give lowest returns 0, 2, 4, 6, 3 and 0 for (0,5) … (5,0), so
        // the level is 6.
        everyChoice(c.odds.size(), steps, true, [&](const std::vector<long> &counts) {
            Exact lowest = counts[0] * c.odds[0];
            for (std::size_t i = 1; i < counts.size(); ++i)
                lowest = std::min(lowest, Exact(counts[i] * c.odds[i]));
            if (!level || lowest > *level)
                level = lowest;
        });
        // The tie rule: each row the fewest steps that reach that level, the
        // steps left one at a time to the row whose return is then lowest,
        // the upper row first.
        std::vector<long> expected;
        long left = steps;
        for (const Exact &o : c.odds) {
            const Exact reaching = *level / o;
            // Rounds level/o up: with level 6, odds 2 need 3 steps and odds 3 need 2. The choice
            // that reaches the level has at least this many steps on each row, so left never goes
            // below 0.
            expected.push_back(wholePart(reaching) + (reaching.get_den() == 1 ? 0 : 1));
            left -= expected.back();
        }
        for (; left > 0; --left) {
            std::size_t lowest = 0;
            for (std::size_t i = 1; i < expected.size(); ++i) {
                // The strict < keeps the lower index on equal returns, which is the "upper row
                // first" part of the tie rule.
                if (expected[i] * c.odds[i] < expected[lowest] * c.odds[lowest])
                    lowest = i;
            }
            ++expected[lowest];
        }
        QVERIFY2(result.problem == ExchangeProblem::None, qPrintable(context));
        const std::vector<long> counts = countsOf(result, c.step);
        QVERIFY2(counts == expected, qPrintable(context));
        // afterCommission never lowers the order of two nets, so the lowest net after commission
        // must be the level's own net after commission.
        QVERIFY2(sortedUp(netsOf(counts)).front() == afterCommission(*level - steps, c.rate), qPrintable(context));
    }
}

void TestExchange::backAndLayIsBest()
{
    QRandomGenerator random(33);
    // Bet kinds as kindOf reads them: qualifying, free bet with stake not returned, and free bet
    // with stake returned.
    const char *const kinds[] = {"q", "snr", "sr"};
    for (int checked = 0; checked < SmallCases; ++checked) {
        SmallCase c = smallCase(random, ExchangeMode::BackAndLay, 3);
        struct Pair {
            Exact wins;
            Exact loses;
        };
        std::vector<Pair> pairs;
        for (ExchangeRowInput &row : c.input.rows) {
            // Back odds from 1,01 to 10,00 and back stakes from 0,01 to 20,00, both in hundredths.
            const Exact backOdds = fraction(101 + random.bounded(900), 100);
            const Exact backStake = fraction(1 + random.bounded(2000), 100);
            const QString kind = QString::fromLatin1(kinds[random.bounded(3)]);
            row.backOdds = writeNumber(backOdds);
            row.backStake = writeNumber(backStake);
            row.backKind = kindOf(kind);
            const Exact paid
                = kind == QLatin1String("sr") ? Exact(backStake * backOdds) : Exact(backStake * (backOdds - 1));
            // When the lay wins, a qualifying bet loses its back stake and a free bet loses
            // nothing.
            pairs.push_back({paid, kind == QLatin1String("q") ? Exact(-backStake) : Exact(0)});
        }
        const ExchangeResult result = calculateExchange(c.input);
        const QString context = describe(c, result);
        QVERIFY2(result.problem == ExchangeProblem::None, qPrintable(context));
        const std::vector<long> counts = countsOf(result, c.step);
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            // (worse outcome, better outcome, fewer steps), the largest the best.
            const auto ranked = [&](long n) {
                const Exact stake = n * c.step;
                // The back bet wins: what it paid, less the lay liability of stake × (lay odds −
                // 1).
                const Exact backWins = pairs[i].wins - stake * (c.odds[i] - 1);
                // The lay wins: its stake after commission, plus what the back side lost.
                const Exact layWins = pairs[i].loses + afterCommission(stake, c.rate);
                // Tuples compare element by element, so the worse outcome decides first, then the
                // better one, then −n, which prefers fewer steps.
                return std::tuple(std::min(backWins, layWins), std::max(backWins, layWins), -n);
            };
            // Beyond this many steps the back bet's outcome is below the lay's at 0 steps.
            const long most = wholePart((pairs[i].wins - pairs[i].loses) / (c.step * (c.odds[i] - 1))) + 2;
            long best = 0;
            // best starts at 0, so a row where no lay improves the ranking must be given no stake.
            for (long n = 1; n <= most; ++n) {
                if (ranked(n) > ranked(best))
                    best = n;
            }
            QVERIFY2(counts[i] == best, qPrintable(context + QStringLiteral("; best steps %1").arg(best)));
        }
    }
}

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestExchange)
#include "tst_exchange.moc"
