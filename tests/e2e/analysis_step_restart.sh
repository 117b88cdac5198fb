#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The analysis window and the stake step survive a restart. Under the Greek
# layout, Alt+N (the key that types nu there) opens the analysis window; the
# step 1 is chosen in it with the keyboard; "Dutch" on 100 over the odds 5, 2
# and 4,5 then stakes 22, 54 and 24. After a close and a start on a fresh
# grid, the window is open again and "Dutch" stakes whole units again. Alt+N
# closes it; after the next start it is closed, so Alt+N opens it. (Keys
# that the layout lacks, as a Latin n, would make xdotool change the keymap
# under the program, whose reading of it may lag; all keys here are Greek.)
# Usage (inside with-x.sh): analysis_step_restart.sh PATH_TO_QUORVANE
set -eu
. "$(dirname "$0")/program-copy.inc"
. "$(dirname "$0")/analysis-toggle.inc"
enter_program_copy "$1"
conf="$HOME/.config/Quorvane/Quorvane.conf"

fresh_grid() {
  {
    lines "$saved_grid_header"
    for odds in 5 2 4,5; do lines "$odds" '' '0' '' '' '0-0' ' 0 '; done
    for _ in 3 4 5 6 7; do lines '' '' '0' '' '' '0-0' ' 0 '; done
    lines '' '100'
  } >xKelt9.txt
}
conf_has() { grep -qx "$1" "$conf" 2>/dev/null; }
# The stakes of rows 0 to 2 and the required capital in the saved grid.
saved_stakes() { sed -n '5p;12p;19p;58p' xKelt9.txt | tr -d '\r' | tr '\n' ' '; }
start_and_activate() {
  start_program
  focus_window "$wid"
}
dutch_and_close() { # WHAT
  focus_window "$wid"
  # The key reaches the program before the window manager's close request.
  timeout 20 xdotool key --window "$wid" --clearmodifiers alt+Greek_delta
  timeout 20 wmctrl -c Quorvane
  expect_program_end "$1: the close request"
  stakes=$(saved_stakes)
  [ "$stakes" = "22 54 24 100 " ] || { echo "$1: stakes saved: $stakes"; exit 1; }
}

setxkbmap gr
fresh_grid
start_and_activate
toggle_analysis shown "the analysis window after Alt+N"
wait_until "open kept in the settings" conf_has 'open=true'
# The chooser has the focus in the analysis window: as typed, 0,01, 0,10, 0,50, 1,
# taken with Enter.
analysis=$(xdotool search --onlyvisible --name '^Ανάλυση$' | head -n 1)
focus_window "$analysis"
timeout 20 xdotool key --clearmodifiers Down Down Down Down Return
wait_until "step 1 kept in the settings" conf_has 'step=1'
dutch_and_close "first run"
echo "first run: the step 1 chosen, Dutch stakes whole units"

fresh_grid
start_and_activate
wait_until "the analysis window open again at the start" analysis_shown
dutch_and_close "second run"
echo "second run: the window open again, the step remembered"

start_and_activate
wait_until "the analysis window open at the third start" analysis_shown
toggle_analysis hidden "the analysis window closed by Alt+N"
wait_until "closed kept in the settings" conf_has 'open=false'
timeout 20 wmctrl -c Quorvane
expect_program_end "third run: the close request"

start_and_activate
# Closed at the last close: not shown once the main window has the focus
# (a window opened at the start is shown as the main window is placed), and
# Alt+N opens it.
if analysis_shown; then echo "the analysis window opened again though closed at the last close"; exit 1; fi
toggle_analysis shown "the analysis window opened in the fourth run"
wait_until "open kept again" conf_has 'open=true'
timeout 20 wmctrl -c Quorvane
expect_program_end "fourth run: the close request"
echo "Alt+N opens and closes the analysis window; its state and the step survive restarts"
