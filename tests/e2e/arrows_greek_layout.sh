#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Alt+Left and Alt+Right press the arrow buttons of the row that has the
# focus, under the Greek keyboard layout too: from a first start (every
# label "0-0"), Alt+Right in the odds of row 3 and Alt+Right three times and
# Alt+Left once in the profit of row 5 must leave the labels "1-1" and "2-2"
# in the grid saved at close, and every other label "0-0".
# Usage (inside with-x.sh): arrows_greek_layout.sh PATH_TO_QUORVANE
set -eu
. "$(dirname "$0")/program-copy.inc"
enter_program_copy "$1"

setxkbmap gr
start_program
timeout 20 xdotool windowactivate --sync "$wid" >/dev/null 2>&1 || true

# oddsCells(3): client (96,104), 49 x 19 pixels; profitCells(5): client (456,152).
# The X server hands the clicks, the keys and the close request to the
# program in this order.
timeout 20 xdotool mousemove --window "$wid" 120 113 click 1
timeout 20 xdotool key --clearmodifiers alt+Right
timeout 20 xdotool mousemove --window "$wid" 480 161 click 1
timeout 20 xdotool key --clearmodifiers alt+Right alt+Right alt+Right alt+Left
timeout 20 wmctrl -c Quorvane
expect_program_end "the close request"

# The label is the 6th of the 7 lines of a row, after the heading line.
labels=$(awk 'NR > 1 && NR <= 57 && (NR - 2) % 7 == 5 { sub(/\r$/, ""); printf "%s ", $0 }' xKelt9.txt)
expected="0-0 0-0 0-0 1-1 0-0 2-2 0-0 0-0 "
if [ "$labels" != "$expected" ]; then
  echo "Alt+Left and Alt+Right under the Greek layout: labels '$labels', expected '$expected'"
  exit 1
fi
echo "Alt+Left and Alt+Right pressed the arrows of the focused row under the Greek layout"
