// SPDX-License-Identifier: GPL-3.0-or-later
// Prints how long one exchange calculation takes on eight rows with amounts
// up to 10 000 000 and the stake step 0,01: each mode, from the typed texts
// to the texts shown, as a user pressing again would. Lay to a liability is
// timed on an ordinary book and on one just below 100 %, where the search
// for the largest total walks the most levels. Each figure is given in wall
// time and in this process's processor time.
//   bench_exchange [CALCULATIONS_PER_FIGURE]

#include "calculator/core/Exchange.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QTextStream>

#include <ctime>

using namespace quorvane;

namespace {

// Texts written with a comma, in the user's form.
QString typed(const char *text)
{
    return QString::fromUtf8(text).replace(u',', QLocale().decimalPoint());
}

ExchangeInput inputOf(ExchangeMode mode, std::initializer_list<const char *> odds, const char *amount)
{
    ExchangeInput input;
    input.mode = mode;
    input.amount = typed(amount);
    input.commission = typed("5");
    input.step = *StakeStep::fromSetting(QStringLiteral("0.01"));
    int i = 0;
    for (const char *o : odds) {
        ExchangeRowInput row;
        row.label = QStringLiteral("R%1").arg(++i);
        row.odds = typed(o);
        input.rows.push_back(row);
    }
    return input;
}

ExchangeInput pairs()
{
    ExchangeInput input
        = inputOf(ExchangeMode::BackAndLay, {"2,6", "5,2", "5,2", "1,37", "12,5", "3,05", "7,8", "2,02"}, "");
    const char *backOdds[] = {"2,5", "5", "5", "1,33", "11", "3", "7,5", "1,98"};
    const char *backStakes[] = {"10000000", "9876543,21", "25", "7777777,77", "10", "5000000", "123,45", "9999999,99"};
    for (int i = 0; i < 8; ++i) {
        input.rows[std::size_t(i)].backOdds = typed(backOdds[i]);
        input.rows[std::size_t(i)].backStake = typed(backStakes[i]);
        input.rows[std::size_t(i)].backKind = BackBetKind(i % 3);
    }
    return input;
}

// The processor time this process has used, in nanoseconds: on a busy
// machine the wall clock also counts the time others ran.
qint64 processorNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Where the timed calculations leave their lengths.
volatile qsizetype keptLength = 0;

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const int calculations = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 2000;
    const struct {
        const char *name;
        ExchangeInput input;
    } cases[] = {
        {"lay to a liability of 10000000, book 77 %",
         inputOf(ExchangeMode::LayToLiability, {"5", "7,2", "8,4", "10,5", "13", "16", "21", "29"}, "10000000")},
        {"lay to a liability of 10000000, book 99,2 %",
         inputOf(ExchangeMode::LayToLiability, {"8,01", "8,03", "7,99", "8,11", "8,07", "7,97", "8,13", "8,19"},
                 "10000000")},
        // Of random books of odds to the cent just below 100 %, the one that
        // walked the most levels (1654).
        {"lay to a liability of 5764371,82, book 99,97 %",
         inputOf(ExchangeMode::LayToLiability, {"8,95", "73,53", "12,36", "4,34", "4,69", "4,39", "14,63", "18,62"},
                 "5764371,82")},
        {"lay for a total stake of 10000000",
         inputOf(ExchangeMode::LayForStake, {"3,5", "4,2", "6", "8,4", "10,5", "16", "21", "29"}, "10000000")},
        {"back dutch of 10000000",
         inputOf(ExchangeMode::BackDutch, {"3,5", "4,2", "6", "8,4", "10,5", "16", "21", "29"}, "10000000")},
        {"back and lay, 8 pairs of up to 10000000", pairs()},
    };
    for (const auto &c : cases) {
        const ExchangeResult first = calculateExchange(c.input);
        QElapsedTimer timer;
        timer.start();
        const qint64 processorStart = processorNanoseconds();
        qsizetype written = 0; // kept, so the calculations are not left out
        for (int n = 0; n < calculations; ++n)
            written += calculateExchange(c.input).totalStake.size();
        keptLength = written;
        const double micro = double(timer.nsecsElapsed()) / 1000.0 / calculations;
        const double processorMicro = double(processorNanoseconds() - processorStart) / 1000.0 / calculations;
        out << QString::fromLatin1(c.name).leftJustified(48) << QString::number(micro, 'f', 1) << " µs (processor "
            << QString::number(processorMicro, 'f', 1) << " µs)"
            << "   (total stake " << first.totalStake << ", lowest " << first.lowestAfter << ")\n";
    }
    return 0;
}
