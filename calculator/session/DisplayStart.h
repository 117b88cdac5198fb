// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

namespace quorvane {

// Runs `createApplication` (the constructor of the application object). If
// no display can be opened there (none is set, or its server is gone), Qt
// would abort with several lines of its own; instead one line says so on
// standard error and the process ends with status 1. Messages of a start
// that succeeds are passed on unchanged.
void createApplicationOrExit(const std::function<void()> &createApplication);

} // namespace quorvane
