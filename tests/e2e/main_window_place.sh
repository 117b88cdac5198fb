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

main_shown() { main=$(xdotool search --onlyvisible --name '^Quorvane' 2>/dev/null | head -n 1); [ -n "$main" ]; }
shown() { [ -n "$(xdotool search --onlyvisible --name "$1" 2>/dev/null)" ]; }
active() { # TITLE: the window so titled has the focus (asked for it if not)
  w=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
  [ -n "$w" ] || return 1
  [ "$(xdotool getactivewindow 2>/dev/null)" = "$w" ] && return 0
  xdotool windowactivate "$w" >/dev/null 2>&1 || true
  return 1
}
place() {
  main_shown || { echo "hidden"; return; }
  client=$(xwininfo -id "$main" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
    /Width:/ {w=$2} /Height:/ {h=$2} END {print x "," y " " w "x" h}')
  frame=$(xprop -id "$main" _NET_FRAME_EXTENTS | sed 's/.*= //; s/ //g')
  echo "client $client frame $frame"
}
# The place once it has stayed the same for 0.3 s, with the frame known.
settled_place() {
  a=$(place)
  i=0
  while sleep 0.3; b=$(place); [ "$a" != "$b" ] || [ "$a" = hidden ] || [ "${a#*frame }" = "$a" ]; do
    a=$b
    i=$((i + 1)); [ $i -gt 200 ] && { echo "the main window does not settle: $a" >&2; exit 1; }
  done
  echo "$a"
}
expect_same() { # WHAT BEFORE AFTER
  [ "$2" = "$3" ] || { echo "FAIL: $1 moved the main window: $2 -> $3"; exit 1; }
  echo "ok: $1: $2"
}

# About (client (16,232), 49 x 17) and Help (client (72,232), 49 x 17).
# Closed by the window manager's close request, or by Escape with "escape".
open_and_close() { # TITLE X Y [escape]
  before=$(settled_place)
  xdotool mousemove --window "$main" "$2" "$3" click 1
  wait_until "$1 opened" shown "^$1\$"
  wait_until "main window hidden while $1 is open" not main_shown
  if [ "${4:-}" = escape ]; then
    wait_until "$1 has the focus" active "^$1\$"
    xdotool key Escape
  else
    wmctrl -c "$1"
  fi
  wait_until "main window back after $1" main_shown
  expect_same "$1" "$before" "$(settled_place)"
}

# The first openings, with the window where the window manager put it.
open_and_close About 40 240
open_and_close Help 96 240

# Dragged elsewhere by the user (a move through the window manager).
xdotool windowmove "$main" 285 269
moved() { case "$(place)" in "client 285,269 "*) return 0 ;; *) return 1 ;; esac; }
wait_until "main window dragged" moved
open_and_close About 40 240
open_and_close Help 96 240
open_and_close About 40 240
# Escape closes them as their close box does.
open_and_close About 40 240 escape
open_and_close Help 96 240 escape

before=$(settled_place)
wmctrl -i -r "$main" -b add,maximized_vert,maximized_horz
maximised() { xwininfo -id "$main" | awk '/Width:/ {exit !($2 > 600)}'; }
wait_until "maximised" maximised
settled_place >/dev/null
wmctrl -i -r "$main" -b remove,maximized_vert,maximized_horz
wait_until "restored" not maximised
expect_same "maximise and restore" "$before" "$(settled_place)"

wmctrl -c Quorvane
expect_program_end "the close request"
echo "the main window keeps its place"
