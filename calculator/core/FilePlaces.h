// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the files the program keeps lie, and which of them may be trusted:
// the user's own folders (data and settings), the saved grid beside the
// program or in the data folder (never beside an installed program), links
// followed only when the user's own, and nothing but regular files read or
// replaced.

#include "calculator/core/FileProblem.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace quorvane {

// Makes the user's folders follow the XDG rules where the environment is
// incomplete or untrustworthy, before anything looks them up:
// - with HOME unset, empty or relative, the home folder comes from the user
//   database (else the data folder would be "//.local/share" at the file
//   system's root, or a folder under wherever the program was started);
// - a relative XDG_DATA_HOME, XDG_CONFIG_HOME or XDG_CACHE_HOME is ignored
//   for the same reason;
// - a data or settings folder that is not the user's own (from the base
//   folder down to the program's own, any folder another user owns or a
//   link another user made; root's folders count as the user's when no one
//   else may write them) is not used: the home from the user database is
//   used instead, and a start notice says so.
// Call it first in main.
void settleUserFolders();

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
    std::optional<FileProblem> notice;
};
// The folders of an installed program: /usr/bin and the bin folder of the
// prefix the program was built for.
QStringList installedProgramFolders();
StateLocation stateLocation(const QString &programFolder,
                            const QStringList &installedFolders = installedProgramFolders());

// Why a symbolic link at `path` must not be followed, for reading or for
// writing: it belongs neither to the user who runs the program nor to the
// owner of its folder (so another user planted it there, in a shared
// folder). Nothing when `path` is no link or a link that may be followed.
std::optional<FileReason> untrustedLinkReason(const QString &path);

// Why the file at `path` (or what its link points to) is no regular file: a
// folder, a device, a fifo or a socket is neither read nor replaced. Nothing
// when there is no file or it is a regular one.
std::optional<FileReason> notRegularFileReason(const QString &path);

} // namespace quorvane
