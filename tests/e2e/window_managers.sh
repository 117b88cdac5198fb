#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The windows under one window manager (with-x.sh --wm: openbox, xfwm4 or
# metacity; registered once for each): the main window's outer size is
# 530 x 320 and its place is kept across About, Help and maximise; About and
# Help lie on the screen and offer no minimise and no maximise, and a
# minimise forced on them all the same brings the main window back; the pin
# keeps the main window above, with one X window throughout, and shows the
# window's own background around its picture; About opens at its outer size
# of 317 x 165 the first time already. At QT_SCALE_FACTOR=2, the outer sizes
# are twice those, the width exactly and the height within one pixel where
# the frame is odd. Prints what it measured, the frames included.
# Usage (inside with-x.sh): window_managers.sh PATH_TO_QUORVANE
set -eu
. "$(dirname "$0")/program-copy.inc"
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
enter_program_copy "$program"
manager=${QUORVANE_WM:-openbox}
fail() { echo "FAIL ($manager): $*"; exit 1; }

start_program
first=$wid
main=$wid
measure_screen

# The colour of a pixel of the screen, as (R,G,B).
pixel() { import -window root -crop "1x1+$1+$2" +repage -depth 8 txt:- | awk 'NR == 2 {print $2}'; }
# The pin's corners (0,0), (14,0) and (0,14) lie outside both of its
# pictures: they show what lies beside the pin, the window's background
# (224, 224, 224). FACTOR CLIENT_X CLIENT_Y
expect_pin_on_window() {
  beside() { [ "$(pixel $(($2 + 16 * $1)) $(($3 + 7 * $1)))" = "(224,224,224)" ]; }
  wait_until "the main window painted" beside "$@"
  for corner in "0 0" "14 0" "0 14"; do
    set -- "$1" "$2" "$3" $corner
    got=$(pixel $(($2 + $4 * $1)) $(($3 + $5 * $1)))
    [ "$got" = "(224,224,224)" ] || fail "the pin shows $got at ($4,$5), the window (224,224,224) (scale $1)"
  done
}
# WIDTH HEIGHT WANTED_WIDTH WANTED_HEIGHT: the height may be a pixel off.
near_size() { [ "$1" -eq "$3" ] && [ "$2" -ge $(($4 - 1)) ] && [ "$2" -le $(($4 + 1)) ]; }
expect_main() { # WHAT PLACE_BEFORE
  after=$(main_place)
  [ "$after" = "$2" ] || fail "$1 moved the main window: $2 -> $after"
  [ "$main" = "$first" ] || fail "the main window has a new X window after $1"
}
# The window manager's allowed actions for a window, where it lists them.
expect_not_minimisable() { # TITLE WINDOW
  actions=$(xprop -id "$2" _NET_WM_ALLOWED_ACTIONS)
  case "$actions" in
    *MINIMIZE* | *MAXIMIZE*) fail "$1 may be minimised or maximised: $actions" ;;
  esac
}
open_window() { # TITLE BUTTON_X BUTTON_Y
  main_shown || fail "no main window before $1"
  xdotool mousemove --window "$main" "$2" "$3" click 1
  wait_until "$1 opened" shown "$1"
  wait_until "main window hidden while $1 is open" not main_shown
  opened=$(window_of "$1")
}

place=$(main_place)
set -- $place
[ "$3 $4" = "530 320" ] || fail "the main window's outer size is $3 x $4, not 530 x 320"
echo "main window ($manager): frame ($1,$2) $3 x $4, client $7 x $8"
expect_pin_on_window 1 "$5" "$6"

# The pin: client (0,0), 15 x 15 pixels.
xdotool mousemove --window "$main" 7 7 click 1
wait_until "kept above after a click on the pin" above

# About (client (16,232), 49 x 17) and Help (client (72,232), 49 x 17).
for opening in "About 40 240" "Help 96 240"; do
  set -- $opening
  title=$1 button_x=$2 button_y=$3
  open_window "$title" "$button_x" "$button_y"
  set -- $(settled "$opened")
  [ "$1" -ge 0 ] && [ "$2" -ge 0 ] && [ $(($1 + $3)) -le "$W" ] && [ $(($2 + $4)) -le "$H" ] \
    || fail "$title at ($1,$2), $3 x $4 is not wholly on the $W x $H screen"
  expect_not_minimisable "$title" "$opened"
  [ "$title" != About ] || [ "$3 $4" = "317 165" ] || fail "About's first opening is $3 x $4, not 317 x 165"
  echo "$title ($manager): frame ($1,$2) $3 x $4, client $7 x $8; no minimise, no maximise"
  wmctrl -c "$title"
  wait_until "main window back after $title" main_shown
  # The window manager may report the state of the main window and the
  # unmapping of the other a moment after the main window is mapped again.
  wait_until "$title hidden after closing" not shown "$title"
  expect_main "$title" "$place"
  wait_until "kept above after $title" above

  # A minimise forced on the window (as a taskbar or a key might): either
  # the window manager refuses it, or the window closes and the main window
  # comes back. A move asked for after it shows that the window manager has
  # dealt with it.
  open_window "$title" "$button_x" "$button_y"
  xdotool windowminimize "$opened"
  wmctrl -i -r "$opened" -e 0,0,0,-1,-1
  moved_away() { ! shown "$title" || xwininfo -id "$opened" | grep -q 'Absolute upper-left X: *[0-9]$'; }
  wait_until "the window manager dealt with the minimise of $title" moved_away
  # Never both shown, never neither.
  one_shown() { if shown "$title"; then not main_shown; else main_shown; fi; }
  wait_until "$title or the main window shown after the minimise" one_shown
  if shown "$title"; then
    echo "$title ($manager): the minimise was refused"
    wmctrl -c "$title"
  else
    echo "$title ($manager): the minimise closed it"
  fi
  wait_until "main window back after the minimise of $title" main_shown
  expect_main "the minimise of $title" "$place"
done

# Closed by a minimise, About opens again in its normal state and size.
open_window About 40 240
set -- $(settled "$opened")
[ "$3 $4" = "317 165" ] || fail "About's last opening is $3 x $4, not 317 x 165"
wmctrl -c About
wait_until "main window back after About" main_shown

wmctrl -i -r "$main" -b add,maximized_vert,maximized_horz
wait_until "maximised" maximised
wmctrl -i -r "$main" -b remove,maximized_vert,maximized_horz
wait_until "restored" not maximised
# Some window managers drop the state before they move the window back.
main_at() { [ "$(main_place)" = "$1" ]; }
wait_until "main window back at its place after maximise and restore" main_at "$place"
expect_main "maximise and restore" "$place"
wait_until "kept above after maximise and restore" above
echo "maximise ($manager): enlarged, then back at its outer size and place"

xdotool mousemove --window "$main" 7 7 click 1
wait_until "no longer above after a second click" not above
wmctrl -c Quorvane
expect_program_end "the close request"

# At QT_SCALE_FACTOR=2 (a new copy, so About's first opening is a first one).
enter_program_copy "$program" scale2
QT_SCALE_FACTOR=2
export QT_SCALE_FACTOR
start_program
main=$wid
set -- $(main_place)
near_size "$3" "$4" 1060 640 || fail "at scale 2 the main window's outer size is $3 x $4, not 1060 x 640"
echo "main window ($manager, scale 2): frame ($1,$2) $3 x $4, client $7 x $8"
expect_pin_on_window 2 "$5" "$6"
open_window About 80 480
set -- $(settled "$opened")
near_size "$3" "$4" 634 330 || fail "at scale 2 About's first opening is $3 x $4, not 634 x 330"
echo "About ($manager, scale 2): frame ($1,$2) $3 x $4, client $7 x $8"
wmctrl -c About
wait_until "main window back after About" main_shown
wmctrl -c Quorvane
expect_program_end "the close request"
echo "the windows behave under $manager"
