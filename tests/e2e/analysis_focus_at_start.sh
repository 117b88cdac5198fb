#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Opened again at the start, the analysis window leaves the keyboard to the
# main window, under one window manager (with-x.sh --wm: openbox, xfwm4 or
# metacity; registered once for each). The settings say the analysis window
# was open; once both windows are shown and the analysis window has
# settled, the main window is the active one and holds the input focus, and
# keys typed with no click first (sent to whichever window has the focus)
# reach it: odds typed land in the first odds cell (seen in the saved grid)
# and F1 opens Help. With the focus given to the analysis window, a key of the
# main window works there: Alt+C opens Clear's question.
# Usage (inside with-x.sh): analysis_focus_at_start.sh PATH_TO_QUORVANE
set -eu
. "$(dirname "$0")/program-copy.inc"
enter_program_copy "$1"
manager=${QUORVANE_WM:-openbox}
fail() { echo "FAIL ($manager): $*"; exit 1; }

conf="$HOME/.config/Quorvane/Quorvane.conf"
mkdir -p "$(dirname "$conf")"
printf '[Analysis]\nopen=true\n' >"$conf"
{
  lines "$saved_grid_header"
  for _ in 0 1 2 3 4 5 6 7; do lines '' '' '0' '' '' '0-0' ' 0 '; done
  lines '' '100'
} >xKelt9.txt

active_window() { xprop -root _NET_ACTIVE_WINDOW | sed 's/.*# //; s/,.*//'; }
# The window manager's id of a window, as xprop writes it.
hex() { printf '0x%x\n' "$1"; }
first_odds_saved() { [ "$(sed -n 2p xKelt9.txt | tr -d '\r')" = "$1" ]; }

start_program
main=$wid
wait_until "the analysis window shown at the start" shown 'Ανάλυση'
analysis=$(window_of 'Ανάλυση')
# Placed and framed: by then the window manager has dealt with its mapping,
# the focus included.
settled "$analysis" >/dev/null
[ "$(active_window)" != "$(hex "$analysis")" ] || fail "the analysis window took the focus at the start"
main_active() { [ "$(active_window)" = "$(hex "$main")" ]; }
main_focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$main" ]; }
wait_until "the main window active at the start" main_active
wait_until "the input focus on the main window at the start" main_focused

timeout 20 xdotool type 7
wait_until "the odds typed at the start in the first odds cell" first_odds_saved 7
timeout 20 xdotool key F1
wait_until "Help opened by F1 at the start" shown Help
echo "at the start ($manager): the main window active, typed odds in its first odds cell, F1 opened Help"
timeout 20 xdotool key Escape
wait_until "Help closed by Escape" not shown Help
wait_until "the main window back after Help" main_shown

focus_window "$analysis"
timeout 20 xdotool key --clearmodifiers alt+c
wait_until "Clear's question after Alt+C in the analysis window" shown ' ΚΑΘΑΡΙΣΜΑ ΔΕΔΟΜΕΝΩΝ'
focus_window "$(window_of ' ΚΑΘΑΡΙΣΜΑ ΔΕΔΟΜΕΝΩΝ')"
timeout 20 xdotool key Escape
wait_until "Clear's question answered by Escape" not shown ' ΚΑΘΑΡΙΣΜΑ ΔΕΔΟΜΕΝΩΝ'
first_odds_saved 7 || fail "Escape on Clear's question changed the first odds cell"
echo "in the analysis window ($manager): Alt+C opened Clear's question"

timeout 20 wmctrl -c Quorvane
expect_program_end "the close request"
echo "the analysis window opened at the start leaves the keys to the main window under $manager"
