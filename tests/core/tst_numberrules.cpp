// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing cell texts as exact numbers, the effective odds and the
// roundings to a unit. The tables are written with the decimal comma; GridText's
// inLocale turns them into the locale this run has (LANG, set by ctest).

#include "calculator/core/NumberRules.h"
#include "tests/support/GridText.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QTest>

using namespace quorvane;
using namespace quorvane::testing;

namespace {

// "n/d" or "n", as GMP writes a canonical fraction.
Exact exact(const char *fraction)
{
    // Parses the base-10 text as given, so a table entry such as 2976/1000 arrives unreduced;
    // canonicalize then reduces it to 372/125 and moves any sign to the numerator, which
    // comparisons and get_str rely on.
    Exact value(fraction, 10);
    value.canonicalize();
    return value;
}

QString fractionText(const Exact &value)
{
    // get_str(10) of a canonical value gives "n/d", or just "n" when the denominator is 1, which
    // is why the tables write whole values such as "25" without "/1".
    return QString::fromStdString(value.get_str(10));
}

} // namespace

// Each slot with a _data twin runs once per row that twin adds, and QFETCH pulls the columns by
// name, so every QFETCH name and type must match an addColumn of its _data slot.
class TestNumberRules : public QObject {
    Q_OBJECT

private slots:
    void readsNumbers_data();
    void readsNumbers();
    void refusesNonNumbers_data();
    void refusesNonNumbers();
    void writesPlainNumerals_data();
    void writesPlainNumerals();
    void centsRoundTrip();
    void writesExactNumerals_data();
    void writesExactNumerals();
    void givenFormat_data();
    void givenFormat();
    void readsOdds_data();
    void readsOdds();
    void effectiveOddsOfRows_data();
    void effectiveOddsOfRows();
    void truncation_data();
    void truncation();
    void roundingToAUnit_data();
    void roundingToAUnit();
};

void TestNumberRules::readsNumbers_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    // Compared as text against get_str of the read value, so it must be the reduced fraction:
    // "1,70" is expected as 17/10, never 170/100.
    QTest::addColumn<QString>("value"); // the exact value as a fraction

    QTest::newRow("whole") << "25" << "25";
    QTest::newRow("decimal") << "11,5" << "23/2";
    // The value is exact, so the typed zero leaves no trace in it: 1,70 and 1,7 both read as
    // 17/10.
    QTest::newRow("trailing zeros kept as typed") << "1,70" << "17/10";
    QTest::newRow("leading separator") << ",5" << "1/2";
    QTest::newRow("trailing separator") << "5," << "5";
    QTest::newRow("minus") << "-5,59" << "-559/100";
    QTest::newRow("plus") << "+3" << "3";
    QTest::newRow("minus zero") << "-0" << "0";
    QTest::newRow("many digits") << "000123456789012345678" << "123456789012345678";
    QTest::newRow("a tenth is exact") << "0,1" << "1/10";
    // Far past any machine integer or double, so the read must stay in exact arithmetic to give
    // back all 400 digits.
    QTest::newRow("400 nines") << QString(400, u'9') << QString(400, u'9');
    // A one in the 401st decimal place is 10^-401, hence a denominator of a one followed by 401
    // zeros.
    QTest::newRow("400 zeros and a one")
        << "0," + QString(400, u'0') + "1" << "1/1" + QString(401, u'0');
    // clang-format on
}

void TestNumberRules::readsNumbers()
{
    QFETCH(QString, text);
    QFETCH(QString, value);
    // The table uses the decimal comma; inLocale swaps in the separator of the run's locale before
    // readNumber sees the text.
    const std::optional<Exact> read = readNumber(inLocale(text));
    QVERIFY(read.has_value());
    QCOMPARE(fractionText(*read), value);
}

void TestNumberRules::refusesNonNumbers_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << "";
    QTest::newRow("blank") << " ";
    // A blank before the number is refused rather than trimmed, like the blank inside "1 000".
    QTest::newRow("blank around") << " 5";
    QTest::newRow("blank inside") << "1 000";
    QTest::newRow("separator alone") << ",";
    QTest::newRow("sign alone") << "-";
    QTest::newRow("two separators") << "1,5,0";
    QTest::newRow("two signs") << "--5";
    QTest::newRow("exponent") << "1e5";
    QTest::newRow("inf") << "inf";
    QTest::newRow("nan") << "nan";
    QTest::newRow("letters") << "abc";
    QTest::newRow("hex") << "0x10";
    // Only ASCII digits are numerals; a digit of another script is refused.
    QTest::newRow("Arabic-Indic digit") << QString(QChar(0x0665));
    // The other mark is a group separator, never a decimal one.
    QTest::newRow("group separator") << "1.5";
    QTest::newRow("thousands") << "1.000";
    QTest::newRow("thousands and decimals") << "1.000,5";
}

void TestNumberRules::refusesNonNumbers()
{
    QFETCH(QString, text);
    // An empty optional is how readNumber refuses a text.
    QVERIFY(!readNumber(inLocale(text)).has_value());
}

void TestNumberRules::writesPlainNumerals_data()
{
    // clang-format off
    QTest::addColumn<QString>("value"); // an exact fraction
    QTest::addColumn<QString>("text");

    // Each value is written with at most 15 significant digits, rounded to nearest, with trailing
    // zeros after the separator dropped and no exponent.
    QTest::newRow("12.5") << "25/2" << "12,5";
    QTest::newRow("14.7") << "147/10" << "14,7";
    QTest::newRow("35.63") << "3563/100" << "35,63";
    QTest::newRow("-5.59") << "-559/100" << "-5,59";
    QTest::newRow("zero") << "0" << "0";
    QTest::newRow("whole") << "100" << "100";
    QTest::newRow("twelve, not twelve with a separator") << "12" << "12";
    QTest::newRow("below one") << "29/100" << "0,29";
    QTest::newRow("above minus one") << "-1/2" << "-0,5";
    // Fifteen threes: the digit after the fifteenth is below 5, so the last kept digit stays.
    QTest::newRow("15 digits rounded") << "1/3" << "0,333333333333333";
    QTest::newRow("15th digit rounds up") << "2/3" << "0,666666666666667";
    // The 16-digit 1234567890123445 ties on its last 5; the fifteenth digit 4 is even and stays,
    // giving ...440, while in the next row the odd 5 rounds up to ...460.
    QTest::newRow("a tie rounds to even, down") << "1234567890123445" << "1234567890123440";
    QTest::newRow("a tie rounds to even, up") << "1234567890123455" << "1234567890123460";
    QTest::newRow("large without exponent") << "100000000000000000000" << "100000000000000000000";
    // Kept to 123456789012345|678, the dropped 678 rounds the fifteenth digit up to 6, and zeros
    // fill the places that were dropped.
    QTest::newRow("large with 15 digits") << "123456789012345678" << "123456789012346000";
    // 9999999999999,99 has exactly 15 significant digits, so every cent is kept.
    QTest::newRow("cents below 10^13 are exact") << "999999999999999/100" << "9999999999999,99";
    // 10000000000000,01 needs 16 digits; rounded to 15 the ,01 goes and the trailing zeros after
    // the separator vanish with it.
    QTest::newRow("cents from 10^13 are rounded") << "1000000000000001/100" << "10000000000000";
    QTest::newRow("small without exponent") << "1/10000000" << "0,0000001";
    QTest::newRow("small negative") << "-1/40000" << "-0,000025";
    // 9,999999999999999 rounds up through every nine, the carry adds a digit in front, and the
    // zeros after the separator drop, leaving "10".
    QTest::newRow("rounding carries a digit") << "9999999999999999/1000000000000000" << "10";
    // clang-format on
}

void TestNumberRules::writesPlainNumerals()
{
    QFETCH(QString, value);
    QFETCH(QString, text);
    // With no format given, writeNumber uses the user's separator, as inLocale does for the
    // expected text.
    const QString written = writeNumber(exact(qPrintable(value)));
    QCOMPARE(written, inLocale(text));
    // Nothing but an optional minus, ASCII digits and the locale's separator.
    for (const QChar c : written)
        QVERIFY2((c >= u'0' && c <= u'9') || c == u'-' || QString(c) == decimalSeparator(), qPrintable(written));
}

void TestNumberRules::centsRoundTrip()
{
    // Every amount in cents below 10^13 is written in full and reads back as
    // the same value.
    QRandomGenerator random(20261212);
    // The fixed seed makes all 20000 draws the same on every run, so a failure can be repeated.
    for (int n = 0; n < 20000; ++n) {
        // bounded(lowest, highest) draws from [-10^15, 10^15), so over 100 each amount stays below
        // 10^13 in size, the range the 9999999999999,99 row shows written in full.
        Exact cents(long(random.bounded(Q_INT64_C(-1000000000000000), Q_INT64_C(1000000000000000))), 100);
        // A value like 50/100 is not canonical, and the == below compares only canonical
        // rationals, so it is reduced to 1/2 first.
        cents.canonicalize();
        const QString text = writeNumber(cents);
        // value() throws if readNumber refuses the text, which also fails the test.
        QVERIFY2(readNumber(text).value() == cents, qPrintable(text));
    }
}

void TestNumberRules::writesExactNumerals_data()
{
    // clang-format off
    QTest::addColumn<QString>("value"); // an exact fraction
    // A reduced fraction has a finite decimal numeral only when its denominator has no prime
    // factors but 2 and 5; 1/700 has a 7.
    QTest::addColumn<bool>("finite");   // has a finite decimal numeral
    QTest::addColumn<QString>("text");

    QTest::newRow("zero") << "0" << true << "0";
    QTest::newRow("17 digits, whole") << "12345678901234567" << true << "12345678901234567";
    QTest::newRow("17 digits with cents") << "12345678901234567/100" << true << "123456789012345,67";
    QTest::newRow("trailing zeros of a whole number kept") << "123456789012345678900" << true << "123456789012345678900";
    QTest::newRow("tens of cents") << "123456789012345678901/10" << true << "12345678901234567890,1";
    QTest::newRow("negative") << "-10000000000000001/100" << true << "-100000000000000,01";
    QTest::newRow("an eighth: three decimals") << "1/8" << true << "0,125";
    // 1/2^20 equals 5^20/10^20, so it needs exactly 20 decimals and has them all.
    QTest::newRow("small: 2^-20") << "1/1048576" << true << "0,00000095367431640625";
    QTest::newRow("a third has none") << "1/3" << false << "";
    QTest::newRow("a seventh of a cent has none") << "1/700" << false << "";
    // clang-format on
}

void TestNumberRules::writesExactNumerals()
{
    QFETCH(QString, value);
    QFETCH(bool, finite);
    QFETCH(QString, text);
    const Exact number = exact(qPrintable(value));
    // Unlike writeNumber this keeps every digit, and gives an empty optional when the value has no
    // finite numeral.
    const std::optional<QString> written = writeExactNumber(number);
    QCOMPARE(written.has_value(), finite);
    if (!written)
        return;
    QCOMPARE(*written, inLocale(text));
    // Reading the written text back must give the same exact value, so nothing is lost in either
    // direction.
    QCOMPARE(readNumber(*written), number);
}

void TestNumberRules::givenFormat_data()
{
    QTest::addColumn<QString>("value"); // an exact fraction
    QTest::addColumn<QString>("text");  // with a dot

    QTest::newRow("cents") << "1/2"
                           << "0.5";
    QTest::newRow("negative hundredths") << "-1234567/100"
                                         << "-12345.67";
    QTest::newRow("past 15 digits, exact") << "12345678901234567/100"
                                           << "123456789012345.67";
    QTest::newRow("whole") << "37"
                           << "37";
}

// A text in a format other than the user's (the dot of the settings) is read
// and written in that format, inside a calculation's held separator too, and
// the user's own is untouched.
void TestNumberRules::givenFormat()
{
    QFETCH(QString, value);
    QFETCH(QString, text);
    const Exact number = exact(qPrintable(value));
    // The hold exists for the whole test, so each read and write below runs while a calculation
    // holds the separator.
    const SeparatorHold calculation;
    QCOMPARE(readNumber(text, NumberFormat::dot()), number);
    QCOMPARE(writeExactNumber(number, NumberFormat::dot()), text);
    // writeNumber keeps only 15 significant digits, so it is checked only on short texts;
    // "123456789012345.67" has 18 characters and 17 digits and is skipped.
    if (text.size() <= 16)
        QCOMPARE(writeNumber(number, NumberFormat::dot()), text);
    // The same numeral with the user's separator in place of the dot.
    const QString inUserFormat = QString(text).replace(u'.', decimalSeparator());
    QCOMPARE(writeExactNumber(number), inUserFormat);
    QCOMPARE(readNumber(inUserFormat), number);
    // After all the calls in the given format the user's separator is still the locale's own.
    QCOMPARE(decimalSeparator(), QLocale().decimalPoint());
}

void TestNumberRules::readsOdds_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    // An empty expected text stands for no odds read; the test maps an empty optional to an empty
    // QString to compare.
    QTest::addColumn<QString>("value"); // the exact decimal odds, "" for no number

    QTest::newRow("decimal") << "3,5" << "7/2";
    QTest::newRow("decimal whole") << "2" << "2";
    // Fractional odds n/d are read as 1 + n/d: 5/2 gives 7/2.
    QTest::newRow("fraction 5/2") << "5/2" << "7/2";
    QTest::newRow("fraction 9/2") << "9/2" << "11/2";
    QTest::newRow("fraction 1/3 exact") << "1/3" << "4/3";
    QTest::newRow("fraction 0/1") << "0/1" << "1";
    // 1 + 100/30 = 1 + 10/3 = 13/3, kept exact instead of 4,333...
    QTest::newRow("fraction 100/30") << "100/30" << "13/3";
    // A plus sign gives 1 + n/100: +450 is 1 + 4,5 = 11/2; a minus gives 1 + 100/n: -200 is 3/2
    // and -300 is 4/3.
    QTest::newRow("American +450") << "+450" << "11/2";
    QTest::newRow("American -200") << "-200" << "3/2";
    QTest::newRow("American +100") << "+100" << "2";
    QTest::newRow("American -100") << "-100" << "2";
    QTest::newRow("American -300") << "-300" << "4/3";
    // A sign marks American odds, which here need a whole number of at least 100, so -2, +99, -99
    // and the signed decimals give no odds.
    QTest::newRow("minus 2") << "-2" << "";
    QTest::newRow("plus 99") << "+99" << "";
    QTest::newRow("minus 99") << "-99" << "";
    QTest::newRow("signed decimal") << "+2,5" << "";
    QTest::newRow("American with decimals") << "+450,5" << "";
    QTest::newRow("denominator 0") << "5/0" << "";
    QTest::newRow("decimal in fraction") << "2,5/1" << "";
    QTest::newRow("signed fraction") << "-5/2" << "";
    QTest::newRow("blanks around the slash") << "5 / 2" << "";
    QTest::newRow("no denominator") << "5/" << "";
    QTest::newRow("no numerator") << "/2" << "";
    QTest::newRow("two slashes") << "5/2/1" << "";
    QTest::newRow("sign alone") << "+" << "";
    QTest::newRow("empty") << "" << "";
    // clang-format on
}

void TestNumberRules::readsOdds()
{
    QFETCH(QString, text);
    QFETCH(QString, value);
    const std::optional<Exact> read = readOdds(inLocale(text));
    QCOMPARE(read ? fractionText(*read) : QString(), value);
    // The effective odds read the same forms.
    const std::optional<EffectiveOdds> odds = effectiveOddsOf(inLocale(text), QStringLiteral("0"));
    QCOMPARE(odds ? fractionText(odds->e) : QString(), value);
}

void TestNumberRules::effectiveOddsOfRows_data()
{
    // clang-format off
    QTest::addColumn<QString>("odds");
    QTest::addColumn<QString>("commission");
    QTest::addColumn<QString>("k");
    QTest::addColumn<QString>("e");

    QTest::newRow("no commission") << "11,5" << "0" << "1" << "23/2";
    // k = 1 - commission/100 = 19/20, and e = 1 + (11,5 - 1) * k = 1 + 9,975 = 439/40.
    QTest::newRow("commission 5") << "11,5" << "5" << "19/20" << "439/40"; // 10,975
    // 3,125 % gives k = 31/32, and e = 1 + 13,61 * 31/32 = 14,1846875 = 45391/3200.
    QTest::newRow("commission 3,125") << "14,61" << "3,125" << "31/32" << "45391/3200";
    // A commission of 200 gives k = -1, so e = 1 + (2 - 1) * -1 = 0; nothing clamps k.
    QTest::newRow("commission above 100") << "2" << "200" << "-1" << "0";
    // clang-format on
}

void TestNumberRules::effectiveOddsOfRows()
{
    QFETCH(QString, odds);
    QFETCH(QString, commission);
    QFETCH(QString, k);
    QFETCH(QString, e);
    // Only row 2 of a default grid is filled, so effectiveOdds must read just the row it is given.
    CalculatorGrid grid;
    grid.oddsCells[2] = inLocale(odds);
    grid.commissionCells[2] = inLocale(commission);
    const EffectiveOdds result = effectiveOdds(grid, 2);
    QCOMPARE(fractionText(result.k), k);
    QCOMPARE(fractionText(result.e), e);
}

void TestNumberRules::truncation_data()
{
    // clang-format off
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("guarded");

    // 2,976 becomes 2,97, not 2,98: the cent is cut, never rounded to nearest.
    QTest::newRow("never rounded to nearest") << "2976/1000" << "2,97" << "2,97";
    // Toward zero, so a negative value rises: -5,595 becomes -5,59, not -5,60.
    QTest::newRow("toward zero") << "-5595/1000" << "-5,59" << "-5,59";
    QTest::newRow("25 / 8,4") << "125/42" << "2,97" << "2,97";
    QTest::newRow("54,5 / 10,975") << "2180/439" << "4,96" << "4,96";
    QTest::newRow("a whole number of cents") << "29/100" << "0,29" << "0,29";
    QTest::newRow("a real shortfall stays") << "2898/10000" << "0,28" << "0,28";
    // 0,2899 lies exactly a hundredth of a cent (0,0001) below 0,29, so the guarded rounding lifts
    // it; 0,2898, 0,0002 below, stays at 0,28.
    QTest::newRow("the guard lifts the last hundredth of a cent") << "2899/10000" << "0,28" << "0,29";
    // 0,28989 is 0,00011 below 0,29, just more than a hundredth of a cent, so the guard leaves it
    // at 0,28.
    QTest::newRow("the guard lifts no more") << "28989/100000" << "0,28" << "0,28";
    // 74135,559984375 lies 0,000015625 below 74135,56, inside the guard, so only the guarded
    // column reaches the next cent.
    QTest::newRow("a fraction just below a cent stays below")
        << "74135559984375/1000000000" << "74135,55" << "74135,56";
    // clang-format on
}

void TestNumberRules::truncation()
{
    QFETCH(QString, value);
    QFETCH(QString, plain);
    QFETCH(QString, guarded);
    const Exact x = exact(qPrintable(value));
    // truncToCent is checked to agree with plain truncation, next to the guarded form of roundTo
    // at the same unit.
    QCOMPARE(writeNumber(truncToCent(x)), inLocale(plain));
    QCOMPARE(writeNumber(roundTo(x, cent(), Rounding::GuardedTowardZero)), inLocale(guarded));
}

void TestNumberRules::roundingToAUnit_data()
{
    // clang-format off
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("guarded");
    QTest::addColumn<QString>("down");
    QTest::addColumn<QString>("up");

    QTest::newRow("cent") << "2976/1000" << "1/100" << "2,97" << "2,97" << "2,97" << "2,98";
    // 1 / 0,37 is about 2,7 steps: toward zero and down keep 2 steps (0,74), up takes 3 (1,11).
    QTest::newRow("step 0,37") << "1" << "37/100" << "0,74" << "0,74" << "0,74" << "1,11";
    // 0,36999 is 0,00001 below one step, within a hundredth of the step (0,0037), so only the
    // guarded rounding reaches 0,37.
    QTest::newRow("step 0,37, guard lifts a hundredth of a step")
        << "36999/100000" << "37/100" << "0" << "0,37" << "0" << "0,37";
    // 0,3662 is 0,0038 below 0,37, just past a hundredth of the step, so the guard gives 0 like
    // plain truncation.
    QTest::newRow("step 0,37, guard lifts no more") << "3662/10000" << "37/100" << "0" << "0" << "0" << "0,37";
    // For -14,9 in steps of 5, toward zero and up both give -10, while down goes to minus infinity
    // and gives -15.
    QTest::newRow("step 5, toward zero") << "-149/10" << "5" << "-10" << "-10" << "-15" << "-10";
    QTest::newRow("step 1, a whole number stays") << "22" << "1" << "22" << "22" << "22" << "22";
    QTest::newRow("a tenth of a cent") << "12345/10000" << "1/1000" << "1,234" << "1,234" << "1,234" << "1,235";
    QTest::newRow("a whole number of steps 0,37 stays")
        << "111/100" << "37/100" << "1,11" << "1,11" << "1,11" << "1,11";
    // clang-format on
}

void TestNumberRules::roundingToAUnit()
{
    QFETCH(QString, value);
    QFETCH(QString, unit);
    QFETCH(QString, plain);
    QFETCH(QString, guarded);
    QFETCH(QString, down);
    QFETCH(QString, up);
    const Exact x = exact(qPrintable(value));
    const Exact u = exact(qPrintable(unit));
    // Each rounding kind is paired with the expected column of the current row, so one loop checks
    // all four.
    const std::pair<Rounding, QString> kinds[] = {{Rounding::TowardZero, plain},
                                                  {Rounding::GuardedTowardZero, guarded},
                                                  {Rounding::Down, down},
                                                  {Rounding::Up, up}};
    for (const auto &[rounding, expected] : kinds) {
        QCOMPARE(writeNumber(roundTo(x, u, rounding)), inLocale(expected));
        // The count of units is the same rounding.
        QCOMPARE(Exact(unitsIn(x, u, rounding) * u), roundTo(x, u, rounding));
    }
}

// The Q_OBJECT class lives in this .cpp, so its moc output has to be included here for the slots
// to be found.
QTEST_GUILESS_MAIN(TestNumberRules)
#include "tst_numberrules.moc"
