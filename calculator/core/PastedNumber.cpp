// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/core/PastedNumber.h"

#include "calculator/core/NumberRules.h"

namespace quorvane {

namespace {

// Returns `field` with its mark swapped for `separator` only when it is an optional sign, digits,
// the other mark and digits, with nothing else; under "," the text "2.10" gives "2,10". Any
// separator other than "," or "." leaves the field as it is.
QString otherMarkToOwn(const QString &field, const QString &separator)
{
    QChar other;
    if (separator == u",")
        other = u'.';
    else if (separator == u".")
        other = u',';
    else
        return field;

    qsizetype pos = 0;
    if (pos < field.size() && (field[pos] == u'-' || field[pos] == u'+'))
        ++pos;
    const qsizetype wholeStart = pos;
    while (pos < field.size() && field[pos] >= u'0' && field[pos] <= u'9')
        ++pos;
    const qsizetype mark = pos;
    if (mark == field.size() || field[mark] != other)
        return field;
    ++pos;
    while (pos < field.size() && field[pos] >= u'0' && field[pos] <= u'9')
        ++pos;
    if (pos != field.size())
        return field;
    const qsizetype wholeDigits = mark - wholeStart;
    const qsizetype fractionDigits = field.size() - mark - 1;
    // A mark with no digit on either side, as "." or "-.", is no number and stays.
    if (wholeDigits + fractionDigits == 0)
        return field;
    // Three fraction digits behind a whole part not starting with 0 may be a group separator, so
    // "1.000" stays while "0.125" becomes "0,125".
    if (fractionDigits == 3 && wholeDigits > 0 && field[wholeStart] != u'0')
        return field;
    return field.left(mark) + separator + field.mid(mark + 1);
}

// Digits with at most one `separator` and a sign before them.
bool isPlainNumber(const QString &text, const QString &separator)
{
    qsizetype pos = 0;
    if (pos < text.size() && (text[pos] == u'-' || text[pos] == u'+'))
        ++pos;
    bool digits = false;
    bool mark = false;
    for (; pos < text.size(); ++pos) {
        // A separator of several characters is skipped whole, and the loop's own step passes its
        // last character.
        if (text[pos] >= u'0' && text[pos] <= u'9')
            digits = true;
        else if (!mark && QStringView(text).mid(pos).startsWith(separator))
            mark = true, pos += separator.size() - 1;
        else
            return false;
    }
    // A sign or a separator alone holds no digit and is no plain number.
    return digits;
}

bool isCurrencySign(QChar c)
{
    return c == u'€' || c == u'$' || c == u'£';
}

} // namespace

QString withDecimalSeparator(const QString &field, const QString &separator)
{
    // Blanks around the number (or odds as bookmakers print them) and one
    // currency sign before or after it, as copied from a page, go first.
    QString bare = field.trimmed();
    if (!bare.isEmpty() && isCurrencySign(bare.front()))
        bare = bare.mid(1).trimmed();
    else if (!bare.isEmpty() && isCurrencySign(bare.back()))
        bare = bare.chopped(1).trimmed();
    const QString converted = otherMarkToOwn(bare, separator);
    const auto isOdds = [&bare, &separator] { return readOdds(bare, NumberFormat{separator}).has_value(); };
    // The stripped, converted text comes back when a mark was swapped, or when stripping left a
    // plain number or odds. Otherwise the field stays whole, so " abc " reaches the input check as
    // pasted.
    if (converted != bare || (bare != field && (isPlainNumber(bare, separator) || isOdds())))
        return converted;
    return field;
}

bool holdsOtherDecimalMark(const QString &text)
{
    const QString separator = decimalSeparator();
    const QString other = separator == u"," ? QStringLiteral(".") : separator == u"." ? QStringLiteral(",") : QString();
    if (other.isEmpty() || !text.contains(other) || readNumber(text))
        return false;
    // Every other mark is swapped, so "2.10" under "," is read as "2,10", and only a value of 0 or
    // more counts.
    const std::optional<Exact> value = readNumber(QString(text).replace(other, separator));
    return value && *value >= 0;
}

} // namespace quorvane
