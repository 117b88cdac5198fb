// SPDX-License-Identifier: GPL-3.0-or-later
// The exchange calculator's copied table, and pastes read back into rows: a
// copied table pasted back fills the rows it was copied from.

#include "calculator/ExchangeTable.h"
#include "tests/support/GridText.h"

#include <QTest>

using namespace quorvane;
using namespace quorvane::testing;

// Registers ExchangeMode with Qt's meta-type system, which QTest::addColumn and QFETCH need before
// an enum can travel through a data row.
Q_DECLARE_METATYPE(quorvane::ExchangeMode)

namespace {

// A row is written "label|odds|back odds|back stake|kind" (kind 0, 1, 2).
ExchangeRowInput rowOf(const QString &text)
{
    // Missing fields come back empty from QStringList::value, so "A|16" gives empty back odds and
    // back stake, and the empty kind field turns into 0 through toInt.
    const QStringList fields = text.split(u'|');
    ExchangeRowInput row;
    row.label = fields.value(0);
    // Numbers are written with the decimal comma and go through inLocale, so the same data rows
    // hold under settings with either mark.
    row.odds = inLocale(fields.value(1));
    row.backOdds = inLocale(fields.value(2));
    row.backStake = inLocale(fields.value(3));
    // The kind digit is cast straight to BackBetKind, so "SNR|5,2|5|10|1" gives kind 1.
    row.backKind = BackBetKind(fields.value(4).toInt());
    return row;
}

// Writes rows back in rowOf's five-field form, so a failed comparison shows readable rows. The
// numbers are not put back through inLocale, so both sides of a comparison must hold rows in the
// same locale.
QStringList textsOf(const std::vector<ExchangeRowInput> &rows)
{
    QStringList texts;
    for (const ExchangeRowInput &row : rows)
        texts << QStringList{row.label, row.odds, row.backOdds, row.backStake, QString::number(int(row.backKind))}.join(
            u'|');
    return texts;
}

// Every input built here has commission "5" and a stake step read from the setting "0.01", which
// the dereference takes to parse.
ExchangeInput inputOf(ExchangeMode mode, const QStringList &rows, const QString &amount)
{
    ExchangeInput input;
    input.mode = mode;
    input.amount = inLocale(amount);
    input.commission = QStringLiteral("5");
    input.step = *StakeStep::fromSetting(QStringLiteral("0.01"));
    for (const QString &row : rows)
        input.rows.push_back(rowOf(row));
    return input;
}

} // namespace

// Qt Test runs each private slot as one test, and each _data slot feeds the slot of the same name
// one data row at a time.
class TestExchangeTable : public QObject {
    Q_OBJECT

private slots:
    void copiedTable();
    void roundTrip_data();
    void roundTrip();
    void paste_data();
    void paste();
};

// Six rows with an empty third one and an amount of 100; the expected table skips the empty row.
// Traced for Άρης: the liability is 9,78 × (16 − 1) = 146,70, and its result is −146,70 plus the
// other four stakes (56,52 − 9,78 = 46,74), which gives −99,96. The "none of them" line keeps all
// five stakes, 56,52, which the 5 % commission brings to 53,69, and the worst result is the lowest
// row, −99,97.
void TestExchangeTable::copiedTable()
{
    const ExchangeInput input = inputOf(ExchangeMode::LayToLiability,
                                        {"Άρης|16", "Βόλος|8,4", "|", "Γιάννενα|10,5", "Δόξα|29", "Εθνικός|20"}, "100");
    const QString expected
        = inLocale(QStringLiteral("Επιλογή\tΑπόδοση\tΠοσόν\tΥποχρέωση\tΑποτέλεσμα\tΜετά την προμήθεια\n"
                                  "Άρης\t16\t9,78\t146,70\t-99,96\t-99,96\n"
                                  "Βόλος\t8,4\t18,63\t137,86\t-99,97\t-99,97\n"
                                  "Γιάννενα\t10,5\t14,90\t141,55\t-99,93\t-99,93\n"
                                  "Δόξα\t29\t5,39\t150,92\t-99,79\t-99,79\n"
                                  "Εθνικός\t20\t7,82\t148,58\t-99,88\t-99,88\n"
                                  "Καμία από αυτές\t\t\t\t56,52\t53,69\n"
                                  "Σύνολο\t\t56,52\t725,61\n"
                                  "Χειρότερο αποτέλεσμα\t\t\t\t\t-99,97\n"
                                  "Προμήθεια αγοράς (%)\t5\n"));
    QCOMPARE(exchangeAsTable(input, calculateExchange(input)), expected);
}

// The unnamed "|6" row, the empty amount of the matched pairs and two rows that cannot be
// calculated must all survive a copy and a paste back.
void TestExchangeTable::roundTrip_data()
{
    QTest::addColumn<ExchangeMode>("mode");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("amount");

    QTest::newRow("lay to a liability") << ExchangeMode::LayToLiability << QStringList{"A|16", "B|8,4", "C|10,5"}
                                        << "100";
    QTest::newRow("lay for a total stake") << ExchangeMode::LayForStake << QStringList{"A|3", "|6", "C|15"} << "50";
    QTest::newRow("back dutch") << ExchangeMode::BackDutch << QStringList{"Home|3", "Away|4"} << "100";
    QTest::newRow("matched pairs, every kind")
        << ExchangeMode::BackAndLay << QStringList{"Q|2,6|2,5|100|0", "SNR|5,2|5|10|1", "SR|5,2|5|10|2"} << "";
    QTest::newRow("a table that could not be calculated")
        << ExchangeMode::LayToLiability << QStringList{"A|2", "B|2"} << "100";
}

void TestExchangeTable::roundTrip()
{
    QFETCH(ExchangeMode, mode);
    QFETCH(QStringList, rows);
    QFETCH(QString, amount);

    const ExchangeInput input = inputOf(mode, rows, amount);
    // Reads the copied table back from row 0 without naming a mode, so the text alone has to carry
    // what the rows need, back fields and kinds included.
    const ExchangePaste paste = readExchangePaste(exchangeAsTable(input, calculateExchange(input)), 0);
    QCOMPARE(textsOf(paste.rows), textsOf(input.rows));
    // The heading and the closing lines (totals, worst result, commission) are passed over without
    // being counted as lines left out.
    QCOMPARE(paste.linesLeftOut, 0);
}

// Fields that the mode does not use are dropped without being counted, as the 100 after "Home"
// shows.
void TestExchangeTable::paste_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<ExchangeMode>("mode");
    QTest::addColumn<int>("firstRow");
    QTest::addColumn<QStringList>("rows"); // as rowOf writes them
    QTest::addColumn<int>("linesLeftOut");

    const auto L = ExchangeMode::LayToLiability;
    QTest::newRow("label and odds, more fields left out") << "Home\t2,5\t100\nAway\t3\n"
                                                          << L << 0 << QStringList{"Home|2,5|||0", "Away|3|||0"} << 0;
    QTest::newRow("odds with the other mark") << "Home\t2.5" << L << 0 << QStringList{"Home|2,5|||0"} << 0;
    QTest::newRow("Windows line ends") << "A\t2\r\nB\t3\r\n" << L << 0 << QStringList{"A|2|||0", "B|3|||0"} << 0;
    // From index 6 only two lines fit, so the third is counted as left out.
    QTest::newRow("from row 7, one line past the last row")
        << "A\t2\nB\t3\nC\t4" << L << 6 << QStringList{"A|2|||0", "B|3|||0"} << 1;
    // In matched pairs a pasted line runs label, back odds, back stake, kind, lay odds, while
    // rowOf puts the lay odds second: "Q\t2,5\t100\tnormal\t2,6" becomes "Q|2,6|2,5|100|0". The
    // words normal, free-snr and free-sr give kinds 0, 1 and 2, an empty kind gives 0, and the lay
    // odds take either mark.
    QTest::newRow("matched pairs, the command line's kinds")
        << "Q\t2,5\t100\tnormal\t2,6\nS\t5\t10\tfree-sr\t5.2\nN\t5\t10\tfree-snr\t5,2\nX\t3\t1\t\t3,1"
        << ExchangeMode::BackAndLay << 0
        << QStringList{"Q|2,6|2,5|100|0", "S|5,2|5|10|2", "N|5,2|5|10|1", "X|3,1|3|1|0"} << 0;
    QTest::newRow("a label alone") << "Draw" << L << 0 << QStringList{"Draw||||0"} << 0;
}

void TestExchangeTable::paste()
{
    QFETCH(QString, text);
    QFETCH(ExchangeMode, mode);
    QFETCH(int, firstRow);
    QFETCH(QStringList, rows);
    QFETCH(int, linesLeftOut);

    // Unlike the round trip, the mode is passed here, and the text goes through inLocale just as
    // the expected rows do.
    const ExchangePaste paste = readExchangePaste(inLocale(text), firstRow, mode);
    std::vector<ExchangeRowInput> expected;
    for (const QString &row : rows)
        expected.push_back(rowOf(row));
    QCOMPARE(textsOf(paste.rows), textsOf(expected));
    QCOMPARE(paste.linesLeftOut, linesLeftOut);
}

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestExchangeTable)
#include "tst_exchangetable.moc"
