#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command inside a private X server (Xvfb) with a light window manager
# (openbox, unless --wm names xfwm4 or metacity), then stops both. The screen
# is 1280 x 1024 pixels unless --screen gives another size. The command finds
# the manager's name in QUORVANE_WM.
# Usage: with-x.sh [--screen WIDTHxHEIGHT] [--wm openbox|xfwm4|metacity] COMMAND [ARG ...]
set -eu
# The program runs under the locale that LANG names; it must be installed, or
# the C library would quietly stay in the C locale.
if [ -n "${LANG:-}" ] && [ "$LANG" != C ] && [ "$LANG" != POSIX ]; then
  sh "$(dirname "$0")/../../tools/generate-locales.sh" --check "$LANG"
fi
screen=1280x1024
manager=openbox
while :; do
  case "${1-}" in
    --screen) screen=$2; shift 2 ;;
    --wm) manager=$2; shift 2 ;;
    *) break ;;
  esac
done
case "$manager" in
  openbox) manager_command="openbox --sm-disable" ;;
  xfwm4) manager_command="xfwm4 --compositor=off --sm-client-disable" ;;
  metacity) manager_command="metacity --sm-disable --no-composite" ;;
  *) echo "unknown window manager: $manager" >&2; exit 2 ;;
esac
QUORVANE_WM=$manager
export QUORVANE_WM
wm=
xvfb=
tmp=$(mktemp -d)
trap 'kill $wm $xvfb 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$tmp"' EXIT INT TERM

Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$tmp/display" >"$tmp/xvfb.log" 2>&1 &
xvfb=$!
i=0
# The limits below only stop a hung run: a busy machine may be slow.
while [ ! -s "$tmp/display" ]; do
  i=$((i + 1)); [ $i -gt 1200 ] && { echo "Xvfb did not start within a minute" >&2; cat "$tmp/xvfb.log" >&2; exit 1; }
  sleep 0.05
done
DISPLAY=":$(cat "$tmp/display")"
# XVFB_PID lets a test end the X server under the program.
XVFB_PID=$xvfb
export DISPLAY XVFB_PID
unset WAYLAND_DISPLAY

$manager_command >"$tmp/wm.log" 2>&1 &
wm=$!
# Wait until the window manager owns the screen.
i=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
  i=$((i + 1)); [ $i -gt 1200 ] && { echo "$manager did not take the screen within a minute" >&2; cat "$tmp/wm.log" >&2; exit 1; }
  sleep 0.05
done

export QT_QPA_PLATFORM=xcb
"$@"
