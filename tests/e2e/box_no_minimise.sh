#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A message box under one window manager (with-x.sh --wm: openbox, xfwm4 or
# metacity; registered once for each): the box that Clear (Alt+C) opens,
# " ΚΑΘΑΡΙΣΜΑ ΔΕΔΟΜΕΝΩΝ", is offered no minimise, and a minimise forced on
# it all the same never leaves the program without a window on the screen:
# the window manager refuses it, or the box closes as its close box does
# (the grid kept) and the main window takes the keys again. Prints what it
# found, the box's allowed actions and window type included.
# Usage (inside with-x.sh): box_no_minimise.sh PATH_TO_QUORVANE
set -eu
. "$(dirname "$0")/program-copy.inc"
enter_program_copy "$1"
manager=${QUORVANE_WM:-openbox}
fail() { echo "FAIL ($manager): $*"; exit 1; }

start_program
activate_main_window

box_title=' ΚΑΘΑΡΙΣΜΑ ΔΕΔΟΜΕΝΩΝ'
box_window() { xdotool search --onlyvisible --name "^$box_title\$" 2>/dev/null | head -n 1; }
box_shown() { [ -n "$(box_window)" ]; }
# A window the user can see: mapped, and not minimised.
on_screen() { # WINDOW
  xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable' \
    && ! xprop -id "$1" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_HIDDEN
}
open_box() {
  activate_main_window
  xdotool key --clearmodifiers alt+c
  wait_until "the box$box_title opened" box_shown
  box=$(box_window)
  wait_until "the box framed by the window manager" framed
}
# Escape answers the box as its close box does.
close_box() { # WHAT
  wait_until "$1 active" box_active
  xdotool key Escape
  wait_until "$1 closed by Escape" not box_shown
}
box_active() {
  timeout 20 xdotool windowactivate --sync "$box" >/dev/null 2>&1 || true
  [ "$(xdotool getactivewindow 2>/dev/null)" = "$box" ]
}
framed() { xprop -id "$box" _NET_FRAME_EXTENTS | grep -q '= [0-9]'; }

open_box
# QUORVANE_SCREENSHOT=FILE: the screen with the box, to look at.
if [ -n "${QUORVANE_SCREENSHOT:-}" ]; then import -window root "$QUORVANE_SCREENSHOT"; fi
actions=$(xprop -id "$box" _NET_WM_ALLOWED_ACTIONS)
echo "box ($manager): $(xprop -id "$box" _NET_WM_WINDOW_TYPE)"
echo "box ($manager): $actions"
echo "box ($manager): $(xprop -id "$box" _MOTIF_WM_HINTS)"
case "$actions" in
  *MINIMIZE*) fail "the box may be minimised: $actions" ;;
esac
# What the box still has: its caption and its close box.
case "$actions" in
  *_NET_WM_ACTION_CLOSE*) ;;
  *) fail "the box has no close: $actions" ;;
esac
title=$(LANG=C.UTF-8 xprop -id "$box" _NET_WM_NAME)
case "$title" in
  *"\"$box_title\""*) ;;
  *) fail "the box's title is $title" ;;
esac

# A minimise forced on the box (as a taskbar or a key might), then a move
# asked for after it, which shows that the window manager has dealt with the
# minimise: the box stays on the screen, or it is gone and the main window is
# there to take the keys.
xdotool windowminimize "$box"
wmctrl -i -r "$box" -e 0,0,0,-1,-1
dealt_with() { ! box_shown || xwininfo -id "$box" | grep -q 'Absolute upper-left X: *[0-9]$'; }
wait_until "the window manager dealt with the minimise" dealt_with
# A minimised box keeps its X window, iconic, and the program waits for it.
box_iconic() { xprop -id "$box" WM_STATE 2>/dev/null | grep -q Iconic; }
box_or_main() { if box_shown; then on_screen "$box"; else ! box_iconic && on_screen "$wid"; fi; }
wait_until "the box or the main window on the screen after the minimise" box_or_main
if box_shown; then
  echo "box ($manager): the minimise was refused"
  close_box "the box"
else
  echo "box ($manager): the minimise closed it"
fi

# The program listens again: a second box opens and is answered.
open_box
close_box "the second box"
wmctrl -c Quorvane
expect_program_end "the close request"
echo "no box can be minimised under $manager"
