#pragma once

#include "CalculatorGrid.h"

#include <QString>
#include <optional>

namespace quorvane {

// The saved grid: "xKelt9.txt", 59 lines, beside the program.

// The folder that holds the running executable, with one separator at its end.
QString programFolderPath();
// The saved grid's path in that folder.
QString stateFilePath(const QString &programFolder);

// Restores what the file at `path` holds over `grid` (the grid of a first
// start, or whatever the window shows); anything not read keeps its value.
CalculatorGrid readStateFile(const QString &path, const CalculatorGrid &grid);

// Saves `grid` at `path`, replacing the old file in one step. On failure the
// old file is left as it was and the result is the message for the user
// (the file's name and the system's reason).
std::optional<QString> writeStateFile(const QString &path, const CalculatorGrid &grid);

} // namespace quorvane
