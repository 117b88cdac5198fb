#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command inside a private X server (Xvfb) with a light window manager
# (openbox, unless --wm names xfwm4 or metacity; none for no window manager),
# then stops both. The screen is 1280 x 1024 pixels unless --screen gives
# another size. The command finds the manager's name in QUORVANE_WM.
# Usage: with-x.sh [--screen WIDTHxHEIGHT] [--wm openbox|xfwm4|metacity|none] COMMAND [ARG ...]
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
  none) manager_command= ;;
  *) echo "unknown window manager: $manager" >&2; exit 2 ;;
esac
QUORVANE_WM=$manager
export QUORVANE_WM
wm=
xvfb=
bus=
tmp=$(mktemp -d)
trap 'kill $wm $xvfb $bus 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$tmp"' EXIT INT TERM

# The limits below only stop a hung run: a busy machine may be slow. An X
# server or window manager that ends before it is ready (a display number
# taken by another server starting at the same moment, say) is started
# again, a few times at most, and a last failure shows its log.
ready_within_a_minute() { # DESCRIPTION PID LOG COMMAND...
  what=$1 process=$2 log=$3
  shift 3
  limit=$(($(date +%s) + 60))
  until "$@"; do
    if ! kill -0 "$process" 2>/dev/null; then return 1; fi
    if [ "$(date +%s)" -ge "$limit" ]; then
      echo "$what was not ready within a minute" >&2; cat "$log" >&2; exit 1
    fi
    sleep 0.05
  done
}
display_written() { [ -s "$tmp/display" ] && grep -q '^[0-9][0-9]*$' "$tmp/display"; }
server_answers() { xprop -root -display ":$(cat "$tmp/display")" >/dev/null 2>&1; }
manager_owns_screen() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

tries=0
while :; do
  tries=$((tries + 1))
  : >"$tmp/display"
  # -r: no key auto-repeat. On a busy machine the release of a key that
  # xdotool pressed can come late enough for the server to repeat the key,
  # and a repeated Alt+N opens and closes a window again.
  Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp -r 3>"$tmp/display" >"$tmp/xvfb.log" 2>&1 &
  xvfb=$!
  if ready_within_a_minute Xvfb "$xvfb" "$tmp/xvfb.log" display_written \
    && ready_within_a_minute Xvfb "$xvfb" "$tmp/xvfb.log" server_answers; then
    break
  fi
  wait "$xvfb" 2>/dev/null || true
  [ $tries -lt 5 ] || { echo "Xvfb ended before it was ready, $tries times" >&2; cat "$tmp/xvfb.log" >&2; exit 1; }
done
DISPLAY=":$(cat "$tmp/display")"
# XVFB_PID lets a test end the X server under the program.
XVFB_PID=$xvfb
export DISPLAY XVFB_PID
unset WAYLAND_DISPLAY

# xfwm4 reads its settings through xfconf, which needs a D-Bus session bus:
# one of its own, ended with it (without a bus xfwm4 ends at once). It asks
# for no screen-reader bus.
if [ "$manager" = xfwm4 ]; then
  dbus-daemon --session --fork --nosyslog --print-address=4 --print-pid=5 4>"$tmp/bus-address" 5>"$tmp/bus-pid" \
    || { echo "no D-Bus session bus for xfwm4" >&2; exit 1; }
  bus=$(cat "$tmp/bus-pid")
  manager_command="env DBUS_SESSION_BUS_ADDRESS=$(cat "$tmp/bus-address") NO_AT_BRIDGE=1 $manager_command"
fi

tries=0
while [ -n "$manager_command" ]; do
  tries=$((tries + 1))
  $manager_command >"$tmp/wm.log" 2>&1 &
  wm=$!
  ready_within_a_minute "$manager" "$wm" "$tmp/wm.log" manager_owns_screen && break
  wait "$wm" 2>/dev/null || true
  [ $tries -lt 5 ] || { echo "$manager ended before it took the screen, $tries times" >&2; cat "$tmp/wm.log" >&2; exit 1; }
done

export QT_QPA_PLATFORM=xcb
"$@"
