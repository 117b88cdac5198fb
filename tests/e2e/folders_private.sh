#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A bettor's stakes are the user's alone. Under umask 022, the real program
# makes the folders it needs for itself 0700 (the data folder and the
# settings folder, and ~/.local, ~/.local/share and ~/.config where it makes
# them) and new grids and settings files 0600: beside a program in the
# user's own folder and in the data folder. A folder that was there (the
# home) and a grid that was there keep their modes.
# Usage (inside with-x.sh): folders_private.sh PATH_TO_QUORVANE
set -eu
. "$(dirname "$0")/program-copy.inc"
. "$(dirname "$0")/typed-capital.inc"
. "$(dirname "$0")/analysis-toggle.inc"
enter_program_copy "$1" program
umask 022
chmod 755 "$HOME"
setxkbmap gr
mode() { stat -c %a "$1"; }
expect_mode() { # PATH MODE WHAT
  [ -e "$1" ] || { echo "$3: $1 missing"; ls -laR "$HOME"; exit 1; }
  [ "$(mode "$1")" = "$2" ] || { echo "$3: $1 is $(mode "$1"), not $2"; exit 1; }
}

# Beside the program: a new grid 0600, the settings in a new folder 0700.
start_program
toggle_analysis shown "the analysis window (a settings write)"
wait_until "the settings file" test -s "$HOME/.config/Quorvane/Quorvane.conf"
timeout 20 wmctrl -c Quorvane
expect_program_end "closing beside the program"
expect_mode xKelt9.txt 600 "a new grid beside the program"
for folder in "$HOME/.config" "$HOME/.config/Quorvane"; do expect_mode "$folder" 700 "a settings folder made"; done
expect_mode "$HOME/.config/Quorvane/Quorvane.conf" 600 "a new settings file"
expect_mode "$HOME" 755 "the home, which was there"
echo "beside the program: grid 0600, settings folders 0700, settings file 0600"

# A grid and a settings file that were there keep their modes. (The grid
# with LF line ends is saved with CR LF.)
prepare_grids 250
chmod 644 xKelt9.txt "$HOME/.config/Quorvane/Quorvane.conf"
start_program
wait_until "the analysis window open again at the start" analysis_shown
toggle_analysis hidden "the analysis window closed (a settings write)"
wait_until "the settings rewritten" grep -qx 'open=false' "$HOME/.config/Quorvane/Quorvane.conf"
timeout 20 wmctrl -c Quorvane
expect_program_end "closing with the files there"
# (Only that it was rewritten: a stray key may have reached a cell.)
[ "$(tail -n 1 xKelt9.txt)" = "$(printf '250\r')" ] || { echo "the grid that was there was not saved"; exit 1; }
expect_mode xKelt9.txt 644 "a grid that was there"
expect_mode "$HOME/.config/Quorvane/Quorvane.conf" 644 "a settings file that was there"
echo "existing grid and settings file: modes kept"

# In the data folder (nothing may be saved beside the program).
chmod 555 .
if [ "$(id -u)" -eq 0 ]; then chown 65534 .; fi
start_program
timeout 20 wmctrl -c Quorvane
expect_program_end "closing with the grid in the data folder"
for folder in "$HOME/.local" "$HOME/.local/share" "$HOME/.local/share/Quorvane"; do
  expect_mode "$folder" 700 "a data folder made"
done
[ "$(wc -l <"$HOME/.local/share/Quorvane/xKelt9.txt")" -eq 59 ] || { echo "the grid was not saved in the data folder"; exit 1; }
expect_mode "$HOME/.local/share/Quorvane/xKelt9.txt" 600 "a new grid in the data folder"
chmod 755 .
echo "data folder: folders 0700, grid 0600"
