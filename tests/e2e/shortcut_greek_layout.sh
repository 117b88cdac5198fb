#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Alt+A presses "Alternative" under the Greek keyboard layout too: the
# shortcut follows the physical key, which types a Greek alpha there. So do
# the cells' Ctrl+A, Ctrl+C and Ctrl+V. A saved grid with two filled rows is
# restored, Alt+A is pressed on the key that the Greek layout calls
# Greek_alpha, the odds of oddsCells(0) are copied into oddsCells(2) with the keys
# that type Ctrl+alpha, Ctrl+psi and Ctrl+omega there, and the grid saved at
# close must hold the results and the copied odds.
# Usage (inside with-x.sh): shortcut_greek_layout.sh PATH_TO_QUORVANE
set -eu
. "$(dirname "$0")/program-copy.inc"
. "$(dirname "$0")/two-rows.inc"
enter_program_copy "$1"

two_rows_grid '11,5'

setxkbmap gr
start_program
activate_main_window

# The physical A key, which the Greek layout maps to alpha. The button's
# click follows its pressed look a moment later: wait for the stake of
# stakeCells(0) (client (320,32), 49 x 19 pixels) to be shown.
stake0=$(window_part 322 34 45 15)
timeout 20 xdotool key --window "$wid" --clearmodifiers alt+Greek_alpha
wait_for_repaint "the stakes after Alt+A" "$stake0" 322 34 45 15
# oddsCells(0): client (96,32), 49 x 19 pixels; oddsCells(2) two rows of 24 below.
timeout 20 xdotool mousemove --window "$wid" 120 41 click 1
timeout 20 xdotool key --clearmodifiers ctrl+Greek_alpha ctrl+Greek_psi
timeout 20 xdotool mousemove --window "$wid" 120 89 click 1
timeout 20 xdotool key --clearmodifiers ctrl+Greek_omega
# The paste is done while the key is handled; the close request comes after
# the key through the same X connection, so it finds the pasted odds.
timeout 20 wmctrl -c Quorvane
expect_program_end "the close request"

if ! cmp -s expected.txt xKelt9.txt; then
  echo "Alt+A or the copy on the Greek layout did not work; saved grid:"
  od -c xKelt9.txt | head -n 20
  exit 1
fi
echo "Alt+A calculated and Ctrl+A, Ctrl+C, Ctrl+V copied under the Greek layout"
