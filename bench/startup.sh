#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of the calculator beside plain Qt windows of the same size, side by
# side in one run: the time from starting a program until its window is
# mapped; the CPU time it has used half a second later, when its first paint
# is long over (a busy machine stretches the time to the window far more than
# the CPU time); and its peak resident memory. The calculator's figures are
# also given as multiples of the window with text.
# The programs take turns run by run, so that a busy machine weighs on all of
# them alike. Then the calculator with saved grids at the bounds (the worst
# it reads, one it refuses, and 1 GiB), which run fewer times. Prints figures
# only.
# Last, the time and CPU of one press of "Alternative" on numbers that fill
# their cells.
# With --no-wm, the same without a window manager: the windows are closed by a
# signal, and the press, which needs a window manager to give the window the
# focus, is left out.
# Usage: bench/startup.sh [--no-wm] [BUILD_FOLDER] [RUNS] [DAMAGED_RUNS]
#        (default: build, 11 runs, 3 runs with damaged grids)
# Needs Xvfb, openbox, xdotool and wmctrl; runs under tests/e2e/with-x.sh.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
manager=openbox
if [ "${1-}" = --no-wm ]; then
    manager=none
    shift
fi
build=$(cd "${1:-$root/build}" && pwd)
runs=${2:-11}
damaged_runs=${3:-3}

if [ -z "${QUORVANE_STARTUP_INSIDE_X:-}" ]; then
    QUORVANE_STARTUP_INSIDE_X=1 exec sh "$root/tests/e2e/with-x.sh" --wm "$manager" sh "$0" "$build" "$runs" "$damaged_runs"
fi

windows=$build/bench/empty_window/empty_window
for program in "$build/quorvane" "$windows"; do
    [ -x "$program" ] || { echo "missing $program: build it first" >&2; exit 1; }
done

. "$root/tests/e2e/program-copy.inc"
. "$here/saved-grid.inc"
results=$work/results

# CPU time in nanoseconds that all threads of $pid have used.
cpu_ns() { cat /proc/"$pid"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%.0f\n", s }'; }

# One run of one program, from a fresh copy in its own folder; appends
# "row milliseconds cpu-nanoseconds peak-KiB" to the results. GRID is "no",
# "yes" (the saved grid of a calculation) or a file to copy as the grid.
measure() {
    row=$1 program=$2 title=$3 argument=$4 grid=$5
    (
        enter_program_copy "$program" "$row-$i"
        case $grid in
        no) ;;
        yes) saved_grid >xKelt9.txt ;;
        *) cp --sparse=always "$grid" xKelt9.txt ;;
        esac
        start=$(date +%s%N)
        ./quorvane $argument 2>/dev/null &
        pid=$!
        # Polled every few milliseconds: xdotool's own --sync waits half a
        # second between looks.
        window=""
        while [ -z "$window" ]; do
            window=$(xdotool search --onlyvisible --name "$title" 2>/dev/null | head -1 || true)
            [ -n "$window" ] || sleep 0.005
        done
        mapped=$(date +%s%N)
        sleep 0.5
        cpu=$(cpu_ns)
        peak=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status")
        # A signal closes as the window manager would, also while a message
        # box (a damaged grid moved aside) waits.
        if [ "$title" = '^Quorvane ' ] || [ "$QUORVANE_WM" = none ]; then kill -TERM "$pid"; else wmctrl -i -c "$window"; fi
        wait "$pid" || true
        pid=
        echo "$row $(((mapped - start) / 1000000)) $cpu $peak" >>"$results"
    )
}

i=1
while [ "$i" -le "$runs" ]; do
    measure empty "$windows" '^Empty window$' '' no
    measure text "$windows" '^Text window$' --text no
    measure widgets "$windows" '^Widgets window$' --widgets no
    measure first "$build/quorvane" '^Quorvane ' '' no
    measure saved "$build/quorvane" '^Quorvane ' '' yes
    i=$((i + 1))
done

# Saved grids at the bounds: the worst the program reads, 59 lines of a full
# cell each (32 767 characters, Latin and Greek letters in turn, the hardest
# to lay out), all of it shown; the same with one line a character past the
# bound, which is refused (said at start and moved aside); and 1 GiB without
# a line break (a sparse file, never written out), refused by its size.
grids=$work/grids
mkdir -p "$grids"
cell=32767
line=$grids/line
yes "$(printf 'a\341')" | tr -d '\n' | head -c "$cell" >"$line"
printf '\r\n' >>"$line"
for _ in $(seq 59); do cat "$line"; done >"$grids/worst"
{ head -c "$cell" "$line"; printf 'a\r\n'; for _ in $(seq 58); do cat "$line"; done; } >"$grids/past"
truncate -s 1G "$grids/huge"
i=1
while [ "$i" -le "$damaged_runs" ]; do
    measure worst "$build/quorvane" '^Quorvane ' '' "$grids/worst"
    measure past "$build/quorvane" '^Quorvane ' '' "$grids/past"
    measure huge "$build/quorvane" '^Quorvane ' '' "$grids/huge"
    i=$((i + 1))
done

# One press of "Alternative" (Alt+A) on eight rows of 32 767-digit odds and
# wanted returns: the time from the key until the program is idle again (its
# CPU time no longer grows for 200 ms), less those 200 ms, and the CPU time
# the press used.
digits() { printf '%s' "$1"; yes "$2" | tr -d '\n' | head -c $((cell - 1)); }
{
    printf '%b\r\n' '\0323\0364\0357\0351\0367\0345\0351\0341 Quorvane'
    for row in 0 1 2 3 4 5 6 7; do
        digits $((row + 2)) "$row"; printf '\r\n'
        digits $((9 - row)) 7; printf '\r\n'
        printf '5\r\n\r\n\r\n0-0\r\n 0 \r\n'
    done
    printf '\r\n100\r\n'
} >"$grids/digits"
press_runs=$damaged_runs
[ "$QUORVANE_WM" != none ] || press_runs=0
i=1
while [ "$i" -le "$press_runs" ]; do
    (
        enter_program_copy "$build/quorvane" "press-$i"
        cp "$grids/digits" xKelt9.txt
        ./quorvane 2>/dev/null &
        pid=$!
        window=$(xdotool search --sync --onlyvisible --name '^Quorvane ' | head -1)
        idle() { # waits until the CPU time stops growing for 200 ms
            last=-1
            now=$(cpu_ns)
            while [ "$now" != "$last" ]; do last=$now; sleep 0.2; now=$(cpu_ns); done
        }
        xdotool windowactivate --sync "$window"
        idle
        before=$(cpu_ns)
        start=$(date +%s%N)
        xdotool key alt+a
        idle
        end=$(date +%s%N)
        after=$(cpu_ns)
        kill -TERM "$pid"
        wait "$pid" || true
        pid=
        echo "press $(((end - start) / 1000000 - 200)) $((after - before)) 0" >>"$results"
    )
    i=$((i + 1))
done

awk -v runs="$runs" -v damaged_runs="$damaged_runs" '
    function median(list,    n, a, i, j, t) {
        n = split(list, a, " ")
        for (i = 2; i <= n; i++)
            for (j = i; j > 1 && a[j - 1] + 0 > a[j] + 0; j--) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
        return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
    }
    { ms[$1] = ms[$1] " " $2; cpu[$1] = cpu[$1] " " $3 / 1e6; kb[$1] = kb[$1] " " $4 }
    END {
        split("empty text widgets first saved", order, " ")
        name["empty"] = "an empty Qt window"
        name["text"] = "a Qt window with one line of Greek text"
        name["widgets"] = "a Fusion window with 80 widgets"
        name["first"] = "quorvane, first start"
        name["saved"] = "quorvane with a saved grid"
        printf "medians of %d runs each        window mapped   start-up CPU   peak memory\n", runs
        for (k = 1; k <= 5; k++) {
            r = order[k]
            m[r] = median(ms[r]); c[r] = median(cpu[r]); p[r] = median(kb[r])
            printf "%-40s %6.0f ms %10.1f ms %9.1f MiB\n", name[r], m[r], c[r], p[r] / 1024
        }
        for (k = 4; k <= 5; k++) {
            r = order[k]
            printf "%-40s %6.3fx    %9.3fx   %9.3fx\n", name[r] " / text", m[r] / m["text"], c[r] / c["text"], p[r] / p["text"]
        }
        split("worst past huge", damaged, " ")
        name["worst"] = "quorvane, 59 full cells (1.9 MB)"
        name["past"] = "quorvane, a line past the bound"
        name["huge"] = "quorvane, 1 GiB grid, no line break"
        printf "medians of %d runs each\n", damaged_runs
        for (k = 1; k <= 3; k++) {
            r = damaged[k]
            printf "%-40s %6.0f ms %10.1f ms %9.1f MiB\n", name[r], median(ms[r]), median(cpu[r]), median(kb[r]) / 1024
        }
        if ("press" in ms)
            printf "Alternative on 8 rows of 32767-digit numbers: %.0f ms until idle, %.1f ms CPU\n", median(ms["press"]), median(cpu["press"])
    }' "$results"
