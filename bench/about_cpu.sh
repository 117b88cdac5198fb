#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's CPU share and wake-ups per second, over 10 seconds each: with
# the About window never opened, open and scrolling the credits, and hidden
# again after it was closed. Figures only: it passes or fails nothing.
#
# Usage: bench/about_cpu.sh [BUILD_DIR]      (default: build)
#   ABOUT_SHOT=FILE.png  also saves a picture of the screen while About is shown
#   ABOUT_SECONDS=N      measures N seconds instead of 10
#
# It measures a copy of BUILD_DIR/quorvane run in a temporary folder, so that
# no saved grid beside the build is touched.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")

if [ "${1:-}" != "--inside" ]; then
  build=$(cd "${1:-$root/build}" && pwd)
  exec sh "$root/tests/e2e/with-x.sh" sh "$0" --inside "$build"
fi
build=$2
seconds=${ABOUT_SECONDS:-10}

. "$root/tests/e2e/program-copy.inc"

# Waits up to 10 s for a visible window of process $1 whose name matches $2.
find_window() {
  i=0
  while [ $i -lt 100 ]; do
    for w in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
      if xdotool getwindowname "$w" 2>/dev/null | grep -q -- "$2"; then
        echo "$w"
        return 0
      fi
    done
    i=$((i + 1))
    sleep 0.1
  done
  return 1
}

about_shown() { wmctrl -l | awk '{ $1 = $2 = $3 = ""; sub(/^ +/, ""); print }' | grep -qx 'About'; }

# CPU time in nanoseconds of all the process's threads, and their voluntary
# context switches (each one a sleep that ended: a wake-up).
cpu_ns() { cat /proc/"$pid"/task/*/schedstat | awk '{ s += $1 } END { printf "%.0f\n", s }'; }
wakeups() { cat /proc/"$pid"/task/*/status | awk '/^voluntary_ctxt_switches/ { s += $2 } END { print s }'; }

measure() {
  label=$1
  c0=$(cpu_ns); w0=$(wakeups); s0=$(date +%s%N)
  sleep "$seconds"
  c1=$(cpu_ns); w1=$(wakeups); s1=$(date +%s%N)
  awk -v l="$label" -v c="$((c1 - c0))" -v w="$((w1 - w0))" -v s="$((s1 - s0))" 'BEGIN {
    printf "%-14s %8.3f %% of one core %8.1f wake-ups/s   (over %.1f s)\n", l, 100 * c / s, w / (s / 1e9), s / 1e9 }'
}

enter_program_copy "$build/quorvane"
./quorvane >out.log 2>&1 &
pid=$!
main=$(find_window "$pid" "Quorvane") || { echo "no main window" >&2; exit 1; }
echo "program: $build/quorvane (pid $pid)"
sleep 1
measure "never opened"

# The About button sits at (16, 232) px in the client area, 49 x 17 px.
xdotool mousemove --window "$main" 40 240 click 1
i=0
until about_shown; do
  i=$((i + 1))
  [ $i -lt 50 ] || { echo "the About window did not open" >&2; exit 1; }
  sleep 0.1
done
sleep 1
[ -n "${ABOUT_SHOT:-}" ] && import -window root "$ABOUT_SHOT"
measure "About open"

wmctrl -c About
sleep 1
if about_shown; then echo "the About window did not close" >&2; exit 1; fi
measure "About hidden"
