#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program cannot save (a file-size limit far below the grid's size):
# closing it shows the error message box, OK ends it, and the grid saved
# before stays byte for byte, with no temporary file left beside it.
# Usage (inside with-x.sh): state_write_failure.sh PATH_TO_QUORVANE
set -eu
. "$(dirname "$0")/program-copy.inc"
enter_program_copy "$1" program

{
  printf '%b\r\n' "$saved_grid_header"
  for _ in 0 1 2 3 4 5 6 7; do printf '%b\r\n' '2' '10' '0' '' '' '0-0' ' 0 '; done
  printf '%b\r\n' '' '100'
} >xKelt9.txt
cp xKelt9.txt "$work/old.txt"

start_program "$work/out.log"
# Limited only now, so nothing of the start-up is affected.
prlimit --pid "$pid" --fsize=100

timeout 20 wmctrl -c Quorvane
answer_error_box "file-size limit"

cmp "$work/old.txt" xKelt9.txt || { echo "the old grid was changed"; exit 1; }
left=$(ls -A | tr '\n' ' ')
[ "$left" = "quorvane xKelt9.txt " ] || { echo "left in the program folder: $left"; exit 1; }
echo "old grid kept, nothing left behind"
