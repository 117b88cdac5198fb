#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program ended by SIGTERM and by SIGHUP saves the grid as a close
# does.
# Usage (inside with-x.sh): state_signals.sh PATH_TO_QUORVANE
set -eu
. "$(dirname "$0")/program-copy.inc"
. "$(dirname "$0")/typed-capital.inc"
enter_program_copy "$1"

for signal in TERM HUP; do
  start_and_type_capital
  kill -"$signal" "$pid"
  expect_program_end "SIG$signal"
  expect_saved_grid "SIG$signal"
done
