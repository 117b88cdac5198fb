#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# What a screen reader hears: the real program copy with Qt's AT-SPI bridge
# on, on a private D-Bus session with its own accessibility bus, read by
# python3-pyatspi (read_tree.py): every focusable control named, the result
# cells read-only, and the pin a check box whose state follows its clicks.
# Runs inside with-x.sh.
# Usage: at_spi_tree.sh PATH_TO_QUORVANE
set -eu
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${QUORVANE_PRIVATE_BUS:-}" ]; then
  QUORVANE_PRIVATE_BUS=1 exec dbus-run-session -- sh "$0" "$@"
fi
. "$here/../e2e/program-copy.inc"
enter_program_copy "$1"

start_accessibility_bus

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_program
read_tree() { /usr/bin/python3 "$here/read_tree.py" "$pid" "$@"; }
read_tree tree
read_tree pin unchecked
# The pin is 15 pixels wide in the window's top-left corner.
xdotool mousemove --window "$wid" 7 7 click 1
read_tree pin checked
xdotool mousemove --window "$wid" 7 7 click 1
read_tree pin unchecked

# The window manager's close request.
timeout 20 wmctrl -i -c "$wid"
expect_program_end "closing the window"
