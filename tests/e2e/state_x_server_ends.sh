#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The X server ends under the real program (its session crashed or was
# stopped): the program ends without a close and still saves the grid that
# its window showed.
# Usage (inside with-x.sh, whose server this ends): state_x_server_ends.sh PATH_TO_QUORVANE
set -eu
. "$(dirname "$0")/program-copy.inc"
. "$(dirname "$0")/typed-capital.inc"
enter_program_copy "$1"

start_and_type_capital
kill -TERM "$XVFB_PID"
expect_program_end "the X server ended" "any status"
expect_saved_grid "X server ended"
