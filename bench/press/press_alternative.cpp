// Prints how long one press of "Alternative" takes on eight filled rows with
// commissions: the entry sequence, the input check and the three passes.

#include "Calculations.h"
#include "CalculatorGrid.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocale>

#include <cstdio>

using namespace quorvane;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Greek, QLocale::Greece));

    CalculatorGrid filled;
    const char *odds[RowCount] = {"11,5", "16", "7,2", "8,4", "13", "13", "3,25", "1,7"};
    const char *returns[RowCount] = {"54,5", "52,5", "142", "49,5", "125", "155", "40", "25"};
    for (int i = 0; i < RowCount; ++i) {
        filled.Text1[i] = QString::fromUtf8(odds[i]);
        filled.Text3[i] = QString::fromUtf8(returns[i]);
        filled.Text4[i] = QStringLiteral("5");
    }

    constexpr int Iterations = 20000;
    // Every press starts from the same grid, as a user pressing again would.
    QString lastCapital;
    QElapsedTimer timer;
    for (int round = 0; round < 3; ++round) {
        timer.start();
        for (int n = 0; n < Iterations; ++n) {
            CalculatorGrid grid = filled;
            if (pressAlternative(grid) != PressOutcome::Done) {
                std::fprintf(stderr, "the press did not calculate\n");
                return 1;
            }
            lastCapital = grid.Text5;
        }
        const double micros = double(timer.nsecsElapsed()) / 1000.0 / Iterations;
        std::printf("press Alternative, 8 rows: %.2f us per press (%d presses, required capital %s)\n", micros,
                    Iterations, qPrintable(lastCapital));
    }
    return 0;
}
