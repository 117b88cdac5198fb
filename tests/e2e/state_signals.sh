#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program ended by SIGTERM, SIGHUP and SIGQUIT saves the grid as a
# close does. Started under nohup it keeps running at a SIGHUP. A second
# SIGTERM while the box of a failed save waits ends it at once, the old grid
# whole and nothing left beside it.
# Usage (inside with-x.sh): state_signals.sh PATH_TO_QUORVANE
set -eu
. "$(dirname "$0")/program-copy.inc"
. "$(dirname "$0")/typed-capital.inc"
enter_program_copy "$1"

for signal in TERM HUP QUIT; do
  start_and_type_capital
  kill -"$signal" "$pid"
  expect_program_end "SIG$signal"
  expect_saved_grid "SIG$signal"
done

# Under nohup the hang-up is ignored: the capital is typed after it, and a
# SIGTERM then saves it.
prepare_grids 4321
nohup ./quorvane >out.log 2>&1 &
pid=$!
wid=$(timeout 60 xdotool search --sync --onlyvisible --name '^Quorvane' | head -n 1) || true
[ -n "$wid" ] || { echo "nohup: no window"; cat out.log; exit 1; }
kill -HUP "$pid"
type_capital 4321 out.log
kill -0 "$pid" 2>/dev/null || { echo "nohup: SIGHUP ended the program"; exit 1; }
kill -TERM "$pid"
expect_program_end "SIGTERM after an ignored SIGHUP"
expect_saved_grid "nohup"

# The save fails (a file-size limit), its box waits; a second SIGTERM ends
# the program at once, by that signal.
prepare_grids 250
cp xKelt9.txt "$work/old.txt"
start_program
prlimit --pid "$pid" --fsize=100
kill -TERM "$pid"
wait_until "the box of the failed save" sh -c "xdotool search --onlyvisible --pid $pid | grep -qvx $wid"
kill -TERM "$pid"
status=0
i=0
while kill -0 "$pid" 2>/dev/null; do
  i=$((i + 1)); [ $i -gt 600 ] && { echo "a second SIGTERM did not end the program"; exit 1; }
  sleep 0.1
done
wait "$pid" || status=$?
pid=
[ "$status" -eq 143 ] || { echo "ended with status $status, not by SIGTERM"; exit 1; }
cmp -s "$work/old.txt" xKelt9.txt || { echo "the old grid was changed"; exit 1; }
left=$(ls -A | tr '\n' ' ')
[ "$left" = "expected.txt home old.txt out.log quorvane xKelt9.txt " ] || { echo "left in the program folder: $left"; exit 1; }
echo "second SIGTERM at the failed save's box: ended at once, old grid whole"
