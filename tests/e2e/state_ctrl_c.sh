#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Ctrl+C in the terminal that started the real program (SIGINT to its
# process group) saves the grid as a close does. The terminal is a tmux pane
# on a server of this test's own.
# Usage (inside with-x.sh): state_ctrl_c.sh PATH_TO_QUORVANE
set -eu
. "$(dirname "$0")/program-copy.inc"
. "$(dirname "$0")/typed-capital.inc"
enter_program_copy "$1"

terminal() { tmux -S "$work/tmux.socket" -f /dev/null "$@"; }
stop_terminal() { terminal kill-server 2>/dev/null || true; }
trap 'stop_terminal; cleanup' EXIT

prepare_grids 4321
# The shell in the pane only catches Ctrl+C for itself (the program starts
# with the default action) so that it lives to write down the status.
terminal new-session -d -x 80 -y 24 \
  "cd '$PWD' && trap : INT && LANG='$LANG' ./quorvane 2>out.log; echo \$? >status"
type_capital 4321 out.log
terminal send-keys C-c

wait_until "the program's end after Ctrl+C" test -s status
[ "$(cat status)" = 0 ] || { echo "the program ended with status $(cat status) after Ctrl+C"; cat out.log; exit 1; }
expect_saved_grid "Ctrl+C"
