#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under openbox on three screens: 1280 x 1024, a 1366 x 768
# laptop, and 1280 x 1024 at QT_SCALE_FACTOR=2. With the main window near the
# top-left and near the bottom-right corner, the Help and About windows lie
# wholly on the screen: 600 twips from the main window where they fit there,
# else moved just enough. Help keeps its full size where the screen has room;
# its pages stay at full size where the screen has room for the 816 x 744
# pixels the window is laid out to show of them (the client area cut to the
# screen); else its frame fills the screen's height or width, its pages keep
# their proportions, and "Next" still turns the page. Prints what it measured.
# Usage (inside with-x.sh): help_about_on_screen.sh PATH_TO_QUORVANE
set -eu
. "$(dirname "$0")/program-copy.inc"
[ "${2-}" = on-screen ] || run_on_screens "$1" 1280x1024:1 1366x768:1 1280x1024:2
start_on_screen "$@"

fail() { echo "FAIL ($label): $*"; exit 1; }
near() { [ $(($1 - $2)) -le "$3" ] && [ $(($2 - $1)) -le "$3" ]; } # A B TOLERANCE
# Where a frame WxH wanted at X,Y goes: moved just enough to lie on the screen.
onto_screen() { # X Y WIDTH HEIGHT
  x=$1 y=$2
  [ $((x + $3)) -gt "$W" ] && x=$((W - $3))
  [ $((y + $4)) -gt "$H" ] && y=$((H - $4))
  [ "$x" -lt 0 ] && x=0
  [ "$y" -lt 0 ] && y=0
  echo "$x $y"
}
# At scale 2 openbox's one-pixel borders are half a program pixel, and Qt's
# rounding may put a frame one program pixel (two screen pixels) off.
slack=$((2 * (f - 1)))
offset=$((40 * f)) # 600 twips

open_window() { # TITLE BUTTON_X BUTTON_Y: clicks the main window's button
  main_shown || fail "no main window before $1"
  xdotool mousemove --window "$main" $(($2 * f)) $(($3 * f)) click 1
  wait_until "$1 opened" shown "$1"
  wait_until "main window hidden while $1 is open" not main_shown
}
close_window() { # TITLE
  wmctrl -c "$1"
  wait_until "main window back after $1" main_shown
}

check_help() { # MAIN_FRAME_X MAIN_FRAME_Y
  # Help: client (72,232), 49 x 17.
  open_window Help 96 240
  help=$(window_of Help)
  set -- "$1" "$2" $(settled "$help")
  mx=$1 my=$2 hx=$3 hy=$4 hw=$5 hh=$6 cx=$7 cy=$8 cw=$9 ch=${10}
  # The client area at full size: what the frame leaves of 822 x 776; what
  # it shows of the 830 x 750 pages; and the room the screen leaves it.
  fw=$((822 * f - (hw - cw))) fh=$((776 * f - (hh - ch)))
  sw=$((fw < 830 * f ? fw : 830 * f)) sh=$((fh < 750 * f ? fh : 750 * f))
  rw=$((W - (hw - cw))) rh=$((H - (hh - ch)))
  wx=$((mx + offset)) wy=$((my - offset))
  [ "$wx" -lt 0 ] && wx=0
  [ "$wy" -lt 0 ] && wy=0
  if [ "$W" -ge $((822 * f)) ] && [ "$H" -ge $((776 * f)) ]; then
    [ "$hw" -eq $((822 * f)) ] && [ "$hh" -eq $((776 * f)) ] || fail "Help is $hw x $hh, not at full size"
  elif [ "$rw" -ge $((816 * f)) ] && [ "$rh" -ge $((744 * f)) ]; then
    # Pages at full size, the client area cut to the screen.
    near "$cw" $((fw < rw ? fw : rw)) "$slack" && near "$ch" $((fh < rh ? fh : rh)) "$slack" \
      || fail "Help's client area is $cw x $ch, not the full size cut to the screen"
  else
    # Shrunk just enough: the frame fills the screen's height or its width.
    [ "$hh" -ge $((H - f)) ] || [ "$hw" -ge $((W - f)) ] || fail "Help is $hw x $hh, smaller than needed"
    # The full-size client area's proportions, kept to a pixel.
    near $((cw * sh)) $((ch * sw)) $((sw + sh)) || fail "Help's client area $cw x $ch is out of proportion"
  fi
  set -- $(onto_screen "$wx" "$wy" "$hw" "$hh")
  near "$hx" "$1" "$slack" && near "$hy" "$2" "$slack" \
    || fail "Help at ($hx,$hy), $hw x $hh; expected ($1,$2) with the main window at ($mx,$my)"
  [ "$hx" -ge 0 ] && [ "$hy" -ge 0 ] && [ $((hx + hw)) -le "$W" ] && [ $((hy + hh)) -le "$H" ] \
    || fail "Help at ($hx,$hy), $hw x $hh is not wholly on the screen"
  echo "Help ($label), main window at ($mx,$my): frame ($hx,$hy) $hw x $hh, client $cw x $ch"

  # "Next": right edge 801 and top 16 of the full-size client area, scaled
  # as the client area is; 49 x 17 program pixels.
  nx=$((801 * f * cw / sw - 25 * f)) ny=$((16 * f * ch / sh + 8 * f))
  import -window "$help" before.png
  xdotool mousemove --window "$help" "$nx" "$ny" click 1
  turned() {
    import -window "$help" after.png
    [ "$(compare -metric AE before.png after.png null: 2>&1 || true)" != 0 ]
  }
  wait_until "Next turns the page" turned
  close_window Help
}

check_about() { # MAIN_FRAME_X MAIN_FRAME_Y
  # About: client (16,232), 49 x 17.
  open_window About 40 240
  about=$(window_of About)
  set -- "$1" "$2" $(settled "$about")
  mx=$1 my=$2 ax=$3 ay=$4 aw=$5 ah=$6
  set -- $(onto_screen $((mx + offset)) $((my + offset)) "$aw" "$ah")
  near "$ax" "$1" "$slack" && near "$ay" "$2" "$slack" \
    || fail "About at ($ax,$ay), $aw x $ah; expected ($1,$2) with the main window at ($mx,$my)"
  echo "About ($label), main window at ($mx,$my): frame ($ax,$ay) $aw x $ah"
  close_window About
}

# The main window near the top-left; in the bottom-right corner; and partly
# off the right edge, its About and Help buttons still on the screen (the
# places of its client area, found from its frame).
set -- $(settled "$main")
corner_x=$((W - $3 + $5 - $1)) corner_y=$((H - $4 + $6 - $2))
for place in "$((60 * f)) $((100 * f))" "$corner_x $corner_y" "$((W - 300 * f)) $((H - 300 * f))"; do
  set -- $place
  xdotool windowmove "$main" "$1" "$2"
  wait_until "main window moved" sh -c "xwininfo -id $main | grep -q 'Absolute upper-left X: *$1\$'"
  set -- $(settled "$main")
  check_help "$1" "$2"
  check_about "$1" "$2"
done

wmctrl -c Quorvane
expect_program_end "the close request"
