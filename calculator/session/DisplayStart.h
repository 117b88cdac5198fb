// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculator/session/PlatformChoice.h"

#include <functional>

namespace quorvane {

// Runs `createApplication` (the constructor of the application object). If
// no window platform can be started there, Qt would abort with several lines
// of its own; instead one line on standard error names the cause and the
// process ends with status 1: the platform asked for (`tried`) where no such
// platform exists, else the display that could not be opened (none is set,
// or its server is gone), the command line's -display where it names one.
// Messages of a start that succeeds are passed on unchanged.
void createApplicationOrExit(const PlatformTried &tried, const std::function<void()> &createApplication);

} // namespace quorvane
