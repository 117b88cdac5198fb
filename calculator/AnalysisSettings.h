// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the analysis window keeps between runs, in Qt's settings file
// ($XDG_CONFIG_HOME/Quorvane/Quorvane.conf): the stake step (group Stakes,
// key step: "typed" or the amount with a dot) and whether the window was
// open at the last close (group Analysis, key open).

#include "calculator/core/StakeStep.h"

namespace quorvane {

// A missing or unreadable step is as typed.
StakeStep readStakeStep();
void writeStakeStep(const StakeStep &step);

bool readAnalysisOpen();
void writeAnalysisOpen(bool open);

// Whether the exchange window was open at the last close (group Exchange,
// key open); its rows are kept in a file of their own.
bool readExchangeOpen();
void writeExchangeOpen(bool open);

} // namespace quorvane
