#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# One running copy per grid. A second start on the grid of a running copy
# ends with status 0 and brings that copy's main window to the front (also
# from behind another window and from the taskbar); a copy in another folder
# (another grid) runs beside it; after kill -9 of the running copy, a start
# opens its window as ever. Nothing is left beside the grid. Run without
# XDG_RUNTIME_DIR, as a CI job or a bare root shell has it.
# Usage (inside with-x.sh): single_copy.sh PATH_TO_QUORVANE
set -eu
. "$(dirname "$0")/program-copy.inc"
unset XDG_RUNTIME_DIR
enter_program_copy "$1" first
first=$PWD
enter_program_copy "$1" second
second=$PWD

cd "$first"
start_program first.log
first_pid=$pid first_wid=$wid
# Another grid: its copy runs beside the first, and takes the front.
cd "$second"
./quorvane >second.log 2>&1 &
second_pid=$!
second_wid=
other_window() {
  for w in $(xdotool search --onlyvisible --name '^Quorvane' 2>/dev/null); do
    [ "$w" = "$first_wid" ] || second_wid=$w
  done
  [ -n "$second_wid" ]
}
wait_until "the main window of a copy on another grid" other_window
wid=$second_wid
activate_main_window
kill -0 "$first_pid" || { echo "the first copy ended"; exit 1; }
echo "two grids, two copies side by side"

active_is() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
visible_main_windows() { xdotool search --onlyvisible --name '^Quorvane' 2>/dev/null | wc -l; }
two_main_windows() { [ "$(visible_main_windows)" -eq 2 ]; }
start_again() { # WHAT
  cd "$first"
  status=0
  timeout 60 ./quorvane >again.log 2>&1 || status=$?
  [ "$status" -eq 0 ] || { echo "$1: the second start ended with status $status"; cat again.log; exit 1; }
  wait_until "$1: the first copy's main window active" active_is "$first_wid"
  # A window manager may report the window active a moment before it is
  # mapped again (metacity, after a minimise): waited for, not read once.
  wait_until "$1: both copies' main windows shown" two_main_windows
  kill -0 "$first_pid" || { echo "$1: the first copy ended"; exit 1; }
  echo "$1: the second start ended, the running copy came to the front"
}
start_again "behind another window"

timeout 20 xdotool windowminimize --sync "$first_wid"
wid=$second_wid
activate_main_window
start_again "minimised"

# Nothing of the rule lies beside the grid.
left=$(ls -A "$first" | tr '\n' ' ')
[ "$left" = "again.log first.log quorvane " ] || { echo "left beside the grid: $left"; exit 1; }

# A copy that died leaves its lock behind: a start takes it over.
kill -KILL "$first_pid"
wait "$first_pid" 2>/dev/null || true
cd "$first"
./quorvane >out.log 2>&1 &
pid=$!
own_window() { [ -n "$(xdotool search --all --onlyvisible --pid "$pid" --name '^Quorvane' 2>/dev/null)" ]; }
wait_until "the main window of a start after kill -9" own_window
kill -0 "$pid" || { echo "the new copy ended"; exit 1; }
echo "after kill -9 of the running copy, a start opens its window"

kill -TERM "$pid" "$second_pid"
expect_program_end "SIGTERM"
pid=$second_pid
expect_program_end "SIGTERM to the copy on the other grid"
