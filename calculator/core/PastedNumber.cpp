// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/core/PastedNumber.h"

namespace quorvane {

QString withDecimalSeparator(const QString &field, const QString &separator)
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
    if (wholeDigits + fractionDigits == 0)
        return field;
    if (fractionDigits == 3 && wholeDigits > 0 && field[wholeStart] != u'0')
        return field;
    return field.left(mark) + separator + field.mid(mark + 1);
}

} // namespace quorvane
