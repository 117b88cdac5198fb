#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under openbox: the main window keeps its place and its
# frame when About or Help opens and closes (it is hidden and shown again),
# from the very first opening on and after the user has dragged it, and when
# it is maximised and restored, and whether they are closed by their close
# box or by Escape. The place is the client area's position on
# the screen, its size and the frame that the window manager reports.
# Usage (inside with-x.sh): main_window_place.sh PATH_TO_QUORVANE
set -eu
. "$(dirname "$0")/program-copy.inc"
enter_program_copy "$1"

start_program
main=$wid

active() { # TITLE: the window so titled has the focus (asked for it if not)
  w=$(window_of "$1")
  [ -n "$w" ] || return 1
  [ "$(xdotool getactivewindow 2>/dev/null)" = "$w" ] && return 0
  xdotool windowactivate "$w" >/dev/null 2>&1 || true
  return 1
}
expect_same() { # WHAT BEFORE AFTER
  [ "$2" = "$3" ] || { echo "FAIL: $1 moved the main window: $2 -> $3"; exit 1; }
  echo "ok: $1: $2"
}

# About (client (16,232), 49 x 17) and Help (client (72,232), 49 x 17).
# Closed by the window manager's close request, or by Escape with "escape".
open_and_close() { # TITLE X Y [escape]
  before=$(main_place)
  xdotool mousemove --window "$main" "$2" "$3" click 1
  wait_until "$1 opened" shown "$1"
  wait_until "main window hidden while $1 is open" not main_shown
  if [ "${4:-}" = escape ]; then
    wait_until "$1 has the focus" active "$1"
    xdotool key Escape
  else
    wmctrl -c "$1"
  fi
  wait_until "main window back after $1" main_shown
  expect_same "$1" "$before" "$(main_place)"
}

# The first openings, with the window where the window manager put it.
open_and_close About 40 240
open_and_close Help 96 240

# Dragged elsewhere by the user (a move through the window manager).
xdotool windowmove "$main" 285 269
moved() { set -- $(frame_and_client "$main" || true) && [ "${5-} ${6-}" = "285 269" ]; }
wait_until "main window dragged" moved
open_and_close About 40 240
open_and_close Help 96 240
open_and_close About 40 240
# Escape closes them as their close box does.
open_and_close About 40 240 escape
open_and_close Help 96 240 escape

before=$(main_place)
wmctrl -i -r "$main" -b add,maximized_vert,maximized_horz
wait_until "maximised" maximised
main_place >/dev/null
wmctrl -i -r "$main" -b remove,maximized_vert,maximized_horz
wait_until "restored" not maximised
# Some window managers drop the state before they move the window back.
main_at() { [ "$(main_place)" = "$1" ]; }
wait_until "main window back at its place after maximise and restore" main_at "$before"
expect_same "maximise and restore" "$before" "$(main_place)"

wmctrl -c Quorvane
expect_program_end "the close request"
echo "the main window keeps its place"
