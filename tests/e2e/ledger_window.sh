#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The ledger with the real program: "Dutch" (Alt+D) of 100 on 5 / 2 / 4,5 at
# the step 0,01, recorded with Ctrl+B, opens the ledger's window; settled on
# its second row from the keyboard in the table (F2 on the settlement, the
# fifth choice "Κερδίζει: X"), the book holds a profit of 8,42 and a return
# of 108,42; Escape closes the window. A screenshot of the window is left in
# $LEDGER_SCREENSHOT when that is set.
# Usage (inside with-x.sh): ledger_window.sh PATH_TO_QUORVANE
set -eu
. "$(dirname "$0")/program-copy.inc"
enter_program_copy "$1"
conf="$HOME/.config/Quorvane/Quorvane.conf"
mkdir -p "$(dirname "$conf")"
printf '[Stakes]\nstep=0.01\n' >"$conf"

lines() {
  for line in "$@"; do printf '%b\r\n' "$line"; done
}
{
  lines "$saved_grid_header"
  lines 5 '' '0' '' '' '1' ' 0 '
  lines 2 '' '0' '' '' 'X' ' 0 '
  lines '4,5' '' '0' '' '' '2' ' 0 '
  for _ in 4 5 6 7 8; do lines '' '' '0' '' '' '0-0' ' 0 '; done
  lines '' '100'
} >xKelt9.txt
book="$HOME/.local/share/Quorvane/ledger.sqlite"
query() { sqlite3 -readonly "$book" "$1" 2>/dev/null || true; }

start_program
activate_main_window
timeout 20 xdotool key --window "$wid" --clearmodifiers alt+d
timeout 20 xdotool key --window "$wid" --clearmodifiers ctrl+b
ledger=$(timeout 60 xdotool search --sync --onlyvisible --name '^Βιβλίο στοιχημάτων$' | tail -n 1) || true
[ -n "$ledger" ] || { echo "no ledger window"; cat out.log; exit 1; }
recorded() { [ "$(query 'SELECT group_concat(stake_cents) FROM bet_rows')" = "2169,5421,2410" ]; }
wait_until "the dutch recorded with its stakes 21,69 / 54,21 / 24,10" recorded

ledger_active() {
  timeout 20 xdotool windowactivate --sync "$ledger" >/dev/null 2>&1 || true
  [ "$(xdotool getactivewindow 2>/dev/null)" = "$ledger" ]
}
wait_until "the ledger window active" ledger_active
# The recorded bet is the table's current row, at its settlement.
timeout 20 xdotool key --clearmodifiers F2
timeout 20 xdotool key --clearmodifiers Down Down Down Down Return
settled() { [ "$(query 'SELECT settlement || " " || profit_cents FROM bets')" = "won:2 842" ]; }
wait_until "the dutch settled on X with a profit of 8,42" settled
# Returned 108,42 of the 100 staked.
[ "$(query 'SELECT staked_cents + profit_cents FROM bets')" = "10842" ] || { echo "returned: $(query 'SELECT staked_cents + profit_cents FROM bets')"; exit 1; }
if [ -n "${LEDGER_SCREENSHOT:-}" ]; then import -window root "$LEDGER_SCREENSHOT"; fi
timeout 20 xdotool key --clearmodifiers Escape
ledger_closed() { ! xdotool search --onlyvisible --name 'Βιβλίο στοιχημάτων' >/dev/null 2>&1; }
wait_until "the ledger window closed by Escape" ledger_closed
echo "the dutch recorded and settled on X: profit 8,42, returned 108,42"
