#!/bin/sh
# Prints the CPU time and the wake-ups of the program over 10 seconds while the
# About window scrolls the credits, and again over 10 seconds after it has been
# closed (its timer goes on). Figures only: it passes or fails nothing.
#
# Usage: bench/about_cpu.sh [BUILD_DIR]      (default: build)
#   ABOUT_SHOT=FILE.png  also saves a picture of the screen while About is shown
#   ABOUT_SECONDS=N      measures N seconds instead of 10
#
# It measures a copy of BUILD_DIR/quorvane, run in a temporary folder so that
# no saved grid next to the build is touched. If that program opens no About
# window on a click of its About button, it measures the stand-in main window
# BUILD_DIR/bench/about_host/about_host instead, which opens the same window.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")

if [ "${1:-}" != "--inside" ]; then
  build=$(cd "${1:-$root/build}" && pwd)
  exec sh "$root/tests/e2e/with-x.sh" sh "$0" --inside "$build"
fi
build=$2
seconds=${ABOUT_SECONDS:-10}
hz=$(getconf CLK_TCK)

work=$(mktemp -d)
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT INT TERM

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
ticks() { awk '{ print $14 + $15 }' /proc/"$pid"/stat; }
wakeups() { cat /proc/"$pid"/task/*/status | awk '/^voluntary_ctxt_switches/ { s += $2 } END { print s }'; }

measure() {
  label=$1
  c0=$(cpu_ns); t0=$(ticks); w0=$(wakeups); s0=$(date +%s%N)
  sleep "$seconds"
  c1=$(cpu_ns); t1=$(ticks); w1=$(wakeups); s1=$(date +%s%N)
  awk -v l="$label" -v c="$((c1 - c0))" -v t="$((t1 - t0))" -v w="$((w1 - w0))" -v s="$((s1 - s0))" -v hz="$hz" 'BEGIN {
    sec = s / 1e9
    printf "%-22s %6.3f %% of one core (scheduler), %6.2f %% (utime+stime), %6.1f wake-ups/s over %.1f s\n",
      l, 100 * c / s, 100 * t / hz / sec, w / sec, sec }'
}

start() {
  cp "$1" "$work/program"
  (cd "$work" && exec ./program >"$work/program.log" 2>&1) &
  pid=$!
  main=$(find_window "$pid" "$2") || { echo "no main window from $1" >&2; return 1; }
  sleep 1
  # The About button sits at (16, 232) px in the client area, 49 x 17 px.
  xdotool mousemove --window "$main" 40 240 click 1
  i=0
  while [ $i -lt 50 ]; do
    about_shown && return 0
    i=$((i + 1))
    sleep 0.1
  done
  return 1
}

stop() { kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true; pid=""; }

measured=""
if [ -x "$build/quorvane" ] && start "$build/quorvane" "Quorvane"; then
  measured="$build/quorvane"
else
  [ -n "$pid" ] && stop
  [ -x "$build/quorvane" ] && echo "quorvane opened no About window; measuring the stand-in main window"
  start "$build/bench/about_host/about_host" "about host" || { echo "the About window did not open" >&2; exit 1; }
  measured="$build/bench/about_host/about_host"
fi
echo "program: $measured (pid $pid)"
sleep 1
[ -n "${ABOUT_SHOT:-}" ] && import -window root "$ABOUT_SHOT"
measure "About scrolling"
wmctrl -c About
sleep 1
if about_shown; then echo "the About window did not close" >&2; exit 1; fi
measure "About closed"
