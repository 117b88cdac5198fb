// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculator/core/CalculatorGrid.h"
#include "calculator/core/CellText.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <iterator>
#include <optional>

class QIODevice;

namespace quorvane {

// The saved grid: "xKelt9.txt", 59 lines ending in CR LF, in Windows-1253.
// Its layout, written once for writing and reading: the header, then the
// lines of RowLines for each row from 0 to 7, then TailLines.
enum class SavedLine { Odds, WantedReturn, Commission, Stake, Profit, Label, Tick, RequiredCapital, Capital };
inline constexpr SavedLine RowLines[]
    = {SavedLine::Odds,   SavedLine::WantedReturn, SavedLine::Commission, SavedLine::Stake,
       SavedLine::Profit, SavedLine::Label,        SavedLine::Tick};
inline constexpr SavedLine TailLines[] = {SavedLine::RequiredCapital, SavedLine::Capital};
inline constexpr int StateFileLineCount = 1 + RowCount * int(std::size(RowLines)) + int(std::size(TailLines));

// How much reading takes at most: what the program writes at most, 59 lines
// of at most one cell each, a byte per character, with their CR LF. A larger
// file, or a longer line among the 59, counts as damaged: nothing of it is
// restored.
struct StateFileLimits {
    qint64 fileBytes = StateFileLineCount * (CellCharacterLimit + 2);
    qint64 lineBytes = CellCharacterLimit; // without the line end
};

// Makes `folder` and each missing folder above it, every new one open to the
// user alone (0700); folders that exist are left as they are. False when the
// folder is not there afterwards.
bool makePrivateFolder(const QString &folder);

// A folder's path as the paths here are written: with a separator at its end.
QString asFolderPath(const QString &folder);
// The folder that holds the running executable (symbolic links resolved),
// as a folder path.
QString programFolderPath();
// The saved grid's path in that folder.
QString stateFilePath(const QString &programFolder);

// Where the grid is read at start and saved. An installed program (in
// /usr/bin, or in the bin folder of the prefix it was built for) keeps it in
// the data folder of whoever runs it (~/.local/share/Quorvane, made at the
// first save). Any other copy keeps it beside itself when the user owns that
// folder and may write it, otherwise in the data folder too. A grid beside
// a program in a folder the user may not write (a read-only stick, an old
// grid of an installed program) is read when the data folder has none. A
// link beside the program that must not be followed is neither read nor
// replaced: the data folder is used, and the notice says so.
struct StateLocation {
    QString filePath; // where saves go; empty when there is no data folder
    QString readPath; // where the grid is read from at start
    bool inUserDataFolder = false;
    std::optional<QString> notice;
};
// The folders of an installed program: /usr/bin and the bin folder of the
// prefix the program was built for.
QStringList installedProgramFolders();
StateLocation stateLocation(const QString &programFolder,
                            const QStringList &installedFolders = installedProgramFolders());

// What reading gave: the grid, and, when the file exists but was refused as a
// whole (over the limits, unreadable, a link not followed), why, in words
// for the user. A missing file, or a short one, is no refusal.
struct StateFileReading {
    CalculatorGrid grid;
    std::optional<QString> refusal;
};
// Restores what the file at `path` holds over `grid` (the grid of a first
// start, or whatever the window shows); anything not read keeps its value.
// A missing, unreadable, short or damaged file never fails: it only restores
// less (nothing at all from a file over the limits).
StateFileReading readStateFileChecked(const QString &path, const CalculatorGrid &grid);

// Why a symbolic link at `path` must not be followed, for reading or for
// writing: it belongs neither to the user who runs the program nor to the
// owner of its folder (so another user planted it there, in a shared
// folder). Nothing when `path` is no link or a link that may be followed.
std::optional<QString> untrustedLinkReason(const QString &path);

// Why the file at `path` (or what its link points to) is no regular file: a
// folder, a device, a fifo or a socket is neither read nor replaced. Nothing
// when there is no file or it is a regular one.
std::optional<QString> notRegularFileReason(const QString &path);

// Saves `grid` at `path`, replacing the old file in one step. Every cell is
// written as cellText() keeps it, so the reader restores the file. Only a
// regular file is replaced, and a link only when it may be followed: when `path`, or what its link points to, is a
// device, a fifo, a socket or a folder, nothing is written. A new file is the user's alone (0600); an existing one
// keeps its mode. On failure the old file is left as it was, no temporary
// file remains, and the result is the message for the user (the file's name and the reason).
std::optional<QString> writeStateFile(const QString &path, const CalculatorGrid &grid);

// The same reading from any device (at most 59 lines are read from it).
StateFileReading readStateFromChecked(QIODevice &source, const CalculatorGrid &grid,
                                      const StateFileLimits &limits = {});
// The complete file contents for `grid`, exactly as writeStateFile stores them.
QByteArray encodeStateFile(const CalculatorGrid &grid);

// Text <-> Windows-1253 bytes. A character the code page cannot hold becomes
// "?"; every byte decodes to some character.
QByteArray toWindows1253(const QString &text);
QString fromWindows1253(QByteArrayView bytes);

} // namespace quorvane
