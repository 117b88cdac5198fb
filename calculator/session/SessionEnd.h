// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

namespace quorvane {

// Runs `closeMainWindow` on the event loop when the desktop session asks the
// program to save (commitDataRequest) or the process is asked to end
// (SIGTERM, SIGHUP, SIGINT from Ctrl+C and SIGQUIT from Ctrl+\ in the
// terminal that started it), so the grid is saved as on any other close. A
// SIGHUP ignored from the start (nohup) stays ignored. A further signal while
// that close waits (the box of a failed save) ends the program at once. Also makes a
// file-size limit fail a write instead of killing the process (SIGXFSZ is
// ignored). Call it once the application object exists; a later call
// replaces the earlier callback.
void watchSessionEnd(std::function<void()> closeMainWindow);

// Only the SIGXFSZ part. It needs no application object, so main calls it
// first, before anything can be written.
void ignoreFileSizeSignal();

// While it lives, runs `save` (at most once) when the process ends without
// returning from main: when the display connection breaks (the X11 platform
// plugin then ends the process with exit()) or Qt reports a fatal error on
// the main thread. Nothing of the windows may be touched from `save`: the
// display may be gone. Create it in main after the application object.
class SaveAtAbruptEnd {
public:
    explicit SaveAtAbruptEnd(std::function<void()> save);
    ~SaveAtAbruptEnd();
    SaveAtAbruptEnd(const SaveAtAbruptEnd &) = delete;
    SaveAtAbruptEnd &operator=(const SaveAtAbruptEnd &) = delete;
};

} // namespace quorvane
