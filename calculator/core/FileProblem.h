// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What went wrong with a file the program keeps (the saved grid, the settings
// file, the user's folders), as values: the core says what and where, the
// windows put it into words (ui/CoreWords.h).

#include <QString>

namespace quorvane {

// What stands under a file's name when it is no regular file.
enum class FileKind { Special, Folder, Device, Fifo, Socket };

// Why a file is neither read nor replaced, or why a write failed.
struct FileReason {
    enum class Kind {
        System,               // the system's own words: `system`
        Unreadable,           // it cannot be read: the system's `system`
        TooLarge,             // over `limit` bytes
        LineTooLong,          // line `line` over `limit` characters
        UntrustedLink,        // a symbolic link of user `uid`, not followed
        NotRegularFile,       // a `fileKind` stands there
        LinkToNotRegularFile, // a link to `target`, where a `fileKind` stands
    };
    Kind kind = Kind::System;
    QString system{};
    qint64 limit = 0;
    int line = 0;
    unsigned uid = 0;
    FileKind fileKind = FileKind::Special;
    QString target{};

    friend bool operator==(const FileReason &, const FileReason &) = default;
};

inline FileReason systemReason(const QString &words)
{
    return {FileReason::Kind::System, words};
}

inline FileReason unreadableReason(const QString &system)
{
    return {.kind = FileReason::Kind::Unreadable, .system = system};
}

inline FileReason tooLargeReason(qint64 limit)
{
    return {.kind = FileReason::Kind::TooLarge, .limit = limit};
}

// A problem the user is told about: which file, why, and where it was moved
// to or where the program keeps things instead.
struct FileProblem {
    enum class Kind {
        NotSaved,                   // `path` not written: `reason`
        NotSavedNoDataFolder,       // the grid has no place to be saved
        NotSavedOldKept,            // `path` not written: the refused old file stays there
        NotRead,                    // `path` not read: `reason`
        NotReadMovedAside,          // `path` not read: `reason`; moved to `movedTo`
        NotReadLeftInPlace,         // `path` not read: `reason`; left where it is, not saved over
        NotReadKeptElsewhere,       // `path` not read nor replaced: `reason`; the grid kept at `movedTo`
        SettingsNotReadMovedAside,  // the settings file `path`: `reason`; moved to `movedTo`
        SettingsNotReadLeftInPlace, // the settings file `path`: `reason`; left where it is
        SettingsNotSaved,           // the settings file `path` not written: `reason`
        FolderNotOwn,               // folder `path` of user `reason.uid` not used; the home `movedTo` instead
    };
    Kind kind = Kind::NotSaved;
    FileReason reason{};
    QString path{};
    QString movedTo{};

    friend bool operator==(const FileProblem &, const FileProblem &) = default;
};

} // namespace quorvane
