#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Started where no window can be opened, a copy of the program prints one
# line on standard error and ends with status 1, writing nothing. The line
# names the cause: the display tried (DISPLAY, none set, or the command
# line's -display, whose server is not there), or the window platform asked
# for where no such platform exists (-platform or QT_QPA_PLATFORM), by its
# name and where it was asked.
# Usage: no_display.sh PATH_TO_QUORVANE
set -eu
. "$(dirname "$0")/../e2e/program-copy.inc"
enter_program_copy "$1"

# Two display numbers with no server behind them: the environment's and the
# one the command line names.
free_display() { # FROM
  n=$1
  while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
  echo "$n"
}
env_display=:$(free_display 90)
arg_display=:$(free_display $((${env_display#:} + 1)))

# start WHAT EXPECTED_PART... -- COMMAND...: the one line holds every part.
start() {
  what=$1; shift
  : >parts.txt
  while [ "$1" != -- ]; do printf '%s\n' "$1" >>parts.txt; shift; done
  shift
  status=0
  env -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$work" "$@" >out.log 2>err.log || status=$?
  [ "$status" -eq 1 ] || { echo "$what: status $status"; cat err.log; exit 1; }
  [ "$(wc -l <err.log)" -eq 1 ] || { echo "$what: not one line:"; cat err.log; exit 1; }
  grep -q '^quorvane: ' err.log || { echo "$what: unexpected line: $(cat err.log)"; exit 1; }
  while IFS= read -r part; do
    grep -qF -- "$part" err.log || { echo "$what: the line lacks '$part': $(cat err.log)"; exit 1; }
  done <parts.txt
  [ ! -s out.log ] || { echo "$what: printed on standard output: $(cat out.log)"; exit 1; }
  [ ! -e xKelt9.txt ] || { echo "$what: a grid was written"; exit 1; }
  echo "$what: $(cat err.log)"
}

needs=': το πρόγραμμα χρειάζεται γραφικό περιβάλλον.'
start "no DISPLAY" \
  "quorvane: δεν ανοίγει καμία γραφική οθόνη (DISPLAY=κενό)$needs" -- \
  env -u DISPLAY -u QT_QPA_PLATFORM ./quorvane
start "DISPLAY=$env_display" \
  "quorvane: δεν ανοίγει καμία γραφική οθόνη (DISPLAY=$env_display)$needs" -- \
  env -u QT_QPA_PLATFORM DISPLAY="$env_display" ./quorvane
start "-display $arg_display" \
  "quorvane: δεν ανοίγει καμία γραφική οθόνη (-display $arg_display)$needs" -- \
  env -u QT_QPA_PLATFORM DISPLAY="$env_display" ./quorvane -display "$arg_display"
start "--display $arg_display" "(-display $arg_display)" -- \
  env -u QT_QPA_PLATFORM DISPLAY="$env_display" ./quorvane --display "$arg_display"
start "-platform bogus" "«bogus» (-platform bogus)" "xcb" -- \
  env -u QT_QPA_PLATFORM DISPLAY="$env_display" ./quorvane -platform bogus
start "QT_QPA_PLATFORM=bogus" "«bogus» (QT_QPA_PLATFORM=bogus)" "xcb" -- \
  env QT_QPA_PLATFORM=bogus DISPLAY="$env_display" ./quorvane
start "-platform bogus before QT_QPA_PLATFORM=xcb" "«bogus» (-platform bogus)" -- \
  env QT_QPA_PLATFORM=xcb DISPLAY="$env_display" ./quorvane -platform bogus
# Wayland alone, with no compositor: the Wayland display is named.
start "QT_QPA_PLATFORM=wayland" \
  "quorvane: δεν ανοίγει καμία γραφική οθόνη (WAYLAND_DISPLAY=wayland-0)$needs" -- \
  env QT_QPA_PLATFORM=wayland DISPLAY="$env_display" ./quorvane
start "-platform wayland, WAYLAND_DISPLAY=absent-display" "(WAYLAND_DISPLAY=absent-display)" -- \
  env WAYLAND_DISPLAY=absent-display DISPLAY="$env_display" ./quorvane -platform wayland
# A platform that exists, whose display is not there: the display is named.
start "-platform xcb" "(DISPLAY=$env_display)" -- \
  env QT_QPA_PLATFORM=bogus DISPLAY="$env_display" ./quorvane -platform xcb
