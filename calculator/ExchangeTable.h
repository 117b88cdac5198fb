// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The exchange calculator's result as a table for the clipboard and for
// `quorvane --calculate`: tab-separated, a heading line, one line per row
// beginning with its label, then the closing lines (the outcomes, the totals),
// each figure as the window shows it. Lines end with LF.

#include "calculator/core/Exchange.h"

#include <QString>

#include <optional>

namespace quorvane {

QString exchangeAsTable(const ExchangeInput &input, const ExchangeResult &result);

// A pasted block of `label<TAB>odds` lines (more fields are left out), or a
// table that exchangeAsTable wrote, as rows from `firstRow` down: one row
// per line, at most up to the last row. Numbers with the other decimal mark
// are converted as the main window's paste converts them. With `mode`
// BackAndLay the lines are matched pairs, `label<TAB>back odds<TAB>back
// stake<TAB>kind<TAB>lay odds` (a kind as backBetKindOf reads it, a normal
// bet where it reads none); a copied table's heading decides over `mode`.
struct ExchangePaste {
    std::vector<ExchangeRowInput>
        rows; // rows[k] goes to row firstRow + k; only label and odds (and, for pairs, the back fields) are set
    int linesLeftOut = 0;
};
ExchangePaste readExchangePaste(const QString &text, int firstRow, ExchangeMode mode = ExchangeMode::LayToLiability);

// A kind of back bet as the table writes it (ExchangeBackKindName) or as
// the command line takes it: `normal`, `free-snr` (a free bet, stake not
// returned), `free-sr` (stake returned); nothing for any other text.
std::optional<BackBetKind> backBetKindOf(const QString &text);

} // namespace quorvane
