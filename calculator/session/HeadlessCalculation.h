// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// `quorvane --calculate MODE`: one calculation without a display, for
// scripts and spreadsheets. Rows come in as tab-separated lines, the copied
// table of the calculation goes out, both in the user's regional form; the
// figures are the windows' own, from the same core.

#include "calculator/session/CommandLine.h"

namespace quorvane {

// The answer to `request` for the rows in `input` (standard input's text):
// the table (status 0), the window's message for an input error (status 1),
// or one line naming a wrong request (status 2).
CommandLineAnswer calculateRows(const CalculationRequest &request, const QString &input);

// calculateRows on standard input, inside an application object without a
// display (for the settings and the translations).
CommandLineAnswer calculateWithoutDisplay(const CalculationRequest &request, int argc, char **argv);

} // namespace quorvane
