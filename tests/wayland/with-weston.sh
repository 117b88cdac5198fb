#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command inside a private Wayland session: a headless weston with a
# runtime folder of its own, and with --xwayland its X server beside it
# (DISPLAY set), as GNOME and Plasma sessions have; without it, Wayland
# alone (no DISPLAY). XDG_SESSION_TYPE says wayland; QT_QPA_PLATFORM is left
# unset, so the program chooses as it does on a user's desktop.
# Usage: with-weston.sh [--xwayland] COMMAND [ARG ...]
set -eu
if [ -n "${LANG:-}" ] && [ "$LANG" != C ] && [ "$LANG" != POSIX ]; then
  sh "$(dirname "$0")/../../tools/generate-locales.sh" --check "$LANG"
fi
xwayland=
if [ "${1-}" = --xwayland ]; then
  xwayland=--xwayland
  shift
fi
runtime=$(mktemp -d)
chmod 0700 "$runtime"
weston=
trap 'if [ -n "$weston" ]; then kill "$weston" 2>/dev/null || true; wait "$weston" 2>/dev/null || true; fi; rm -rf "$runtime"' EXIT INT TERM
if [ -n "$xwayland" ] && [ ! -d /tmp/.X11-unix ]; then
  # Where X servers keep their sockets; Xvfb makes it, weston does not.
  mkdir -p /tmp/.X11-unix
  chmod 1777 /tmp/.X11-unix
fi

socket=wayland-quorvane
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket=$socket --idle-time=0 $xwayland \
  --log="$runtime/weston.log" >"$runtime/weston.out" 2>&1 &
weston=$!
fail() {
  echo "$1" >&2
  cat "$runtime/weston.log" "$runtime/weston.out" >&2 2>/dev/null || true
  exit 1
}
# The limits below only stop a hung run: a busy machine may be slow.
i=0
until [ -S "$runtime/$socket" ]; do
  kill -0 "$weston" 2>/dev/null || fail "weston ended at its start"
  i=$((i + 1)); [ $i -gt 1200 ] && fail "weston did not listen within a minute"
  sleep 0.05
done
unset DISPLAY
if [ -n "$xwayland" ]; then
  i=0
  until display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$runtime/weston.log" 2>/dev/null) \
    && [ -n "$display" ]; do
    i=$((i + 1)); [ $i -gt 1200 ] && fail "weston's XWayland did not listen within a minute"
    sleep 0.05
  done
  DISPLAY=$display
  export DISPLAY
fi
XDG_RUNTIME_DIR=$runtime
WAYLAND_DISPLAY=$socket
XDG_SESSION_TYPE=wayland
# For a test that ends the compositor under the program.
QUORVANE_WESTON_PID=$weston
export XDG_RUNTIME_DIR WAYLAND_DISPLAY XDG_SESSION_TYPE QUORVANE_WESTON_PID
unset QT_QPA_PLATFORM XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP
"$@"
