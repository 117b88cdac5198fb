// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculator/core/StateFile.h"

#include <QStringList>

#include <optional>

namespace quorvane {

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
    const QStringList &notices() const { return m_notices; }
    // Saves `grid`; the message for the user on failure.
    std::optional<QString> save(const CalculatorGrid &grid);

    const StateLocation &location() const { return m_location; }

private:
    StateLocation m_location;
    QStringList m_notices;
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
