#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under a window manager that draws a frame: the outer size,
# frame included, is 530 x 320 pixels and springs back after a resize;
# maximising is allowed and restoring gives the held size back; closing by the
# window manager saves the grid beside the program and ends it.
# Usage (inside tests/e2e/with-x.sh): outer_size_x11.sh PATH_TO_QUORVANE
set -eu
. "$(dirname "$0")/../e2e/program-copy.inc"
enter_program_copy "$1"
start_program
window=$wid

outer() {
    # Client size plus the frame that the window manager reports.
    size=$(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
    extents=$(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    echo "$size $extents" | awk '{print ($1 + $3 + $4) "x" ($2 + $5 + $6)}'
}
outer_is() { [ "$(outer)" = "$1" ]; }
expect_outer() { # SIZE WHAT
    wait_until "$2: outer size $1" outer_is "$1"
    echo "ok: $2"
}
wider_than() { [ "$(xwininfo -id "$window" | awk '/Width:/ {print $2}')" -gt "$1" ]; }

expect_outer 530x320 "size at start"
xdotool windowsize "$window" 800 600
expect_outer 530x320 "springs back after dragging outward"
xdotool windowsize "$window" 200 100
expect_outer 530x320 "springs back after dragging inward"

wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
wait_until "maximised" wider_than 530
echo "ok: maximised"
wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
expect_outer 530x320 "restored to the held size"

wmctrl -i -c "$window"
expect_program_end "the close by the window manager"
[ -f xKelt9.txt ] || { echo "FAIL: no saved grid beside the program"; exit 1; }
echo "ok: closed, grid saved"
