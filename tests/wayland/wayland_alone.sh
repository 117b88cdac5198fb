#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# In a Wayland session without XWayland (weston alone), the program starts on
# Qt's Wayland platform, shows its window, stays up, and saves its grid when
# told to end (SIGTERM). Runs inside with-weston.sh.
# Usage: wayland_alone.sh PATH_TO_QUORVANE
set -eu
. "$(dirname "$0")/../e2e/program-copy.inc"
[ -z "${DISPLAY:-}" ] && [ -n "${WAYLAND_DISPLAY:-}" ] || { echo "not a Wayland session without X"; exit 1; }
enter_program_copy "$1"

# The client's side of the Wayland protocol, logged by the Wayland library,
# shows when the main window is given its title and first drawn.
WAYLAND_DEBUG=client ./quorvane >out.log 2>&1 &
pid=$!
main_window_drawn() {
  kill -0 "$pid" 2>/dev/null || { echo "the program ended:"; tail -n 20 out.log; exit 1; }
  grep -q 'xdg_toplevel@[0-9]*\.set_title("Quorvane' out.log && grep -q 'wl_surface@[0-9]*\.attach(wl_buffer@' out.log
}
wait_until "the main window on Wayland" main_window_drawn
echo "main window shown on Wayland"

kill -TERM "$pid"
expect_program_end "SIGTERM"
[ "$(wc -l <xKelt9.txt)" -eq 59 ] || { echo "no grid of 59 lines saved"; exit 1; }
echo "grid saved at SIGTERM"
