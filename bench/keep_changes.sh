#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The cost of keeping every change of the grid as it happens: the program's
# CPU share and its writes of the saved grid while a label cell is typed at
# ten characters a second for 30 seconds (the rule: at most one write a
# second), then while nothing happens for 60 seconds (the rule: no write),
# and how long after the last key the saved grid held it. Writes are counted
# as the renames that put a new xKelt9.txt in place, traced with strace.
# Figures only: it passes or fails nothing.
#
# Usage: bench/keep_changes.sh [BUILD_DIR]      (default: build)
#   KEEP_TYPING_SECONDS=N, KEEP_IDLE_SECONDS=N   other lengths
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
typing_seconds=${KEEP_TYPING_SECONDS:-30}
idle_seconds=${KEEP_IDLE_SECONDS:-60}

. "$root/tests/e2e/program-copy.inc"
enter_program_copy "$build/quorvane"

trace="$work/renames.log"
strace -f --seccomp-bpf -qq -e signal=none -e trace=rename,renameat,renameat2 -o "$trace" \
  --timestamps=unix,us ./quorvane >out.log 2>&1 &
tracer=$!
traced_program() { pid=$(pgrep -P "$tracer" | head -n 1); [ -n "$pid" ]; }
wait_until "the program under strace" traced_program
wait_for_main_window out.log
activate_main_window
echo "program: $build/quorvane (pid $pid)"

now() { date +%s.%N; }
# CPU time in nanoseconds of all the process's threads.
cpu_ns() { cat /proc/"$pid"/task/*/schedstat | awk '{ s += $1 } END { printf "%.0f\n", s }'; }
# Unix times of the writes of the saved grid between two times.
writes_between() { # FROM TO
  awk -v a="$1" -v b="$2" '/xKelt9\.txt"/ && / = 0$/ { if ($2 >= a && $2 <= b) print $2 }' "$trace"
}

# The first label cell: client (32, 32) px, between the arrows.
timeout 20 xdotool mousemove --window "$wid" 40 40 click 1
timeout 20 xdotool key ctrl+a BackSpace
# A pause, not a wait: the click's paints end at no moment one could see.
sleep 2
text=$(awk -v n="$((typing_seconds * 10))" 'BEGIN { for (i = 0; i < n; i++) printf "%d", i % 10 }')
c0=$(cpu_ns); t0=$(now)
# xdotool waits half the delay after each key press and each release.
timeout $((typing_seconds * 3)) xdotool type --delay 200 "$text"
c1=$(cpu_ns); t1=$(now)
# The last key on disk: the saved grid's label line holds the whole text.
saved_label() { sed -n '7p' xKelt9.txt 2>/dev/null | tr -d '\r'; }
label_saved() { [ "$(saved_label)" = "$text" ]; }
wait_until "the typed label in the saved grid" label_saved
t2=$(now); c2=$(cpu_ns)
sleep "$idle_seconds"
c3=$(cpu_ns); t3=$(now)

typing_writes=$(writes_between "$t0" "$t2")
idle_writes=$(writes_between "$t2" "$t3")
printf '%s\n' "$typing_writes" | LC_ALL=C awk -v t0="$t0" -v t1="$t1" -v t2="$t2" -v c="$((c1 - c0))" -v chars="${#text}" '
  NF { n++; if (n > 1 && (gap == "" || $1 - last < gap)) gap = $1 - last; last = $1; sec[int($1)]++ }
  END {
    for (s in sec) if (sec[s] > most) most = sec[s]
    printf "typing   %d characters in %.1f s (%.1f a second)\n", chars, t1 - t0, chars / (t1 - t0)
    printf "         CPU %.2f %% of one core\n", 100 * c / ((t1 - t0) * 1e9)
    printf "         %d writes, %.2f a second; at most %d in one clock second; shortest gap %.3f s\n",
      n, n / (t2 - t0), most, gap
    printf "         last key on disk %.3f s after it was typed (a poll every 50 ms)\n", t2 - t1 }'
printf '%s\n' "$idle_writes" | LC_ALL=C awk -v t2="$t2" -v t3="$t3" -v c="$((c3 - c2))" '
  NF { n++ }
  END { printf "idle     %.1f s: %d writes, CPU %.3f %% of one core\n", t3 - t2, n, 100 * c / ((t3 - t2) * 1e9) }'

kill -TERM "$pid"
wait "$tracer" 2>/dev/null || true
pid=
