// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How long a test waits for a real X server and window manager to do what
// it asked. The wait ends as soon as the thing is done; the limit only stops
// a hung run, as a busy machine may take seconds for what takes milliseconds
// on an idle one. No test judges speed.
inline constexpr int WindowManagerWaitMs = 60000;
