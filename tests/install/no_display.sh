#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Started where no display can be opened (none set, or one whose server is
# not there), a copy of the program prints one line on standard error and
# ends with status 1, writing nothing.
# Usage: no_display.sh PATH_TO_QUORVANE
set -eu
. "$(dirname "$0")/../e2e/program-copy.inc"
enter_program_copy "$1"

# A display number with no server behind it.
n=90
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done

for display in "" ":$n"; do
  status=0
  if [ -z "$display" ]; then
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work" ./quorvane >out.log 2>err.log || status=$?
  else
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work" DISPLAY="$display" ./quorvane >out.log 2>err.log || status=$?
  fi
  what="DISPLAY='$display'"
  [ "$status" -eq 1 ] || { echo "$what: status $status"; cat err.log; exit 1; }
  [ "$(wc -l <err.log)" -eq 1 ] || { echo "$what: not one line:"; cat err.log; exit 1; }
  grep -q '^quorvane: ' err.log || { echo "$what: unexpected line: $(cat err.log)"; exit 1; }
  [ ! -s out.log ] || { echo "$what: printed on standard output: $(cat out.log)"; exit 1; }
  [ ! -e xKelt9.txt ] || { echo "$what: a grid was written"; exit 1; }
  echo "$what: $(cat err.log)"
done
