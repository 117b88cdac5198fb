#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under openbox on a 1366 x 768 laptop screen and at
# QT_SCALE_FACTOR=2: Help and About map at their final size and place at
# their first opening. Their geometry, sampled every 20 ms for a second from
# the moment they are mapped, never changes. Prints what it measured.
# Usage (inside with-x.sh): first_geometry.sh PATH_TO_QUORVANE
set -eu
. "$(dirname "$0")/program-copy.inc"
[ "${2-}" = on-screen ] || run_on_screens "$1" 1366x768:1 1280x1024:2
start_on_screen "$@"

# About (client (16,232), 49 x 17) and Help (client (72,232), 49 x 17).
for opening in "Help 96 240" "About 40 240"; do
  set -- $opening
  xdotool mousemove --window "$main" $(($2 * f)) $(($3 * f)) click 1
  # Watched from its mapping on, without a pause.
  window=
  i=0
  while [ -z "$window" ]; do
    window=$(window_of "$1")
    i=$((i + 1)); [ $i -gt 20000 ] && { echo "FAIL ($label): $1 not opened"; exit 1; }
  done
  : >trace.txt
  i=0
  while [ $i -lt 50 ]; do
    xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
      /Width:/ {w=$2} /Height:/ {h=$2} END {print x "," y " " w "x" h}' >>trace.txt
    sleep 0.02
    i=$((i + 1))
  done
  sizes=$(uniq trace.txt | tr '\n' ';')
  [ "$(uniq trace.txt | wc -l)" -eq 1 ] || { echo "FAIL ($label): $1 changed after mapping: $sizes"; exit 1; }
  echo "$1 ($label): client $sizes from its mapping on"
  wmctrl -c "$1"
  wait_until "main window back after $1" main_shown
done
wmctrl -c Quorvane
expect_program_end "the close request"
