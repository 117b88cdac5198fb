#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A shortcut still fires after a dead key, and Ctrl+Y redoes (Qt's own redo
# on X11 is Ctrl+Shift+Z only). Under the Greek keyboard layout, in the odds
# cell oddsCells(2), the dead tonos and then Alt with the key that types alpha
# press "Alternative" instead of typing "ά"; then 7 is typed there, undone
# with Ctrl+Z and redone with Ctrl+Y, on the keys that type zeta and upsilon.
# The grid saved at close holds the results and the 7.
# Usage (inside with-x.sh): shortcut_after_dead_key.sh PATH_TO_QUORVANE
set -eu
. "$(dirname "$0")/program-copy.inc"
. "$(dirname "$0")/two-rows.inc"
enter_program_copy "$1"

two_rows_grid 7

setxkbmap gr
start_program
timeout 20 xdotool windowactivate --sync "$wid" >/dev/null 2>&1 || true
# oddsCells(2): client (96,80), 49 x 19 pixels.
timeout 20 xdotool mousemove --window "$wid" 120 89 click 1
# The Greek layout's dead tonos lies on the key right of L.
timeout 20 xdotool key --clearmodifiers dead_acute
timeout 20 xdotool key --clearmodifiers alt+Greek_alpha
timeout 20 xdotool type 7
timeout 20 xdotool key --clearmodifiers ctrl+Greek_zeta ctrl+Greek_upsilon
# The close request reaches the program after the keys, in the X server's
# order.
timeout 20 wmctrl -c Quorvane
expect_program_end "the close request"

if ! cmp -s expected.txt xKelt9.txt; then
  echo "Alt+alpha after the dead tonos did not press Alternative, or Ctrl+Y did not redo; saved grid:"
  od -c xKelt9.txt | head -n 20
  exit 1
fi
echo "Alt+alpha after the dead tonos pressed Alternative; Ctrl+Y redid"
