#include "NumberRules.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QTest>

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>

using namespace quorvane;

namespace {
const QLocale greek(QLocale::Greek, QLocale::Greece);
const QLocale english(QLocale::English, QLocale::UnitedStates);

QString inLocale(QString text, const QLocale &locale)
{
    // Tables are written with the comma; under the dot locale swap it.
    if (locale.decimalPoint() == QStringLiteral("."))
        text.replace(u',', u'.');
    return text;
}
} // namespace

class TestNumberRules : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void readsNumbers_data();
    void readsNumbers();
    void refusesNonNumbers_data();
    void refusesNonNumbers();
    void writesPlainNumerals_data();
    void writesPlainNumerals();
    void roundTrips_data();
    void roundTrips();
    void effectiveOdds_data();
    void effectiveOdds();
    void truncation_data();
    void truncation();
};

void TestNumberRules::readsNumbers_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    for (const QLocale &locale : {greek, english}) {
        const QByteArray name = locale.name().toLatin1() + ": ";
        QTest::newRow(name + "whole") << locale << "25" << 25.0;
        QTest::newRow(name + "decimal") << locale << inLocale("11,5", locale) << 11.5;
        QTest::newRow(name + "trailing zeros kept as typed") << locale << inLocale("1,70", locale) << 1.7;
        QTest::newRow(name + "leading separator") << locale << inLocale(",5", locale) << 0.5;
        QTest::newRow(name + "trailing separator") << locale << inLocale("5,", locale) << 5.0;
        QTest::newRow(name + "minus") << locale << inLocale("-5,59", locale) << -5.59;
        QTest::newRow(name + "plus") << locale << "+3" << 3.0;
        QTest::newRow(name + "minus zero") << locale << "-0" << 0.0;
        QTest::newRow(name + "many digits") << locale << "000123456789012345678" << 123456789012345678.0;
    }
}

void TestNumberRules::readsNumbers()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QFETCH(double, value);
    QLocale::setDefault(locale);
    const auto read = xReadNumber(text);
    QVERIFY(read.has_value());
    QVERIFY(*read == value);
}

void TestNumberRules::refusesNonNumbers_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");

    for (const QLocale &locale : {greek, english}) {
        const QByteArray name = locale.name().toLatin1() + ": ";
        QTest::newRow(name + "empty") << locale << "";
        QTest::newRow(name + "blank") << locale << " ";
        QTest::newRow(name + "blank around") << locale << " 5";
        QTest::newRow(name + "blank inside") << locale << "1 000";
        QTest::newRow(name + "separator alone") << locale << inLocale(",", locale);
        QTest::newRow(name + "sign alone") << locale << "-";
        QTest::newRow(name + "two separators") << locale << inLocale("1,5,0", locale);
        QTest::newRow(name + "two signs") << locale << "--5";
        QTest::newRow(name + "exponent") << locale << "1e5";
        QTest::newRow(name + "inf") << locale << "inf";
        QTest::newRow(name + "nan") << locale << "nan";
        QTest::newRow(name + "letters") << locale << "abc";
        QTest::newRow(name + "hex") << locale << "0x10";
        QTest::newRow(name + "Arabic-Indic digit") << locale << QString(QChar(0x0665));
        QTest::newRow(name + "beyond doubles") << locale << QString(400, u'9');
    }
    // The other locale's separator is a group separator, never a decimal one.
    QTest::newRow("el_GR: group separator") << greek << "1.5";
    QTest::newRow("el_GR: thousands") << greek << "1.000";
    QTest::newRow("en_US: group separator") << english << "1,5";
}

void TestNumberRules::refusesNonNumbers()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QLocale::setDefault(locale);
    QVERIFY(!xReadNumber(text).has_value());
}

void TestNumberRules::writesPlainNumerals_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("12.5") << 12.5 << "12,5";
    QTest::newRow("14.7") << 14.7 << "14,7";
    QTest::newRow("35.63") << 35.63 << "35,63";
    QTest::newRow("-5.59") << -5.59 << "-5,59";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("minus zero") << -0.0 << "0";
    QTest::newRow("whole") << 100.0 << "100";
    QTest::newRow("below one") << 0.29 << "0,29";
    QTest::newRow("above minus one") << -0.5 << "-0,5";
    QTest::newRow("sum with binary error") << 0.1 + 0.2 << "0,3";
    QTest::newRow("15 digits rounded") << 1.0 / 3.0 << "0,333333333333333";
    QTest::newRow("15th digit rounds up") << 2.0 / 3.0 << "0,666666666666667";
    QTest::newRow("large without exponent") << 1e20 << "100000000000000000000";
    QTest::newRow("large with 15 digits") << 123456789012345678.0 << "123456789012346000";
    QTest::newRow("small without exponent") << 1e-7 << "0,0000001";
    QTest::newRow("small negative") << -2.5e-5 << "-0,000025";
    QTest::newRow("rounding carries a digit") << 9.9999999999999999 << "10";
}

void TestNumberRules::writesPlainNumerals()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QLocale::setDefault(greek);
    QCOMPARE(xWriteNumber(value), text);
    QLocale::setDefault(english);
    QCOMPARE(xWriteNumber(value), QString(text).replace(u',', u'.'));
}

void TestNumberRules::roundTrips_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("el_GR") << greek;
    QTest::newRow("en_US") << english;
}

void TestNumberRules::roundTrips()
{
    QFETCH(QLocale, locale);
    QLocale::setDefault(locale);
    QRandomGenerator random(20261212);

    for (int n = 0; n < 20000; ++n) {
        // Every cent value comes back as the same double.
        const double cents = double(random.bounded(-100000000000LL, 100000000000LL)) / 100.0;
        const QString centText = xWriteNumber(cents);
        QVERIFY2(xReadNumber(centText).value() == cents, qPrintable(centText));

        // So does every value of at most 15 significant digits.
        char decimal[64];
        std::snprintf(decimal, sizeof decimal, "%lld.0e%d", (long long)random.bounded(1LL, 1000000000000000LL),
                      random.bounded(-40, 25));
        const double short15 = std::strtod(decimal, nullptr);
        QVERIFY2(xReadNumber(xWriteNumber(short15)).value() == short15, decimal);

        // Writing is stable for any finite double, however many digits it needs.
        double any = std::bit_cast<double>(random.generate64());
        if (!std::isfinite(any) || std::fabs(any) > 1e40 || std::fabs(any) < 1e-40)
            any = random.generateDouble() * 1e6 - 5e5;
        const QString written = xWriteNumber(any);
        QVERIFY2(!written.contains(u'e') && !written.contains(u'E'), qPrintable(written));
        QCOMPARE(xWriteNumber(xReadNumber(written).value()), written);
    }
}

void TestNumberRules::effectiveOdds_data()
{
    QTest::addColumn<QString>("odds");
    QTest::addColumn<QString>("commission");
    QTest::addColumn<double>("k");
    QTest::addColumn<double>("e");

    QTest::newRow("no commission") << "11,5" << "0" << 1.0 << 11.5;
    QTest::newRow("commission 5") << "11,5" << "5" << 0.95 << 10.975;
    // (t - k) + 1 in this order; folded as 1 + (O - 1) k it differs in the last bit.
    QTest::newRow("order of operations") << "7,2" << "5" << 0.95 << (7.2 * 0.95 - 0.95) + 1.0;
}

void TestNumberRules::effectiveOdds()
{
    QFETCH(QString, odds);
    QFETCH(QString, commission);
    QFETCH(double, k);
    QFETCH(double, e);
    QLocale::setDefault(greek);
    CalculatorGrid grid;
    grid.Text1[2] = odds;
    grid.Text4[2] = commission;
    const EffectiveOdds result = xEffOdds(grid, 2);
    // Exact, to the last bit: QCOMPARE on doubles would be fuzzy.
    QVERIFY(result.k == k);
    QVERIFY(result.e == e);
}

void TestNumberRules::truncation_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("plain");
    QTest::addColumn<double>("guarded");

    QTest::newRow("never rounded to nearest") << 2.976 << 2.97 << 2.97;
    QTest::newRow("toward zero") << -5.595 << -5.59 << -5.59;
    QTest::newRow("25 / 8.4") << 25.0 / 8.4 << 2.97 << 2.97;
    QTest::newRow("54.5 / 10.975") << 54.5 / 10.975 << 4.96 << 4.96;
    // 100 × 0.29 is 28.999999999999996: both forms give 29 cents.
    QTest::newRow("a binary shortfall") << 0.29 << 0.29 << 0.29;
    QTest::newRow("a real shortfall stays") << 0.2898 << 0.28 << 0.28;
    QTest::newRow("the guard lifts a hundredth") << 0.28991 << 0.28 << 0.29;
}

void TestNumberRules::truncation()
{
    QFETCH(double, value);
    QFETCH(double, plain);
    QFETCH(double, guarded);
    QVERIFY2(xTruncCents(value) == plain, qPrintable(QString::number(xTruncCents(value), 'g', 17)));
    QVERIFY2(xTruncCentsGuarded(value) == guarded, qPrintable(QString::number(xTruncCentsGuarded(value), 'g', 17)));
}

QTEST_GUILESS_MAIN(TestNumberRules)
#include "tst_numberrules.moc"
