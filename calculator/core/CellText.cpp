// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/core/CellText.h"

namespace quorvane {

qsizetype firstLineBreak(QStringView text, qsizetype from, qsizetype to)
{
    for (qsizetype i = from; i < to; ++i) {
        if (text[i] == u'\r' || text[i] == u'\n')
            return i;
    }
    return -1;
}

qsizetype cutPosition(QStringView text, qsizetype room)
{
    if (text.size() <= room)
        return text.size();
    qsizetype cut = qMax(qsizetype(0), room);
    if (cut > 0 && text[cut - 1].isHighSurrogate() && text[cut].isLowSurrogate())
        --cut;
    return cut;
}

QString cellText(const QString &text)
{
    // Whatever follows a line break would shift every later line of the
    // saved file, so it is dropped, as a single-line box drops it on paste.
    const qsizetype lineBreak = firstLineBreak(text, 0, text.size());
    const QStringView line = QStringView(text).left(lineBreak < 0 ? text.size() : lineBreak);
    const qsizetype cut = cutPosition(line, CellCharacterLimit);
    return cut == text.size() ? text : line.left(cut).toString();
}

} // namespace quorvane
