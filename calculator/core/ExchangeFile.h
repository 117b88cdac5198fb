// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The exchange window's rows and choices between runs: "exchange.txt",
// beside the saved grid (in the same folder, by the same rules), UTF-8, one
// `key=value` line each, LF line ends, behind a first line that names the
// format:
//
//   Quorvane exchange 1
//   mode=lay-liability          lay-liability, lay-stake, exchange-dutch, back-lay
//   amount=100                  as typed, with the user's separator
//   commission=5
//   step=0.01                   a stake step's setting text
//   row1.label=...              row1 to row8: label, odds, back-odds,
//   row1.odds=16                back-stake, back-kind (normal, free-snr, free-sr)
//
// Unknown keys and values that mean nothing are left out, so a later
// program's file still gives what this one knows. No words here: problems
// are kinds with their figures, the window puts them into words.

#include "calculator/core/CellText.h"
#include "calculator/core/Exchange.h"
#include "calculator/core/FilePlaces.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <optional>

namespace quorvane {

// The rows and choices a first start shows: the lay to a liability, no
// rows, the cent as the step.
ExchangeInput firstExchangeInput();

// The file's path: beside the saved grid's; empty when the grid has no place.
QString exchangeFilePath(const StateLocation &gridLocation);

// What reading takes at most: every key the file has, each with a value of
// a cell's most characters at three bytes each.
struct ExchangeFileLimits {
    qint64 lineBytes = 32 + 3 * CellCharacterLimit; // without the LF
    qint64 fileBytes = (5 + 5 * ExchangeRowCount) * (32 + 3 * CellCharacterLimit + 1);
};

// Why a file that exists was refused as a whole; nothing of it is read.
enum class ExchangeFileRefusal {
    None,
    TooLarge,      // over limits.fileBytes: `limit`
    LineTooLong,   // line `line` over limits.lineBytes: `limit`
    NotOurFormat,  // line `line` is not UTF-8, or the first line is not the format's
    Unreadable,    // the system's `reason`
    UntrustedLink, // a link of user `uid` that must not be followed
};

struct ExchangeFileReading {
    ExchangeInput input;
    ExchangeFileRefusal refusal = ExchangeFileRefusal::None;
    int line = 0;
    qint64 limit = 0;
    QString reason;
    unsigned uid = 0;
};

QByteArray encodeExchangeFile(const ExchangeInput &input);
// Reads over `input`: what the file does not hold keeps its value. A missing
// file is no refusal.
ExchangeFileReading readExchangeFrom(QIODevice &source, const ExchangeInput &input,
                                     const ExchangeFileLimits &limits = {});
ExchangeFileReading readExchangeFile(const QString &path, const ExchangeInput &input);

enum class ExchangeFileFailure {
    NoPlace,        // the grid has no place, so neither has this file
    UntrustedLink,  // `uid`
    NotRegularFile, // a folder, a device, a fifo or a socket stands there
    System,         // the system's `reason`
};
struct ExchangeFileWriteFailure {
    ExchangeFileFailure failure = ExchangeFileFailure::System;
    QString reason;
    unsigned uid = 0;
};
// Replaces the file in one step (a temporary file renamed over it), readable
// by its owner alone; on failure the old file stays as it was.
std::optional<ExchangeFileWriteFailure> writeExchangeFile(const QString &path, const ExchangeInput &input);

} // namespace quorvane
