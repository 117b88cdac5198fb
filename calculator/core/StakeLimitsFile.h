// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The stake limits between runs: "limits.txt", beside the saved grid (in the
// same folder, by the same rules), UTF-8, one `key=value` line each, LF line
// ends, behind a first line that names the format:
//
//   Quorvane limits 1
//   row1.minimum=1              row1 to row8: minimum, maximum, locked,
//   row3.locked=20              as typed, with the user's separator
//
// Only rows with a limit are written; unknown keys are left out. No words
// here: a refusal is a kind with its figures, the window words it.

#include "calculator/core/CellText.h"
#include "calculator/core/FilePlaces.h"
#include "calculator/core/StakeLimits.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <optional>

namespace quorvane {

// The file's path: beside the saved grid's; empty when the grid has no place.
QString stakeLimitsFilePath(const StateLocation &gridLocation);

// What reading takes at most: every key the file has, each with a value of
// a cell's most characters at three bytes each.
struct StakeLimitsFileBounds {
    qint64 lineBytes = 32 + 3 * CellCharacterLimit; // without the LF
    qint64 fileBytes = (1 + 3 * RowCount) * (32 + 3 * CellCharacterLimit + 1);
};

// Why a file that exists was refused as a whole; nothing of it is taken.
enum class StakeLimitsRefusal {
    None,
    TooLarge,      // over bounds.fileBytes: `limit`
    LineTooLong,   // line `line` over bounds.lineBytes: `limit`
    NotOurFormat,  // line `line` is not UTF-8, or the first line is not the format's
    Unreadable,    // the system's `reason`
    UntrustedLink, // a link of user `uid` that must not be followed
};

struct StakeLimitsReading {
    StakeLimits limits;
    StakeLimitsRefusal refusal = StakeLimitsRefusal::None;
    int line = 0;
    qint64 limit = 0;
    QString reason;
    unsigned uid = 0;
};

QByteArray encodeStakeLimits(const StakeLimits &limits);
// A missing or empty file is no limit and no refusal.
StakeLimitsReading readStakeLimitsFrom(QIODevice &source, const StakeLimitsFileBounds &bounds = {});
StakeLimitsReading readStakeLimitsFile(const QString &path);

enum class StakeLimitsWriteFailure {
    NoPlace,        // the grid has no place, so neither has this file
    UntrustedLink,  // `uid`
    NotRegularFile, // a folder, a device, a fifo or a socket stands there
    System,         // the system's `reason`
};
struct StakeLimitsWriteProblem {
    StakeLimitsWriteFailure failure = StakeLimitsWriteFailure::System;
    QString reason;
    unsigned uid = 0;
};
// Replaces the file in one step (a temporary file renamed over it), readable
// by its owner alone; on failure the old file stays as it was.
std::optional<StakeLimitsWriteProblem> writeStakeLimitsFile(const QString &path, const StakeLimits &limits);

} // namespace quorvane
