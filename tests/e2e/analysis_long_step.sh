#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A stake step of more digits than a cell shows, kept in the settings
# (`step=12345678901234567`), is the step the real program calculates with:
# "Dutch" (Alt+D) on 30000000000000000 at the odds 2 stakes two whole steps,
# 24691357802469134, saved as a cell shows it (24691357802469100); a step
# rounded to 15 digits (12345678901234600) would stake 24691357802469200.
# The settings keep the step as written.
# Usage (inside with-x.sh): analysis_long_step.sh PATH_TO_QUORVANE
set -eu
. "$(dirname "$0")/program-copy.inc"
enter_program_copy "$1"
conf="$HOME/.config/Quorvane/Quorvane.conf"
mkdir -p "$(dirname "$conf")"
printf '[Stakes]\nstep=12345678901234567\n' >"$conf"

{
  lines "$saved_grid_header"
  lines 2 '' '0' '' '' '0-0' ' 0 '
  for _ in 2 3 4 5 6 7 8; do lines '' '' '0' '' '' '0-0' ' 0 '; done
  lines '' '30000000000000000'
} >xKelt9.txt
# The first row's stake and the required capital in the saved grid.
saved_stake() { sed -n '5p;58p' xKelt9.txt | tr -d '\r' | tr '\n' ' '; }

start_program
activate_main_window
# The key reaches the program before the window manager's close request.
timeout 20 xdotool key --window "$wid" --clearmodifiers alt+d
timeout 20 wmctrl -c Quorvane
expect_program_end "the close request"
stake=$(saved_stake)
[ "$stake" = "24691357802469100 24691357802469100 " ] || { echo "stake and required capital saved: $stake"; exit 1; }
grep -qx 'step=12345678901234567' "$conf" || { echo "the step in the settings changed:"; cat "$conf"; exit 1; }
echo "the step 12345678901234567 staked whole: $stake"
