#pragma once

#include <functional>

namespace quorvane {

// Runs `closeMainWindow` on the event loop when the desktop session ends or
// the process is asked to terminate (SIGTERM, SIGHUP), so the grid is saved.
void watchSessionEnd(std::function<void()> closeMainWindow);

} // namespace quorvane
