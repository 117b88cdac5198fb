#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# On Qt's Wayland platform alone, the compositor dies (kill -9) after a
# change of the grid: the platform ends the program in ways no handler of
# ours sees, and the change is kept all the same, as it was saved as it
# happened. Headless weston has no input devices, so the change comes
# through AT-SPI (set_cell.py) on a private D-Bus session.
# Runs inside with-weston.sh, which names its weston in QUORVANE_WESTON_PID.
# Usage: compositor_killed.sh PATH_TO_QUORVANE
set -eu
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${QUORVANE_PRIVATE_BUS:-}" ]; then
  QUORVANE_PRIVATE_BUS=1 exec dbus-run-session -- sh "$0" "$@"
fi
. "$here/../e2e/program-copy.inc"
. "$here/../e2e/typed-capital.inc"
[ -z "${DISPLAY:-}" ] && [ -n "${WAYLAND_DISPLAY:-}" ] || { echo "not a Wayland session without X"; exit 1; }
[ -n "${QUORVANE_WESTON_PID:-}" ] || { echo "no weston named"; exit 1; }
enter_program_copy "$1"

start_accessibility_bus

prepare_grids 4321
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=wayland ./quorvane >out.log 2>&1 &
pid=$!
# Greek in UTF-8: "Κεφάλαιο" (capital), the name of capitalCell.
/usr/bin/python3 "$here/set_cell.py" "$pid" "$(printf '\316\232\316\265\317\206\316\254\316\273\316\261\316\271\316\277')" 4321
wait_until "the typed capital in the saved grid" cmp -s expected.txt xKelt9.txt

kill -KILL "$QUORVANE_WESTON_PID"
expect_program_end "weston killed" "any status"
expect_saved_grid "weston killed after typing"
