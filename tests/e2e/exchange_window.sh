#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The exchange window in the real program: under the Greek layout Alt+X (the
# key that types chi there) opens it beside the main window; a lay to a
# liability of 100 on 16, 8,4, 10,5, 29 and 20 at 5 % is typed with the
# keyboard (the odds down their column) and calculated with Ctrl+Enter;
# Ctrl+Shift+C copies its table, whose rows carry the stakes 9,78, 18,63,
# 14,90, 5,39 and 7,82; the rows are on disk in exchange.txt beside the grid;
# Escape closes the window. With QUORVANE_SCREENSHOT set, the screen with the
# window is saved there.
# Usage (inside with-x.sh): exchange_window.sh PATH_TO_QUORVANE
set -eu
. "$(dirname "$0")/program-copy.inc"
enter_program_copy "$1"
conf="$HOME/.config/Quorvane/Quorvane.conf"
title='^Υπολογισμός ανταλλακτηρίου$'

exchange_shown() { xdotool search --onlyvisible --name "$title" >/dev/null 2>&1; }
conf_has() { grep -qx "$1" "$conf" 2>/dev/null; }
copied_table() { timeout 10 xclip -o -selection clipboard 2>/dev/null || true; }
table_has_stakes() {
  copied_table >table.txt
  for stake in 9,78 18,63 14,90 5,39 7,82; do
    grep -q "	$stake	" table.txt || return 1
  done
}

setxkbmap gr
start_program
focus_window "$wid"
# A key that went astray while the window manager moved the focus is
# pressed again after five seconds; a minute in all only stops a hung run.
tries=0
until exchange_shown; do
  tries=$((tries + 1))
  [ $tries -gt 12 ] && { echo "timed out: the exchange window after Alt+X"; exit 1; }
  focus_window "$wid"
  timeout 20 xdotool key --window "$wid" --clearmodifiers alt+Greek_chi
  i=0
  while [ $i -lt 100 ] && ! exchange_shown; do i=$((i + 1)); sleep 0.05; done
done
wait_until "open kept in the settings" conf_has 'open=true'
exchange=$(xdotool search --onlyvisible --name "$title" | head -n 1)
focus_window "$exchange"

# The focus starts at the mode (lay to a liability); then the step, the
# amount, the commission, the button, the first label and the first odds.
timeout 20 xdotool key --clearmodifiers Tab Tab 1 0 0 Tab 5 Tab Tab Tab \
  1 6 Down 8 comma 4 Down 1 0 comma 5 Down 2 9 Down 2 0 ctrl+Return ctrl+shift+Greek_psi
wait_until "the copied table with the stakes" table_has_stakes
kept() { grep -qx "$1" exchange.txt 2>/dev/null; }
wait_until "the rows in exchange.txt" kept 'row5.odds=20'
grep -qx 'amount=100' exchange.txt || { echo "amount not kept:"; cat exchange.txt; exit 1; }
echo "typed case: stakes 9,78 18,63 14,90 5,39 7,82 copied; rows kept beside the grid"

if [ -n "${QUORVANE_SCREENSHOT:-}" ]; then import -window root "$QUORVANE_SCREENSHOT"; fi
# The window, its frame included, lies within the screen.
frame=$(xwininfo -frame -id "$exchange")
field() { printf '%s\n' "$frame" | sed -n "s/^ *$1: *//p"; }
left=$(field 'Absolute upper-left X') top=$(field 'Absolute upper-left Y')
width=$(field Width) height=$(field Height)
screen=$(xdotool getdisplaygeometry)
if [ "$left" -lt 0 ] || [ "$top" -lt 0 ] || [ $((left + width)) -gt "${screen% *}" ] ||
  [ $((top + height)) -gt "${screen#* }" ]; then
  echo "the exchange window's frame at $left,$top size ${width}x$height is not within the screen $screen"
  exit 1
fi

timeout 20 xdotool key --clearmodifiers Escape
wait_until "the exchange window closed by Escape" not exchange_shown
wait_until "closed kept in the settings" conf_has 'open=false'
timeout 20 wmctrl -c Quorvane
expect_program_end "the close request"
echo "Alt+X opens the exchange window; a typed case gives its stakes; Escape closes it"
