#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# In a Wayland session with XWayland (weston), the program takes Qt's X11
# platform: its main window exists on the XWayland display, belonging to
# its process; and it saves its grid when told to end (SIGTERM).
# Runs inside with-weston.sh --xwayland.
# Usage: xwayland_window.sh PATH_TO_QUORVANE
set -eu
. "$(dirname "$0")/../e2e/program-copy.inc"
[ -n "${DISPLAY:-}" ] && [ -n "${WAYLAND_DISPLAY:-}" ] || { echo "not a Wayland session with XWayland"; exit 1; }
enter_program_copy "$1"
start_program
window_pid=$(xprop -id "$wid" _NET_WM_PID | sed -n 's/.* = //p')
[ "$window_pid" = "$pid" ] || { echo "the window on $DISPLAY belongs to process '$window_pid', not $pid"; exit 1; }
echo "main window $wid on the XWayland display $DISPLAY"

kill -TERM "$pid"
expect_program_end "SIGTERM"
[ "$(wc -l <xKelt9.txt)" -eq 59 ] || { echo "no grid of 59 lines saved"; exit 1; }
echo "grid saved at SIGTERM"
