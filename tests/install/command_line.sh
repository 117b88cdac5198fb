#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The command line, where no display can be opened: --help and --version
# (and their short forms) print on standard output and end with status 0;
# any other argument gets one line on standard error and status 2; nothing
# is written beside the program.
# Usage: command_line.sh PATH_TO_QUORVANE VERSION
set -eu
. "$(dirname "$0")/../e2e/program-copy.inc"
version=$2
enter_program_copy "$1"

# STATUS, what standard output must hold (a grep pattern, or "-" for
# nothing), the arguments.
while IFS='|' read -r expected output args; do
  status=0
  # shellcheck disable=SC2086
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work" \
    ./quorvane $args >out.log 2>err.log || status=$?
  what="quorvane $args"
  [ "$status" -eq "$expected" ] || { echo "$what: status $status, not $expected"; cat out.log err.log; exit 1; }
  if [ "$expected" -eq 0 ]; then
    [ ! -s err.log ] || { echo "$what: wrote on standard error: $(cat err.log)"; exit 1; }
    grep -q -e "$output" out.log || { echo "$what: no '$output' in:"; cat out.log; exit 1; }
  else
    [ "$(wc -l <err.log)" -eq 1 ] || { echo "$what: not one line:"; cat err.log; exit 1; }
    grep -q '^quorvane: ' err.log || { echo "$what: unexpected line: $(cat err.log)"; exit 1; }
    [ ! -s out.log ] || { echo "$what: printed on standard output: $(cat out.log)"; exit 1; }
  fi
  [ ! -e xKelt9.txt ] || { echo "$what: a grid was written"; exit 1; }
  echo "$what: status $status: $(head -n 1 out.log)$(cat err.log)"
done <<TABLE
0|^ *-h, --help|--help
0|^ *-v, --version|-h
0|^ *--calculate <MODE>|--help
0|^Usage: quorvane |--help-all
0|^quorvane $version\$|--version
0|^quorvane $version\$|-v
2|-|--bogus
2|-|-x
2|-|grid.txt
2|-|--version extra
2|-|-platform
2|-|--amount 5
TABLE
