// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/core/NumberRules.h"

#include <QLocale>
#include <QVarLengthArray>

#include <algorithm>
#include <charconv>
#include <numeric>
#include <string>

namespace quorvane {

namespace {
// The separator held for the length of one calculation (see SeparatorHold).
thread_local const QString *heldSeparator = nullptr;
} // namespace

QString decimalSeparator()
{
    if (heldSeparator)
        return *heldSeparator;
    return QLocale().decimalPoint();
}

SeparatorHold::SeparatorHold()
    : m_separator(decimalSeparator())
    , m_outer(heldSeparator)
{
    heldSeparator = &m_separator;
}

SeparatorHold::~SeparatorHold()
{
    heldSeparator = m_outer;
}

namespace {

mpz_class powerOfTen(unsigned long exponent)
{
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, exponent);
    return power;
}

// 10^exponent for exponent <= 18, in a machine word.
unsigned long powerOfTenWord(unsigned long exponent)
{
    unsigned long power = 1;
    while (exponent-- > 0)
        power *= 10;
    return power;
}

} // namespace

std::optional<Exact> readNumber(const QString &text)
{
    return readNumber(text, NumberFormat::user());
}

std::optional<Exact> readNumber(const QString &text, const NumberFormat &format)
{
    const QString &separator = format.separator;
    // The value is digits / 10^fractionDigits, the digits being those of the
    // numeral without its separator. Up to 18 digits are gathered in a
    // machine word; longer numerals go to GMP as their ASCII digits, so its
    // reading cannot depend on a locale.
    QVarLengthArray<char, 32> digits;
    long whole = 0;
    bool negative = false;
    bool seenSeparator = false;
    unsigned long fractionDigits = 0;
    qsizetype pos = 0;
    if (pos < text.size() && (text[pos] == u'-' || text[pos] == u'+')) {
        negative = text[pos] == u'-';
        ++pos;
    }
    while (pos < text.size()) {
        const char16_t c = text[pos].unicode();
        if (c >= u'0' && c <= u'9') {
            if (digits.size() < 18)
                whole = whole * 10 + (c - u'0');
            digits.append(char(c));
            if (seenSeparator)
                ++fractionDigits;
            ++pos;
        } else if (!seenSeparator && !separator.isEmpty() && QStringView(text).sliced(pos).startsWith(separator)) {
            seenSeparator = true;
            pos += separator.size();
        } else {
            return std::nullopt;
        }
    }
    if (digits.isEmpty())
        return std::nullopt;

    Exact value;
    if (digits.size() <= 18 && fractionDigits <= 18) {
        // Lowest terms in machine words, so GMP has nothing left to reduce.
        unsigned long numerator = (unsigned long)whole;
        unsigned long denominator = powerOfTenWord(fractionDigits);
        const unsigned long common = std::gcd(numerator, denominator);
        numerator /= common;
        denominator /= common;
        mpz_set_ui(value.get_num_mpz_t(), numerator);
        mpz_set_ui(value.get_den_mpz_t(), denominator);
        if (negative)
            mpz_neg(value.get_num_mpz_t(), value.get_num_mpz_t());
        return value;
    }
    digits.append('\0');
    mpz_class numerator(digits.constData(), 10);
    value = Exact(negative ? mpz_class(-numerator) : numerator, powerOfTen(fractionDigits));
    value.canonicalize();
    return value;
}

namespace {

// A text of ASCII digits only, at least one, as its whole number.
std::optional<mpz_class> wholeNumber(QStringView text)
{
    if (text.isEmpty())
        return std::nullopt;
    for (const QChar c : text) {
        if (c.unicode() < u'0' || c.unicode() > u'9')
            return std::nullopt;
    }
    return mpz_class(text.toLatin1().toStdString(), 10);
}

} // namespace

std::optional<Exact> readOdds(const QString &text)
{
    return readOdds(text, NumberFormat::user());
}

std::optional<Exact> readOdds(const QString &text, const NumberFormat &format)
{
    if (text.startsWith(u'+') || text.startsWith(u'-')) {
        const std::optional<mpz_class> size = wholeNumber(QStringView(text).sliced(1));
        if (!size || *size < 100)
            return std::nullopt;
        Exact value = text.startsWith(u'+') ? Exact(*size, 100) : Exact(100, *size);
        value.canonicalize();
        return Exact(value + 1);
    }
    if (const qsizetype slash = text.indexOf(u'/'); slash >= 0) {
        const std::optional<mpz_class> above = wholeNumber(QStringView(text).first(slash));
        const std::optional<mpz_class> below = wholeNumber(QStringView(text).sliced(slash + 1));
        if (!above || !below || sgn(*below) == 0)
            return std::nullopt;
        Exact value(*above, *below);
        value.canonicalize();
        return Exact(value + 1);
    }
    return readNumber(text, format);
}

namespace {

// Places the decimal separator in the significant digits `digits` (no
// trailing zeros) whose first digit stands at 10^e.
QString placeSeparator(bool negative, const std::string &digits, long e, const QString &separator)
{
    std::string integerPart;
    std::string fraction;
    const long pointAfter = e + 1; // digits before the separator
    if (pointAfter <= 0) {
        integerPart = "0";
        fraction = std::string(size_t(-pointAfter), '0') + digits;
    } else if (size_t(pointAfter) >= digits.size()) {
        integerPart = digits + std::string(size_t(pointAfter) - digits.size(), '0');
    } else {
        integerPart = digits.substr(0, size_t(pointAfter));
        fraction = digits.substr(size_t(pointAfter));
    }

    QString result;
    if (negative)
        result += u'-';
    result += QLatin1StringView(integerPart.data(), qsizetype(integerPart.size()));
    if (!fraction.empty()) {
        result += separator;
        result += QLatin1StringView(fraction.data(), qsizetype(fraction.size()));
    }
    return result;
}

// The usual result, a whole number of hundredths of at most 15 digits, is
// written without any big-number arithmetic.
std::optional<QString> writeHundredths(const Exact &value, const QString &separator)
{
    constexpr long Limit = 1000000000000000L; // 10^15 hundredths: 15 digits
    const mpz_class &den = value.get_den();
    const mpz_class &num = value.get_num();
    if (!den.fits_ulong_p() || 100 % den.get_ui() != 0 || !num.fits_slong_p())
        return std::nullopt;
    const long numerator = num.get_si();
    if (numerator <= -Limit || numerator >= Limit)
        return std::nullopt;
    const long hundredths = numerator * long(100 / den.get_ui());
    const long magnitude = hundredths < 0 ? -hundredths : hundredths;
    if (magnitude >= Limit)
        return std::nullopt;
    char buffer[24];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
    std::string digits(buffer, written.ptr);
    const long e = long(digits.size()) - 3; // the first digit stands at 10^e
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    return placeSeparator(hundredths < 0, digits, e, separator);
}

} // namespace

QString writeNumber(const Exact &value)
{
    return writeNumber(value, NumberFormat::user());
}

QString writeNumber(const Exact &value, const NumberFormat &format)
{
    const int sign = sgn(value);
    if (sign == 0)
        return QStringLiteral("0");
    if (std::optional<QString> text = writeHundredths(value, format.separator))
        return std::move(*text);
    const mpz_class num = abs(value.get_num());
    const mpz_class &den = value.get_den();

    // The decimal exponent of the first significant digit: 10^e <= |value| < 10^(e+1).
    // The digit counts give it to within one, the comparisons settle it.
    long e = long(mpz_sizeinbase(num.get_mpz_t(), 10)) - long(mpz_sizeinbase(den.get_mpz_t(), 10));
    const auto atLeastPowerOfTen = [&](long exponent) {
        return exponent >= 0 ? num >= den * powerOfTen(static_cast<unsigned long>(exponent))
                             : num * powerOfTen(static_cast<unsigned long>(-exponent)) >= den;
    };
    while (!atLeastPowerOfTen(e))
        --e;
    while (atLeastPowerOfTen(e + 1))
        ++e;

    // The 15 significant digits, rounded to nearest with ties to even.
    constexpr long Significant = 15;
    const long shift = Significant - 1 - e;
    mpz_class scaledNum = num;
    mpz_class scaledDen = den;
    if (shift >= 0)
        scaledNum *= powerOfTen(static_cast<unsigned long>(shift));
    else
        scaledDen *= powerOfTen(static_cast<unsigned long>(-shift));
    mpz_class digitsValue;
    mpz_class remainder;
    mpz_tdiv_qr(digitsValue.get_mpz_t(), remainder.get_mpz_t(), scaledNum.get_mpz_t(), scaledDen.get_mpz_t());
    const int half = cmp(mpz_class(remainder * 2), scaledDen);
    if (half > 0 || (half == 0 && mpz_odd_p(digitsValue.get_mpz_t())))
        ++digitsValue;
    if (digitsValue == powerOfTen(Significant)) {
        digitsValue = powerOfTen(Significant - 1);
        ++e;
    }

    std::string digits = digitsValue.get_str(10);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    return placeSeparator(sign < 0, digits, e, format.separator);
}

std::optional<QString> writeExactNumber(const Exact &value)
{
    return writeExactNumber(value, NumberFormat::user());
}

std::optional<QString> writeExactNumber(const Exact &value, const NumberFormat &format)
{
    const int sign = sgn(value);
    if (sign == 0)
        return QStringLiteral("0");
    // The fewest decimals: the larger power of 2 or 5 in the denominator.
    mpz_class rest = value.get_den();
    const unsigned long twos = mpz_remove(rest.get_mpz_t(), rest.get_mpz_t(), mpz_class(2).get_mpz_t());
    const unsigned long fives = mpz_remove(rest.get_mpz_t(), rest.get_mpz_t(), mpz_class(5).get_mpz_t());
    if (rest != 1)
        return std::nullopt;
    const unsigned long decimals = std::max(twos, fives);
    const mpz_class scaled = abs(value.get_num()) * powerOfTen(decimals) / value.get_den();
    std::string digits = scaled.get_str(10);
    const long e = long(digits.size()) - 1 - long(decimals); // the first digit stands at 10^e
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    return placeSeparator(sign < 0, digits, e, format.separator);
}

std::optional<int> numberSign(const QString &text)
{
    const std::optional<Exact> value = readNumber(text);
    if (!value)
        return std::nullopt;
    return sgn(*value);
}

ProfitColour profitColourOf(const QString &text)
{
    const std::optional<int> sign = numberSign(text);
    if (!sign)
        return ProfitColour::Cleared;
    return *sign >= 0 ? ProfitColour::Gain : ProfitColour::Loss;
}

Exact readCell(const QString &text)
{
    std::optional<Exact> value = readNumber(text);
    if (!value)
        throw ArithmeticFailure{};
    return std::move(*value);
}

Exact divide(const Exact &a, const Exact &b)
{
    if (sgn(b) == 0)
        throw ArithmeticFailure{};
    return Exact(a / b);
}

std::optional<EffectiveOdds> effectiveOddsOf(const QString &odds, const QString &commission)
{
    const std::optional<Exact> m = readNumber(commission);
    const std::optional<Exact> o = m ? readOdds(odds) : std::nullopt;
    if (!o)
        return std::nullopt;
    // The steps in the calculator's own order: first the subtraction, then
    // the division; t = O k; e = (t - k) + 1. In exact arithmetic any order
    // gives the same value, so the order no longer changes a cent.
    Exact k = (100 - *m) / 100;
    const Exact t = *o * k;
    Exact e = (t - k) + 1;
    return EffectiveOdds{std::move(k), std::move(e)};
}

EffectiveOdds effectiveOdds(const CalculatorGrid &grid, int i)
{
    std::optional<EffectiveOdds> odds = effectiveOddsOf(grid.oddsCells[i], grid.commissionCells[i]);
    if (!odds)
        throw ArithmeticFailure{};
    return std::move(*odds);
}

const Exact &cent()
{
    static const Exact unit(1, 100);
    return unit;
}

mpz_class unitsIn(const Exact &x, const Exact &unit, Rounding rounding)
{
    // x / unit = (a d) / (b c) for x = a/b, unit = c/d, as one fraction of
    // integers with a positive denominator, not reduced first.
    mpz_class above = x.get_num() * unit.get_den();
    mpz_class below = x.get_den() * unit.get_num();
    mpz_class units;
    switch (rounding) {
    case Rounding::TowardZero:
        mpz_tdiv_q(units.get_mpz_t(), above.get_mpz_t(), below.get_mpz_t());
        break;
    case Rounding::Down:
        mpz_fdiv_q(units.get_mpz_t(), above.get_mpz_t(), below.get_mpz_t());
        break;
    case Rounding::Up:
        mpz_cdiv_q(units.get_mpz_t(), above.get_mpz_t(), below.get_mpz_t());
        break;
    case Rounding::GuardedTowardZero:
        // x / unit + 1/100 = (100 a d + b c) / (100 b c).
        above = 100 * above + below;
        below *= 100;
        mpz_tdiv_q(units.get_mpz_t(), above.get_mpz_t(), below.get_mpz_t());
        break;
    }
    return units;
}

Exact roundTo(const Exact &x, const Exact &unit, Rounding rounding)
{
    Exact value(unitsIn(x, unit, rounding) * unit.get_num(), unit.get_den());
    value.canonicalize();
    return value;
}

Exact truncToCent(const Exact &x)
{
    return roundTo(x, cent(), Rounding::TowardZero);
}

Exact sumStakes(const CalculatorGrid &grid, RowSet rows)
{
    Exact sum = 0;
    for (int i = 0; i < RowCount; ++i) {
        if (grid.isIn(rows, i))
            sum = readCell(grid.stakeCells[i]) + sum;
    }
    return sum;
}

void writeStakeSum(CalculatorGrid &grid)
{
    grid.requiredCapitalCell = writeNumber(truncToCent(sumStakes(grid, RowSet::Filled)));
}

Exact profitPercent(const Exact &returned, const Exact &capital)
{
    const Exact q = divide(returned - capital, capital);
    return roundTo(q * 100, cent(), Rounding::TowardZero);
}

void writeProfitOf(CalculatorGrid &grid, int i, const Exact &returned)
{
    const Exact p = profitPercent(returned, readCell(grid.requiredCapitalCell));
    grid.profitCells[i] = writeNumber(p);
    grid.profitCellColours[i] = sgn(p) >= 0 ? ProfitColour::Gain : ProfitColour::Loss;
}

void writeRowProfit(CalculatorGrid &grid, int i)
{
    writeProfitOf(grid, i, readCell(grid.wantedReturnCells[i]));
}

Exact realReturn(const Exact &stake, const Exact &e)
{
    return truncToCent(stake * e);
}

} // namespace quorvane
