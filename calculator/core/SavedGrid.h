// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The saved grid on disk: read at start (bounded, links and special files
// refused), moved aside when refused, and saved in one step. The format is
// SavedGridFormat.h, the place and its trust rules FilePlaces.h.

#include "calculator/core/FilePlaces.h"
#include "calculator/core/SavedGridFormat.h"

#include <QFile>
#include <QList>

#include <optional>

namespace quorvane {

// Restores what the file at `path` holds over `grid` (the grid of a first
// start, or whatever the window shows), and says why a file that exists was
// refused as a whole; anything not read keeps its value. A missing,
// unreadable, short or damaged file never fails: it only restores less
// (nothing at all from a file over the limits).
StateFileReading readStateFileChecked(const QString &path, const CalculatorGrid &grid);

// Saves `grid` at `path` with writeAtomically (keeping an existing file's
// mode). Only a regular file is replaced, and a link only when it may be
// followed: when `path`, or what its link points to, is a device, a fifo, a
// socket or a folder, nothing is written. On failure the old file is left as
// it was, and the result is the problem (the file's name and the reason).
std::optional<FileProblem> writeStateFile(const QString &path, const CalculatorGrid &grid);

// Replaces the file at `path` with `content` in one step: a temporary file
// beside it, renamed over it only when every byte is on disk; on failure the
// old file is left as it was, no temporary file remains, and the result is
// the system's reason. With `keepMode`, an existing file keeps its mode and a
// new one is the user's alone (0600); without it, the file is the user's
// alone either way.
std::optional<QString> writeAtomically(const QString &path, const QByteArray &content, bool keepMode);

// The files kept beside the saved grid (the exchange window's, the stake
// limits) are opened and replaced by the grid's rules, here once.
//
// How opening such a file for reading went. Absent also stands for a
// folder, a fifo or a device under its name: nothing to read, never
// blocking. `uid` is an untrusted link's owner, `reason` the system's.
struct KeptFileOpening {
    enum class Result { Absent, UntrustedLink, Unreadable, Open };
    Result result = Result::Absent;
    unsigned uid = 0;
    QString reason;
};
// Opens `path` into `file` when it is a plain file (or a trusted link to
// one): a link put in its place after the look is not followed.
KeptFileOpening openKeptFile(const QString &path, QFile &file);

// Why nothing may be written at `path`: a link that may not be followed
// (`uid`, its owner) or something else than a plain file; nothing when it
// may be replaced (or does not exist yet).
struct KeptFileBlock {
    enum class Kind { UntrustedLink, NotRegularFile };
    Kind kind;
    unsigned uid = 0;
};
std::optional<KeptFileBlock> keptFileWriteBlock(const QString &path);

// The saved grid of one run: read at start, saved at the end. Nothing the
// user had is ever written over unread: a file that exists at the save's
// place but is refused (over the limits, unreadable) is moved aside, beside
// itself, as "xKelt9.txt.damaged-YYYYMMDD-HHMMSS", before anything is saved
// there.
class SavedGrid {
public:
    SavedGrid() = default;
    explicit SavedGrid(StateLocation location);

    // The grid read over `grid`; a refused file is moved aside at once.
    CalculatorGrid restore(const CalculatorGrid &grid);
    // What the user is told once at start, if anything: a link not followed,
    // a refused file, and where it was kept; before them, what the start
    // notices hold about the other folders and files kept (a folder of
    // another user, the settings file moved aside), taken on construction.
    const QList<FileProblem> &notices() const { return m_notices; }
    // Saves `grid`; the problem on failure.
    std::optional<FileProblem> save(const CalculatorGrid &grid);

    // Where it is read and saved; the exchange window's file lies beside it.
    const StateLocation &location() const { return m_location; }

private:
    StateLocation m_location;
    QList<FileProblem> m_notices;
    // A refused file still lies where the save would write.
    bool m_refusedInPlace = false;
};

// Renames the file (or link) at `path` to "PATH.damaged-YYYYMMDD-HHMMSS" of
// the local time, never over another file; the new path, or nothing when it
// cannot be moved.
std::optional<QString> moveAside(const QString &path);
// For tests: moves aside as on a file system whose rename cannot refuse to
// replace (the other exclusive way is then taken).
void pretendRenameNoReplaceUnsupported(bool unsupported);

} // namespace quorvane
