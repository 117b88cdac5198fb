#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under X with a window manager: a prepared saved grid is
# restored, odds are typed into oddsCells(0), "Alternative" is pressed, and the
# window is closed through the window manager. The saved grid must then hold
# the typed odds, the results, the untouched Greek label and the emptied
# capital, byte for byte.
# Usage (inside with-x.sh): state_x11_roundtrip.sh PATH_TO_QUORVANE
set -eu
. "$(dirname "$0")/program-copy.inc"
enter_program_copy "$1"

# Windows-1253 bytes: the label "Νίκη €".
label='\0315\0337\0352\0347 \0200'
empty_rows() {
  for _ in 2 3 4 5 6 7; do lines '' '' '0' '' "$1" '0-0' ' 0 '; done
}

{
  lines "$saved_grid_header"
  lines '' '25' '0' '9,99' '-1' '3-1' ' 1 '
  lines '16' '25' '' '' '' "$label" ' 0 '
  empty_rows '-3'
  lines '1,23' '250'
} >"$work/xKelt9.txt"

{
  lines "$saved_grid_header"
  lines '11,5' '25' '0' '2,17' '570,24' '3-1' ' 0 '
  lines '16' '25' '0' '1,56' '570,24' "$label" ' 0 '
  empty_rows ''
  lines '3,73' ''
} >"$work/expected.txt"

# Numbers with the comma: the test runs under Greek regional settings.
cd "$work"
step() { echo "$(date +%T) $*"; }
step "waiting for the window"
start_program "$work/out.log"
step "window $wid"
activate_main_window

# oddsCells(0): client (96,32), 49 x 19 pixels; "Alternative": (384,104), 57 x 33.
step "typing the odds"
timeout 20 xdotool mousemove --window "$wid" 120 41 click 1
timeout 20 xdotool type --delay 60 '11,5'
step "pressing Alternative"
# stakeCells(0), the stake: client (320,32), 49 x 19 pixels.
stake0=$(window_part 322 34 45 15)
timeout 20 xdotool mousemove --window "$wid" 412 120 click 1
wait_for_repaint "the stakes after Alternative" "$stake0" 322 34 45 15

# The window manager's close request, so the window gets its close event.
step "closing"
timeout 20 wmctrl -c Quorvane
expect_program_end "the close request"

if ! cmp -s "$work/expected.txt" "$work/xKelt9.txt"; then
  echo "saved grid differs from the expected one:"
  od -c "$work/expected.txt" >"$work/expected.od"
  od -c "$work/xKelt9.txt" >"$work/saved.od"
  diff "$work/expected.od" "$work/saved.od" | head -n 60
  exit 1
fi
echo "saved grid as expected"
