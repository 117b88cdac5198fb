#include "NumberRules.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace quorvane {

QString decimalSeparator()
{
    return QLocale().decimalPoint();
}

std::optional<double> xReadNumber(const QString &text)
{
    const QString separator = decimalSeparator();
    // Rebuild the numeral in the C form that from_chars reads: ASCII digits
    // and '.', sign handled here. Any other character makes it no number.
    std::string plain;
    plain.reserve(size_t(text.size()) + 1);
    bool negative = false;
    bool seenSeparator = false;
    bool seenDigit = false;
    qsizetype pos = 0;
    if (pos < text.size() && (text[pos] == u'-' || text[pos] == u'+')) {
        negative = text[pos] == u'-';
        ++pos;
    }
    while (pos < text.size()) {
        const QChar c = text[pos];
        if (c >= u'0' && c <= u'9') {
            plain.push_back(char(c.unicode()));
            seenDigit = true;
            ++pos;
        } else if (!seenSeparator && !separator.isEmpty() && text.mid(pos, separator.size()) == separator) {
            plain.push_back('.');
            seenSeparator = true;
            pos += separator.size();
        } else {
            return std::nullopt;
        }
    }
    if (!seenDigit)
        return std::nullopt;
    if (plain.front() == '.')
        plain.insert(plain.begin(), '0');
    if (plain.back() == '.')
        plain.pop_back();

    double value = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (error != std::errc() || end != plain.data() + plain.size() || !std::isfinite(value))
        return std::nullopt;
    return negative ? -value : value;
}

QString xWriteNumber(double value)
{
    if (!std::isfinite(value))
        return QString(); // callers never write these; see finite()
    if (value == 0)
        return QStringLiteral("0"); // also for -0

    // 15 significant digits, rounded to nearest, as d.dddddddddddddde±x.
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.14e", value);
    const std::string scientific(buffer);
    const bool negative = scientific.front() == '-';
    const size_t mantissaStart = negative ? 1 : 0;
    const size_t ePos = scientific.find('e');
    std::string digits;
    for (size_t p = mantissaStart; p < ePos; ++p) {
        if (scientific[p] != '.')
            digits.push_back(scientific[p]);
    }
    const int exponent = std::stoi(scientific.substr(ePos + 1));
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    // Place the decimal point: the first digit stands at 10^exponent.
    std::string integerPart;
    std::string fraction;
    const int pointAfter = exponent + 1; // digits before the point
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
    result += QString::fromLatin1(integerPart.data(), qsizetype(integerPart.size()));
    if (!fraction.empty()) {
        result += decimalSeparator();
        result += QString::fromLatin1(fraction.data(), qsizetype(fraction.size()));
    }
    return result;
}

double readCell(const QString &text)
{
    const auto value = xReadNumber(text);
    if (!value)
        throw ArithmeticFailure{};
    return *value;
}

double finite(double x)
{
    if (!std::isfinite(x))
        throw ArithmeticFailure{};
    return x;
}

EffectiveOdds xEffOdds(const CalculatorGrid &grid, int i)
{
    const double m = readCell(grid.Text4[i]);
    const double odds = readCell(grid.Text1[i]);
    const double k = (100.0 - m) / 100.0;
    const double t = odds * k;
    const double e = (t - k) + 1.0;
    return {k, e};
}

namespace {
// A value that lies within a rounding error of a whole number is that number:
// 100 × 0.29 is 28.999999999999996 in doubles and means 29 cents.
double snapToWhole(double y)
{
    const double whole = std::round(y);
    if (std::fabs(y - whole) <= 1e-9 * std::fmax(1.0, std::fabs(y)))
        return whole;
    return y;
}
} // namespace

double xTruncCents(double x)
{
    return std::trunc(snapToWhole(finite(100.0 * x))) / 100.0;
}

double xTruncCentsGuarded(double x)
{
    const double guard = 1.0 / 100.0;
    return std::trunc(finite(100.0 * x + guard)) / 100.0;
}

double sumStakes(const CalculatorGrid &grid, const std::array<bool, RowCount> &takesPart)
{
    // Every stake text is a whole number of cents; whole numbers add exactly.
    double cents = 0;
    for (int i = 0; i < RowCount; ++i) {
        if (takesPart[i])
            cents = finite(std::round(finite(readCell(grid.Text6[i]) * 100.0)) + cents);
    }
    return cents / 100.0;
}

void xSumStakes(CalculatorGrid &grid)
{
    std::array<bool, RowCount> filled{};
    for (int i = 0; i < RowCount; ++i)
        filled[i] = grid.isFilled(i);
    grid.Text5 = xWriteNumber(xTruncCents(sumStakes(grid, filled)));
}

bool xProfitRow(CalculatorGrid &grid, int i)
{
    const double wanted = readCell(grid.Text3[i]);
    const double capital = readCell(grid.Text5);
    if (capital == 0)
        return false;
    const double q = (wanted - capital) / capital;
    const double y = q * 10000.0;
    if (!std::isfinite(y))
        return false;
    const double p = std::trunc(snapToWhole(y));
    grid.Text7[i] = xWriteNumber(p / 100.0);
    grid.Text7Colour[i] = p >= 0 ? ProfitColour::Gain : ProfitColour::Loss;
    return true;
}

} // namespace quorvane
