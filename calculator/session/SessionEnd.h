#pragma once

#include <functional>

namespace quorvane {

// Runs `closeMainWindow` on the event loop when the desktop session asks the
// program to save (commitDataRequest) or the process is asked to end
// (SIGTERM, SIGHUP), so the grid is saved as on any other close. Also makes a
// file-size limit fail a write instead of killing the process (SIGXFSZ is
// ignored). Call it once the application object exists; a later call
// replaces the earlier callback.
void watchSessionEnd(std::function<void()> closeMainWindow);

// Only the SIGXFSZ part, for programs that save without a main window.
void ignoreFileSizeSignal();

} // namespace quorvane
