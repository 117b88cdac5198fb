// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculator/core/NumberText.h"
#include "calculator/core/SavedGridFormat.h"

#include <QBuffer>

namespace quorvane::testing {

inline StateFileReading readChecked(const QByteArray &input, const StateFileLimits &limits = {})
{
    QBuffer source;
    source.setData(input);
    source.open(QIODevice::ReadOnly);
    return readStateFromChecked(source, CalculatorGrid(), limits);
}

inline CalculatorGrid readBytes(const QByteArray &input, const StateFileLimits &limits = {})
{
    return readChecked(input, limits).grid;
}

// Whether `input` is larger than the limits allow, or one of its first 59
// lines (without its LF or CR LF) longer.
inline bool overLimits(const QByteArray &input, const StateFileLimits &limits)
{
    if (input.size() > limits.fileBytes)
        return true;
    qsizetype start = 0;
    for (int k = 0; k < StateFileLineCount && start < input.size(); ++k) {
        const qsizetype lineFeed = input.indexOf('\n', start);
        const qsizetype end = lineFeed < 0 ? input.size() : lineFeed;
        const qsizetype length = end - start - (end > start && input[end - 1] == '\r' ? 1 : 0);
        if (length > limits.lineBytes)
            return true;
        start = end + 1;
    }
    return false;
}

// What any bytes at all, read as the saved grid, must give: cells without
// line breaks, profit colours that follow the profit texts, a file of 59
// CR LF lines when saved again, and the same file once more when that is
// read and saved; under limits small enough for the input to cross them,
// the defaults exactly when it is too large or one of its 59 lines too long;
// under the program's own limits, a refusal exactly then, and no cell longer
// than a cell holds. Returns the first broken promise, or an empty text.
inline QString stateFileFault(const QByteArray &input)
{
    const CalculatorGrid defaults;
    const StateFileReading reading = readChecked(input);
    const CalculatorGrid &grid = reading.grid;
    if (reading.refusal.has_value() != overLimits(input, StateFileLimits()))
        return QStringLiteral("the refusal disagrees with the limits");
    if (reading.refusal && grid != defaults)
        return QStringLiteral("a refused file restored a cell");

    for (int i = 0; i < RowCount; ++i) {
        for (const QString *text : {&grid.oddsCells[i], &grid.wantedReturnCells[i], &grid.commissionCells[i],
                                    &grid.stakeCells[i], &grid.profitCells[i], &grid.labelCells[i]}) {
            if (text->contains(u'\r') || text->contains(u'\n'))
                return QStringLiteral("row %1 holds a line break").arg(i);
            if (text->size() > CellCharacterLimit)
                return QStringLiteral("row %1 holds more than a cell holds").arg(i);
        }
        if (grid.profitCellColours[i] != profitColourOf(grid.profitCells[i]))
            return QStringLiteral("row %1 has the wrong profit colour").arg(i);
    }
    for (const QString *text : {&grid.capitalCell, &grid.requiredCapitalCell}) {
        if (text->contains(u'\r') || text->contains(u'\n'))
            return QStringLiteral("a single cell holds a line break");
    }
    if (!input.contains('\n') && grid != defaults)
        return QStringLiteral("a file of one line changed a cell");

    const StateFileLimits small{512, 24};
    const bool overSmall = overLimits(input, small);
    if (readBytes(input, small) != (overSmall ? defaults : grid))
        return overSmall ? QStringLiteral("a file over the limits restored a cell")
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
