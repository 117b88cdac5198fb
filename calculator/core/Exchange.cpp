// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/core/Exchange.h"

#include "calculator/core/NumberRules.h"
#include "calculator/core/PastedNumber.h"
#include "calculator/core/SteppedStakes.h"

#include <algorithm>
#include <optional>

namespace quorvane {

namespace {

// A typed field: the user's decimal separator, or the other mark as a paste
// brings it; blanks around it do not count.
std::optional<Exact> readField(const QString &text)
{
    return readNumber(withDecimalSeparator(text.trimmed(), decimalSeparator()));
}

// Money as shown: truncated toward zero to the cent, always two decimals.
QString moneyText(const Exact &x)
{
    QString text = writeNumber(truncToCent(x));
    const QString separator = decimalSeparator();
    const qsizetype at = text.indexOf(separator);
    if (at < 0)
        return text + separator + QStringLiteral("00");
    while (text.size() - at - separator.size() < 2)
        text += u'0';
    return text;
}

// The market's result after its commission: a net win loses `rate` of
// itself, a net loss or nothing keeps its value.
Exact afterCommission(const Exact &net, const Exact &rate)
{
    return sgn(net) > 0 ? Exact(net - net * rate) : net;
}

struct Row {
    int input = 0;
    Exact odds;
    Exact backOdds;
    Exact backStake;
    BackBetKind backKind = BackBetKind::Qualifying;
};

struct Reading {
    ExchangeResult problem; // problem None when the input can be calculated
    std::vector<Row> rows;
    Exact amount;
    Exact rate; // a fraction: 0.05 for 5 %
    Exact step;
};

ExchangeResult problemOf(ExchangeProblem problem, ExchangeField field, int row = -1)
{
    ExchangeResult result;
    result.problem = problem;
    result.field = field;
    result.faultyRow = row;
    return result;
}

// Odds above 1, also as bookmakers print them (readOdds): no odds or a
// negative number is NotANumber, the rest up to 1 OddsTooLow.
std::optional<ExchangeResult> oddsProblem(const QString &text, ExchangeField field, int row, Exact *odds)
{
    const std::optional<Exact> value = readOdds(withDecimalSeparator(text.trimmed(), decimalSeparator()));
    if (!value || sgn(*value) < 0)
        return problemOf(ExchangeProblem::NotANumber, field, row);
    if (*value <= 1)
        return problemOf(ExchangeProblem::OddsTooLow, field, row);
    *odds = *value;
    return std::nullopt;
}

// Reads the rows from the top down, then the amount, then the commission;
// the first problem found is the one reported.
Reading readInput(const ExchangeInput &input, bool readsAmount)
{
    Reading reading;
    const bool backAndLay = input.mode == ExchangeMode::BackAndLay;
    const int rowCount = std::min(int(input.rows.size()), ExchangeRowCount);
    for (int i = 0; i < rowCount; ++i) {
        const ExchangeRowInput &typed = input.rows[std::size_t(i)];
        const bool backTyped = !typed.backOdds.trimmed().isEmpty() || !typed.backStake.trimmed().isEmpty();
        if (typed.odds.trimmed().isEmpty() && !(backAndLay && backTyped))
            continue;
        Row row;
        row.input = i;
        if (std::optional<ExchangeResult> problem = oddsProblem(typed.odds, ExchangeField::Odds, i, &row.odds)) {
            reading.problem = *problem;
            return reading;
        }
        if (backAndLay) {
            if (std::optional<ExchangeResult> problem
                = oddsProblem(typed.backOdds, ExchangeField::BackOdds, i, &row.backOdds)) {
                reading.problem = *problem;
                return reading;
            }
            const std::optional<Exact> stake = readField(typed.backStake);
            if (!stake || sgn(*stake) < 0) {
                reading.problem = problemOf(ExchangeProblem::NotANumber, ExchangeField::BackStake, i);
                return reading;
            }
            if (sgn(*stake) == 0) {
                reading.problem = problemOf(ExchangeProblem::TooSmall, ExchangeField::BackStake, i);
                return reading;
            }
            row.backStake = *stake;
            row.backKind = typed.backKind;
        }
        reading.rows.push_back(row);
    }
    if (reading.rows.empty()) {
        reading.problem = problemOf(ExchangeProblem::NoRow, ExchangeField::Odds, 0);
        return reading;
    }
    if (readsAmount) {
        const std::optional<Exact> amount = readField(input.amount);
        if (!amount || sgn(*amount) < 0) {
            reading.problem = problemOf(ExchangeProblem::NotANumber, ExchangeField::Amount);
            return reading;
        }
        reading.amount = *amount;
    }
    if (!input.commission.trimmed().isEmpty()) {
        const std::optional<Exact> percent = readField(input.commission);
        if (!percent || sgn(*percent) < 0) {
            reading.problem = problemOf(ExchangeProblem::NotANumber, ExchangeField::Commission);
            return reading;
        }
        if (*percent >= 100) {
            reading.problem = problemOf(ExchangeProblem::CommissionTooHigh, ExchangeField::Commission);
            return reading;
        }
        reading.rate = *percent / 100;
    }
    reading.step = stepAmount(input.step).value_or(cent());
    return reading;
}

// A book of 100 % or more lays any total. Just below it the largest total
// lies somewhere among the last rows / (1 - B) totals under its bound, and
// the search below may walk each of them: a book within rows / 100 000 of
// 100 % (where the total would be some 100 000 / rows times the liability or
// more) counts as unbounded too, so no search walks more than 100 000 levels.
bool layTotalUnbounded(const Exact &book, std::size_t rows)
{
    return (1 - book) * 100000 < long(rows);
}

__extension__ typedef unsigned __int128 WideCount;

// The bits of a number of 0 or more.
std::size_t bitsOf(const mpz_class &x)
{
    return mpz_sizeinbase(x.get_mpz_t(), 2);
}

// Lay to a liability, in steps: the laid rows' odds `odds` (their book below
// 1) and the liability in steps `lambda`. With the total m steps, row i may
// lay at most c_i(m) = floor((lambda + m) / o_i) steps, so a total m can be
// laid when h(m) = sum c_i(m) >= m. No m above lambda B / (1 - B) can, and
// the largest m that can satisfies h(m) = m (h(m + 1) < m + 1 and h never
// falls): every row lays its most, and the stakes are the only ones of that
// total. From the bound, m <- h(m) steps down through totals that cannot be
// laid (h(m') <= h(m) < m' for every m' between) and stops on that largest m.
std::vector<mpz_class> layToLiabilitySteps(const std::vector<Exact> &odds, const Exact &lambda, const Exact &book)
{
    // (lambda + m) / o_i = (a + m b) q_i / (b p_i) for lambda = a/b, o_i = p_i/q_i.
    const mpz_class &a = lambda.get_num();
    const mpz_class &b = lambda.get_den();
    mpz_class m = unitsIn(lambda * book, 1 - book, Rounding::Down);
    std::vector<mpz_class> counts(odds.size());

    // Near a book of 100 % the walk passes thousands of levels: in machine
    // words wherever each number fits in one and every product below fits in
    // WideCount, as for the amounts and odds a bettor types.
    const std::size_t topBits = std::max(bitsOf(a), bitsOf(m) + bitsOf(b)) + 1;
    bool small = bitsOf(a) <= 64 && bitsOf(b) <= 64 && bitsOf(m) <= 64;
    for (const Exact &o : odds) {
        small = small && bitsOf(o.get_num()) <= 64 && bitsOf(o.get_den()) <= 64 && topBits + bitsOf(o.get_den()) <= 127
            && bitsOf(b) + bitsOf(o.get_num()) <= 127;
    }
    if (small) {
        const auto wide = [](const mpz_class &x) { return WideCount(x.get_ui()); };
        std::vector<WideCount> wideCounts(odds.size());
        const auto layable = [&](WideCount total) {
            const WideCount top = wide(a) + total * wide(b);
            WideCount layableTotal = 0;
            for (std::size_t i = 0; i < odds.size(); ++i) {
                wideCounts[i] = top * wide(odds[i].get_den()) / (wide(b) * wide(odds[i].get_num()));
                layableTotal += wideCounts[i];
            }
            return layableTotal;
        };
        WideCount total = wide(m);
        for (WideCount h = layable(total); h < total; h = layable(total))
            total = h;
        for (std::size_t i = 0; i < odds.size(); ++i)
            counts[i] = static_cast<unsigned long>(wideCounts[i]);
        return counts;
    }

    std::vector<mpz_class> divisors;
    for (const Exact &o : odds)
        divisors.push_back(b * o.get_num());
    mpz_class scaled;
    const auto layable = [&](const mpz_class &total) {
        const mpz_class top = a + total * b;
        mpz_class layableTotal = 0;
        for (std::size_t i = 0; i < odds.size(); ++i) {
            scaled = top * odds[i].get_den();
            mpz_fdiv_q(counts[i].get_mpz_t(), scaled.get_mpz_t(), divisors[i].get_mpz_t());
            layableTotal += counts[i];
        }
        return layableTotal;
    };
    for (mpz_class h = layable(m); h < m; h = layable(m))
        m = h;
    return counts;
}

// Lay for a total of `steps` steps: the lowest level W (a whole number of
// some row's odds, in steps) with sum floor(W / o_i) >= steps. Each row lays
// every step whose row value (its count times its odds) stays below W; the
// steps still missing go to rows that reach W exactly, the lowest odds first
// (their value before the step is the highest), so the rows left below W
// stay as low as they can.
std::vector<mpz_class> layForStakeSteps(const std::vector<Exact> &odds, const mpz_class &steps, const Exact &book)
{
    const std::size_t rows = odds.size();
    std::vector<mpz_class> counts(rows, 0);
    if (sgn(steps) == 0)
        return counts;
    const auto covered = [&](const Exact &level) {
        mpz_class total = 0;
        for (const Exact &o : odds)
            total += unitsIn(level, o, Rounding::Down);
        return total;
    };
    // Levels below steps / B cover too few steps; (steps + rows) / B covers them all.
    const mpz_class rowCount(static_cast<unsigned long>(rows));
    std::optional<Exact> level;
    for (const Exact &oj : odds) {
        mpz_class low = unitsIn(Exact(steps), book * oj, Rounding::Up);
        mpz_class high = unitsIn(Exact(steps + rowCount), book * oj, Rounding::Up);
        while (low < high) {
            const mpz_class middle = (low + high) / 2;
            if (covered(middle * oj) >= steps)
                high = middle;
            else
                low = middle + 1;
        }
        const Exact candidate = low * oj;
        if (!level || candidate < *level)
            level = candidate;
    }
    mpz_class used = 0;
    std::vector<std::size_t> reachingLevel;
    for (std::size_t i = 0; i < rows; ++i) {
        const Exact ratio = *level / odds[i];
        counts[i] = unitsIn(ratio, 1, Rounding::Up) - 1;
        used += counts[i];
        if (ratio.get_den() == 1)
            reachingLevel.push_back(i);
    }
    std::stable_sort(reachingLevel.begin(), reachingLevel.end(),
                     [&](std::size_t x, std::size_t y) { return odds[x] < odds[y]; });
    for (std::size_t n = 0; used < steps && n < reachingLevel.size(); ++n) {
        ++counts[reachingLevel[n]];
        ++used;
    }
    return counts;
}

// A matched pair's two outcomes for a lay stake.
struct PairOutcomes {
    Exact backWins; // the bookmaker pays, the lay loses its liability
    Exact layWins;  // after the commission on the lay's win
};

// The bookmaker's side of a pair: what the back bet nets when it wins (a
// free bet's stake was never paid), and when it loses.
struct BackSide {
    Exact wins;
    Exact loses;
};

BackSide backSideOf(const Row &row)
{
    switch (row.backKind) {
    case BackBetKind::Qualifying:
        return {row.backStake * (row.backOdds - 1), -row.backStake};
    case BackBetKind::FreeStakeNotReturned:
        return {row.backStake * (row.backOdds - 1), 0};
    case BackBetKind::FreeStakeReturned:
        break;
    }
    return {row.backStake * row.backOdds, 0};
}

PairOutcomes pairOutcomes(const BackSide &back, const Exact &layOdds, const Exact &layStake, const Exact &rate)
{
    return {back.wins - layStake * (layOdds - 1), back.loses + afterCommission(layStake, rate)};
}

// The lay stake of a pair in steps. The worse outcome rises with the stake
// until the lay wins as much as the back (at s* = (wins - loses) / (odds -
// rate)) and falls after it, strictly on both sides: the best stake is one of
// the two steps around s*.
mpz_class backAndLaySteps(const Row &row, const Exact &rate, const Exact &step)
{
    const BackSide back = backSideOf(row);
    const mpz_class below = unitsIn((back.wins - back.loses) / (row.odds - rate), step, Rounding::Down);
    const auto ranked = [&](const mpz_class &n) {
        const PairOutcomes o = pairOutcomes(back, row.odds, n * step, rate);
        return std::pair(std::min(o.backWins, o.layWins), std::max(o.backWins, o.layWins));
    };
    if (sgn(below) < 0)
        return 0;
    const mpz_class above = below + 1;
    return ranked(above) > ranked(below) ? above : below;
}

ExchangeResult resultOf(ExchangeMode mode, const ExchangeInput &input, const Reading &reading,
                        const std::vector<Exact> &stakes)
{
    const bool lays = mode != ExchangeMode::BackDutch;
    ExchangeResult result;
    Exact total = 0;
    Exact totalLiability = 0;
    for (std::size_t n = 0; n < reading.rows.size(); ++n) {
        const Row &row = reading.rows[n];
        ExchangeRowResult shown;
        shown.inputRow = row.input;
        shown.label = input.rows[std::size_t(row.input)].label;
        shown.stake = moneyText(stakes[n]);
        if (lays) {
            const Exact liability = stakes[n] * (row.odds - 1);
            shown.liability = moneyText(liability);
            totalLiability += liability;
        }
        total += stakes[n];
        result.rows.push_back(shown);
    }
    result.totalStake = moneyText(total);
    if (lays)
        result.totalLiability = moneyText(totalLiability);

    std::optional<Exact> lowest;
    // `exchangeNet` is what the exchange's market nets: its commission is
    // charged on that alone.
    const auto add = [&](OutcomeKind kind, int row, const Exact &before, const Exact &exchangeNet) {
        const Exact after = before - (exchangeNet - afterCommission(exchangeNet, reading.rate));
        result.outcomes.push_back({kind, row, moneyText(before), moneyText(after)});
        if (!lowest || after < *lowest)
            lowest = after;
    };
    for (std::size_t n = 0; n < reading.rows.size(); ++n) {
        const Row &row = reading.rows[n];
        const Exact &s = stakes[n];
        switch (mode) {
        case ExchangeMode::LayToLiability:
        case ExchangeMode::LayForStake: {
            const Exact net = total - s * row.odds;
            add(OutcomeKind::RowWins, int(n), net, net);
            break;
        }
        case ExchangeMode::BackDutch: {
            const Exact net = s * row.odds - total;
            add(OutcomeKind::RowWins, int(n), net, net);
            break;
        }
        case ExchangeMode::BackAndLay: {
            const BackSide back = backSideOf(row);
            const Exact layLoss = -s * (row.odds - 1);
            add(OutcomeKind::BackWins, int(n), back.wins + layLoss, layLoss);
            add(OutcomeKind::LayWins, int(n), back.loses + s, s);
            break;
        }
        }
    }
    if (mode == ExchangeMode::LayToLiability || mode == ExchangeMode::LayForStake)
        add(OutcomeKind::NoneWins, -1, total, total);
    result.lowestAfter = moneyText(*lowest);
    return result;
}

} // namespace

ExchangeResult calculateExchange(const ExchangeInput &input)
{
    const SeparatorHold separator;
    const Reading reading = readInput(input, input.mode != ExchangeMode::BackAndLay);
    if (reading.problem.problem != ExchangeProblem::None)
        return reading.problem;

    std::vector<Exact> odds;
    Exact book = 0;
    for (const Row &row : reading.rows) {
        odds.push_back(row.odds);
        book += 1 / row.odds;
    }
    const Exact &step = reading.step;
    std::vector<mpz_class> counts;
    switch (input.mode) {
    case ExchangeMode::LayToLiability:
        if (layTotalUnbounded(book, odds.size()))
            return problemOf(ExchangeProblem::Unbounded, ExchangeField::Odds);
        counts = layToLiabilitySteps(odds, reading.amount / step, book);
        break;
    case ExchangeMode::LayForStake:
        counts = layForStakeSteps(odds, unitsIn(reading.amount, step, Rounding::Down), book);
        break;
    case ExchangeMode::BackDutch: {
        std::vector<Exact> perStep;
        for (const Exact &o : odds)
            perStep.push_back(step * o);
        counts = shareSteps(perStep, unitsIn(reading.amount, step, Rounding::Down));
        break;
    }
    case ExchangeMode::BackAndLay:
        for (const Row &row : reading.rows)
            counts.push_back(backAndLaySteps(row, reading.rate, step));
        break;
    }

    std::vector<Exact> stakes;
    bool staked = false;
    for (const mpz_class &count : counts) {
        stakes.push_back(count * step);
        staked = staked || sgn(count) > 0;
    }
    if (!staked && input.mode != ExchangeMode::BackAndLay)
        return problemOf(ExchangeProblem::TooSmall, ExchangeField::Amount);
    return resultOf(input.mode, input, reading, stakes);
}

ExchangeResult evaluateExchange(const ExchangeInput &input, const std::vector<QString> &stakes)
{
    const SeparatorHold separator;
    const Reading reading = readInput(input, false);
    if (reading.problem.problem != ExchangeProblem::None)
        return reading.problem;
    std::vector<Exact> values;
    for (std::size_t n = 0; n < reading.rows.size(); ++n) {
        const std::optional<Exact> stake = n < stakes.size() ? readField(stakes[n]) : std::nullopt;
        if (!stake || sgn(*stake) < 0)
            return problemOf(ExchangeProblem::NotANumber, ExchangeField::Stake, reading.rows[n].input);
        values.push_back(*stake);
    }
    return resultOf(input.mode, input, reading, values);
}

QString marketCommission(const QString &netResult, const QString &ratePercent)
{
    const SeparatorHold separator;
    const std::optional<Exact> net = readField(netResult);
    const std::optional<Exact> percent = ratePercent.trimmed().isEmpty() ? Exact(0) : readField(ratePercent);
    if (!net || !percent)
        return QString();
    const Exact rate = *percent / 100;
    return moneyText(*net - afterCommission(*net, rate));
}

} // namespace quorvane
