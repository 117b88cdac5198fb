#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A saved grid the reader refuses (a line of 17,000,000 characters, as an
# earlier version saved after such a paste) is never written over: the real
# program says so at start, keeps the file as xKelt9.txt.damaged-DATE-TIME
# beside it, byte for byte, and the grid saved at close (with a capital typed
# in) reads back at the next start.
# Usage (inside with-x.sh): state_damaged_grid.sh PATH_TO_QUORVANE
set -eu
. "$(dirname "$0")/program-copy.inc"
. "$(dirname "$0")/typed-capital.inc"
. "$(dirname "$0")/start-notice.inc"
enter_program_copy "$1"

{
  lines "$saved_grid_header"
  head -c 17000000 /dev/zero | tr '\0' '5'
  printf '\r\n'
  write_grid '\r\n' 250 | tail -n +3
} >xKelt9.txt
cp xKelt9.txt "$work/damaged.txt"

./quorvane >out.log 2>&1 &
pid=$!
wid=$(timeout 60 xdotool search --sync --onlyvisible --name '^Quorvane' | head -n 1) || true
[ -n "$wid" ] || { echo "no main window"; cat out.log; exit 1; }
answer_start_notice "a line too long"
type_capital 4321 out.log
timeout 20 wmctrl -c Quorvane
expect_program_end "closing after the refused grid"

set -- xKelt9.txt.damaged-*
[ $# -eq 1 ] && [ -f "$1" ] || { echo "the refused grid was not kept aside: $(ls)"; exit 1; }
cmp -s "$1" "$work/damaged.txt" || { echo "the grid kept aside is not the refused file"; exit 1; }
[ "$(tail -n 1 xKelt9.txt | tr -d '\r')" = 4321 ] || { echo "the typed capital was not saved"; exit 1; }
cp xKelt9.txt "$work/saved.txt"
echo "refused grid kept aside, new grid saved"

# The next start reads the new grid without a word and saves it unchanged.
start_program
timeout 20 wmctrl -c Quorvane
expect_program_end "closing the second start"
cmp -s xKelt9.txt "$work/saved.txt" || { echo "the second start did not show the saved grid"; exit 1; }
echo "the saved grid reads back"
