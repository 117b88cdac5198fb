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
start_program
main=$wid
echo "program: $build/quorvane (pid $pid)"
# A pause, not a wait: the start's last timers and paints end at no moment
# one could see, and they are not what is measured.
sleep 1
measure "never opened"

# The About button sits at (16, 232) px in the client area, 49 x 17 px.
xdotool mousemove --window "$main" 40 240 click 1
wait_until "the About window open" about_shown
# A pause, not a wait: the opening's paints end at no moment one could see.
sleep 1
[ -n "${ABOUT_SHOT:-}" ] && import -window root "$ABOUT_SHOT"
measure "About open"

wmctrl -c About
wait_until "the About window closed" not about_shown
measure "About hidden"
