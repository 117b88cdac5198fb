#!/bin/sh
# The real program under a window manager that draws a frame: the outer size,
# frame included, is 530 x 320 pixels and springs back after a resize;
# maximising is allowed and restoring gives the held size back; closing by the
# window manager saves the grid beside the program and ends it.
# Usage (inside tests/e2e/with-x.sh): outer_size_x11.sh PATH_TO_QUORVANE
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$1" "$work/quorvane"
cd "$work"
./quorvane &
pid=$!

window=$(xdotool search --sync --onlyvisible --name '^Quorvane ' | head -1)

outer() {
    # Client size plus the frame that the window manager reports.
    size=$(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
    extents=$(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    echo "$size $extents" | awk '{print ($1 + $3 + $4) "x" ($2 + $5 + $6)}'
}

expect_outer() {
    i=0
    while [ "$(outer)" != "$1" ]; do
        i=$((i + 1))
        if [ $i -gt 50 ]; then
            echo "FAIL: $2: outer size $(outer), expected $1"
            kill "$pid" 2>/dev/null
            exit 1
        fi
        sleep 0.1
    done
    echo "ok: $2"
}

expect_outer 530x320 "size at start"
xdotool windowsize "$window" 800 600
expect_outer 530x320 "springs back after dragging outward"
xdotool windowsize "$window" 200 100
expect_outer 530x320 "springs back after dragging inward"

wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
i=0
until [ "$(xwininfo -id "$window" | awk '/Width:/ {print $2}')" -gt 530 ]; do
    i=$((i + 1)); [ $i -gt 50 ] && { echo "FAIL: not maximised"; kill "$pid"; exit 1; }
    sleep 0.1
done
echo "ok: maximised"
wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
expect_outer 530x320 "restored to the held size"

wmctrl -i -c "$window"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || { echo "FAIL: exit status $status"; exit 1; }
[ -f xKelt9.txt ] || { echo "FAIL: no saved grid beside the program"; exit 1; }
echo "ok: closed, grid saved"
