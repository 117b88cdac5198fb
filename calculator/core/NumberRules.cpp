#include "NumberRules.h"

#include <QLocale>

#include <string>

namespace quorvane {

QString decimalSeparator()
{
    return QLocale().decimalPoint();
}

namespace {

mpz_class powerOfTen(unsigned long exponent)
{
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, exponent);
    return power;
}

// trunc(a / b) toward zero, for b > 0.
mpz_class truncatedQuotient(const mpz_class &a, const mpz_class &b)
{
    mpz_class q;
    mpz_tdiv_q(q.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
    return q;
}

mpz_class truncated(const Exact &x)
{
    return truncatedQuotient(x.get_num(), x.get_den());
}

// The whole number of hundredths `hundredths` as a value.
Exact hundredthsOf(const mpz_class &hundredths)
{
    Exact value(hundredths, 100);
    value.canonicalize();
    return value;
}

} // namespace

std::optional<Exact> xReadNumber(const QString &text)
{
    const QString separator = decimalSeparator();
    // The digits of the numeral without its separator, and how many of them
    // stand after it: the value is digits / 10^fractionDigits.
    std::string digits;
    digits.reserve(size_t(text.size()));
    bool negative = false;
    bool seenSeparator = false;
    unsigned long fractionDigits = 0;
    qsizetype pos = 0;
    if (pos < text.size() && (text[pos] == u'-' || text[pos] == u'+')) {
        negative = text[pos] == u'-';
        ++pos;
    }
    while (pos < text.size()) {
        const QChar c = text[pos];
        if (c >= u'0' && c <= u'9') {
            digits.push_back(char(c.unicode()));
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
    if (digits.empty())
        return std::nullopt;

    // Only ASCII digits reach GMP, so its reading cannot depend on a locale.
    Exact value(mpz_class(digits, 10), powerOfTen(fractionDigits));
    value.canonicalize();
    if (negative)
        value = -value;
    return value;
}

QString xWriteNumber(const Exact &value)
{
    const int sign = sgn(value);
    if (sign == 0)
        return QStringLiteral("0");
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

    // Place the decimal separator: the first digit stands at 10^e.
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
    if (sign < 0)
        result += u'-';
    result += QLatin1StringView(integerPart.data(), qsizetype(integerPart.size()));
    if (!fraction.empty()) {
        result += decimalSeparator();
        result += QLatin1StringView(fraction.data(), qsizetype(fraction.size()));
    }
    return result;
}

std::optional<int> numberSign(const QString &text)
{
    const std::optional<Exact> value = xReadNumber(text);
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
    std::optional<Exact> value = xReadNumber(text);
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

EffectiveOdds xEffOdds(const CalculatorGrid &grid, int i)
{
    const Exact m = readCell(grid.Text4[i]);
    const Exact odds = readCell(grid.Text1[i]);
    // The steps in the calculator's own order: first the subtraction, then
    // the division; t = O k; e = (t - k) + 1. In exact arithmetic any order
    // gives the same value, so the order no longer changes a cent.
    Exact k = (100 - m) / 100;
    const Exact t = odds * k;
    Exact e = (t - k) + 1;
    return {std::move(k), std::move(e)};
}

Exact xTruncCents(const Exact &x)
{
    return hundredthsOf(truncated(x * 100));
}

Exact xTruncCentsGuarded(const Exact &x)
{
    const Exact guard(1, 100);
    return hundredthsOf(truncated(x * 100 + guard));
}

Exact sumStakes(const CalculatorGrid &grid, const std::array<bool, RowCount> &takesPart)
{
    Exact sum = 0;
    for (int i = 0; i < RowCount; ++i) {
        if (takesPart[i])
            sum = readCell(grid.Text6[i]) + sum;
    }
    return sum;
}

void xSumStakes(CalculatorGrid &grid)
{
    std::array<bool, RowCount> filled{};
    for (int i = 0; i < RowCount; ++i)
        filled[i] = grid.isFilled(i);
    grid.Text5 = xWriteNumber(xTruncCents(sumStakes(grid, filled)));
}

void xProfitRow(CalculatorGrid &grid, int i)
{
    const Exact wanted = readCell(grid.Text3[i]);
    const Exact capital = readCell(grid.Text5);
    const Exact q = divide(wanted - capital, capital);
    const mpz_class p = truncated(q * 10000);
    grid.Text7[i] = xWriteNumber(hundredthsOf(p));
    grid.Text7Colour[i] = sgn(p) >= 0 ? ProfitColour::Gain : ProfitColour::Loss;
}

Exact returnOf(const Exact &stake, const Exact &k, const Exact &odds)
{
    return xTruncCents(((stake * k) * (odds - 1)) + stake);
}

} // namespace quorvane
