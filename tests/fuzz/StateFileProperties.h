#pragma once

#include "NumberText.h"
#include "StateFile.h"

#include <QBuffer>

namespace quorvane::testing {

// What any bytes at all, read as the saved grid, must give: cells without
// line breaks, profit colours that follow the profit texts, a file of 59
// CR LF lines when saved again, and the same file once more when that is
// read and saved. Returns the first broken promise, or an empty text.
inline QString stateFileFault(const QByteArray &input)
{
    const CalculatorGrid defaults;
    QBuffer source;
    source.setData(input);
    source.open(QIODevice::ReadOnly);
    const CalculatorGrid grid = readStateFrom(source, defaults);

    for (int i = 0; i < RowCount; ++i) {
        for (const QString *text : {&grid.Text1[i], &grid.Text3[i], &grid.Text4[i], &grid.Text6[i], &grid.Text7[i], &grid.Text8[i]}) {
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

    const QByteArray saved = encodeStateFile(grid);
    if (saved.count("\r\n") != StateFileLineCount || saved.count('\n') != StateFileLineCount
        || saved.count('\r') != StateFileLineCount || !saved.endsWith("\r\n"))
        return QStringLiteral("the saved file is not 59 CR LF lines");

    QBuffer again;
    again.setData(saved);
    again.open(QIODevice::ReadOnly);
    if (encodeStateFile(readStateFrom(again, defaults)) != saved)
        return QStringLiteral("saving what was read changes the file");
    return QString();
}

} // namespace quorvane::testing
