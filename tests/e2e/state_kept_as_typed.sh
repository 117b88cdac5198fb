#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Every change is kept as it happens: a capital typed into the real program
# is in the saved grid soon after, without a close, so kill -9 then loses
# nothing.
# Usage (inside with-x.sh): state_kept_as_typed.sh PATH_TO_QUORVANE
set -eu
. "$(dirname "$0")/program-copy.inc"
. "$(dirname "$0")/typed-capital.inc"
enter_program_copy "$1"

start_and_type_capital
wait_until "the typed capital in the saved grid" cmp -s expected.txt xKelt9.txt
kill -KILL "$pid"
expect_program_end "kill -9" "any status"
expect_saved_grid "kill -9 after typing"
