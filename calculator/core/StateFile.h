// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CalculatorGrid.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

class QIODevice;

namespace quorvane {

// The saved grid: "xKelt9.txt", 59 lines ending in CR LF, in Windows-1253.

inline constexpr int StateFileLineCount = 59;

// How much reading takes at most. A larger file, or a longer line among the
// 59, counts as damaged: nothing of it is restored.
struct StateFileLimits {
    qint64 fileBytes = qint64(64) << 20; // 64 MiB
    qint64 lineBytes = qint64(16) << 20; // 16 MiB, without the line end
};

// The folder that holds the running executable (symbolic links resolved),
// with one separator at its end.
QString programFolderPath();
// The saved grid's path in that folder, with exactly one separator before
// the name.
QString stateFilePath(const QString &programFolder);

// Where the grid is read and saved. Beside the program when the user may
// write its folder or the folder already holds the grid (a portable copy);
// otherwise, as for an installed program, in the user's data folder
// (~/.local/share/Quorvane), which is made when the grid is first saved.
struct StateLocation {
    QString filePath;
    bool inUserDataFolder = false;
};
StateLocation stateLocation(const QString &programFolder);

// Restores what the file at `path` holds over `grid` (the grid of a first
// start, or whatever the window shows); anything not read keeps its value.
// A missing, unreadable, short or damaged file never fails: it only restores
// less (nothing at all from a file over the limits).
CalculatorGrid readStateFile(const QString &path, const CalculatorGrid &grid);

// Saves `grid` at `path`, replacing the old file in one step. Only a regular
// file is replaced: when `path`, or what its link points to, is a device, a
// fifo, a socket or a folder, nothing is written. On failure the old file is
// left as it was, no temporary file remains, and the result is the message
// for the user (the file's name and the reason).
std::optional<QString> writeStateFile(const QString &path, const CalculatorGrid &grid);

// The same reading from any device (at most 59 lines are read from it).
CalculatorGrid readStateFrom(QIODevice &source, const CalculatorGrid &grid, const StateFileLimits &limits = {});
// The complete file contents for `grid`, exactly as writeStateFile stores them.
QByteArray encodeStateFile(const CalculatorGrid &grid);

// Text <-> Windows-1253 bytes. A character the code page cannot hold becomes
// "?"; every byte decodes to some character.
QByteArray toWindows1253(const QString &text);
QString fromWindows1253(QByteArrayView bytes);

} // namespace quorvane
