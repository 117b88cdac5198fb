// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "NumberText.h"
#include "StateFile.h"

#include <QBuffer>

namespace quorvane::testing {

inline CalculatorGrid readBytes(const QByteArray &input, const StateFileLimits &limits = {})
{
    QBuffer source;
    source.setData(input);
    source.open(QIODevice::ReadOnly);
    return readStateFrom(source, CalculatorGrid(), limits);
}

// What any bytes at all, read as the saved grid, must give: cells without
// line breaks, profit colours that follow the profit texts, a file of 59
// CR LF lines when saved again, and the same file once more when that is
// read and saved; under limits small enough for the input to cross them,
// the defaults exactly when it is too large or one of its 59 lines too long.
// Returns the first broken promise, or an empty text.
inline QString stateFileFault(const QByteArray &input)
{
    const CalculatorGrid defaults;
    const CalculatorGrid grid = readBytes(input);

    for (int i = 0; i < RowCount; ++i) {
        for (const QString *text :
             {&grid.Text1[i], &grid.Text3[i], &grid.Text4[i], &grid.Text6[i], &grid.Text7[i], &grid.Text8[i]}) {
            if (text->contains(u'\r') || text->contains(u'\n'))
                return QStringLiteral("row %1 holds a line break").arg(i);
        }
        if (grid.Text7Colour[i] != profitColourOf(grid.Text7[i]))
            return QStringLiteral("row %1 has the wrong profit colour").arg(i);
    }
    for (const QString *text : {&grid.Text2, &grid.Text5}) {
        if (text->contains(u'\r') || text->contains(u'\n'))
            return QStringLiteral("a single cell holds a line break");
    }
    if (!input.contains('\n') && grid != defaults)
        return QStringLiteral("a file of one line changed a cell");

    const StateFileLimits small{512, 24};
    bool overLimits = input.size() > small.fileBytes;
    const QList<QByteArray> lines = input.split('\n');
    for (qsizetype k = 0; k < lines.size() && k < StateFileLineCount; ++k) {
        const QByteArray &line = lines[k];
        if (line.size() - (line.endsWith('\r') ? 1 : 0) > small.lineBytes)
            overLimits = true;
    }
    if (readBytes(input, small) != (overLimits ? defaults : grid))
        return overLimits ? QStringLiteral("a file over the limits restored a cell")
                          : QStringLiteral("the limits changed a file within them");

    const QByteArray saved = encodeStateFile(grid);
    if (saved.count("\r\n") != StateFileLineCount || saved.count('\n') != StateFileLineCount
        || saved.count('\r') != StateFileLineCount || !saved.endsWith("\r\n"))
        return QStringLiteral("the saved file is not 59 CR LF lines");

    if (encodeStateFile(readBytes(saved)) != saved)
        return QStringLiteral("saving what was read changes the file");
    return QString();
}

} // namespace quorvane::testing
