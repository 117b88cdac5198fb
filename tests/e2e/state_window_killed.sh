#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program's connection to the display is cut (xdotool windowkill,
# as xkill does): the program ends without a close, and still saves the grid
# that its window showed. When that save fails (a file-size limit far below
# the grid's size), no box can be shown: the reason goes to standard error
# and the grid saved before stays byte for byte.
# Usage (inside with-x.sh): state_window_killed.sh PATH_TO_QUORVANE
set -eu
. "$(dirname "$0")/program-copy.inc"
. "$(dirname "$0")/typed-capital.inc"
enter_program_copy "$1"

start_and_type_capital
timeout 20 xdotool windowkill "$wid"
expect_program_end "the window was killed" "any status"
expect_saved_grid "window killed"

prepare_grids 4321
# Greek in UTF-8: "δεν αποθηκεύτηκε" (was not saved).
reason=$(printf '\316\264\316\265\316\275 \316\261\317\200\316\277\316\270\316\267\316\272\316\265\317\215\317\204\316\267\316\272\316\265')
failure_lines() { grep -F "xKelt9.txt" "$work/err.log" | grep -cF "$reason" || true; }
failure_lines_are() { [ "$(failure_lines)" -eq "$1" ]; }
# Standard error goes through a pipe: the limit would cut a log file short.
mkfifo "$work/stderr"
cat "$work/stderr" >"$work/err.log" &
reader=$!
./quorvane >out.log 2>"$work/stderr" &
pid=$!
type_capital 4321 out.log
# Kept as it happens: the grid saved before the limit.
wait_until "the typed capital in the saved grid" cmp -s expected.txt xKelt9.txt
cp xKelt9.txt old.txt
prlimit --pid "$pid" --fsize=100
type_capital 1234 out.log
# The change cannot be kept: said on standard error, once, with no box.
wait_until "a failed save of the change on standard error" failure_lines_are 1
timeout 20 xdotool windowkill "$wid"
expect_program_end "the window was killed, with a file-size limit" "any status"
wait "$reader"
cmp -s old.txt xKelt9.txt || { echo "the old grid was changed"; exit 1; }
failure_lines_are 2 || { echo "no failure line on standard error for the save at the end:"; cat "$work/err.log"; exit 1; }
left=$(ls -A | grep xKelt9 | tr '\n' ' ')
[ "$left" = "xKelt9.txt " ] || { echo "left in the program folder: $left"; exit 1; }
echo "failed save reported on standard error, old grid kept"
