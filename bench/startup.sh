#!/bin/sh
# Start-up of the calculator beside plain Qt windows of the same size, side by
# side in one run: the time from starting a program until its window is
# mapped; the CPU time it has used half a second later, when its first paint
# is long over (a busy machine stretches the time to the window far more than
# the CPU time); and its peak resident memory. The calculator's figures are
# also given as multiples of the window with text.
# The programs take turns run by run, so that a busy machine weighs on all of
# them alike. Then the calculator beside damaged saved grids of 60 MiB and
# 1 GiB (sparse files, never written out), which take seconds each, so they
# run fewer times. Prints figures only.
# Usage: bench/startup.sh [BUILD_FOLDER] [RUNS] [DAMAGED_RUNS]
#        (default: build, 11 runs, 3 runs with damaged grids)
# Needs Xvfb, openbox, xdotool and wmctrl; runs under tests/e2e/with-x.sh.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build=$(cd "${1:-$root/build}" && pwd)
runs=${2:-11}
damaged_runs=${3:-3}

if [ -z "${QUORVANE_STARTUP_INSIDE_X:-}" ]; then
    QUORVANE_STARTUP_INSIDE_X=1 exec sh "$root/tests/e2e/with-x.sh" sh "$0" "$build" "$runs" "$damaged_runs"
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
        kill -TERM "$pid"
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

# Damaged saved grids of 60 MiB: four lines of 15 MiB (each within the line
# limit and the whole within the file limit, so all of it is read and shown),
# and one line without a line break (over the line limit); and 1 GiB without a
# line break (over the file limit). Holes of NUL bytes, never written out.
grids=$work/grids
mkdir -p "$grids"
printf '%b\r\n' '\0323\0364\0357\0351\0367\0345\0351\0341 Quorvane' >"$grids/lines"
for k in 1 2 3 4; do
    truncate -s $(($(stat -c %s "$grids/lines") + 15 * 1024 * 1024)) "$grids/lines"
    printf '\r\n' >>"$grids/lines"
done
truncate -s 60M "$grids/lines"
truncate -s 60M "$grids/no-break"
truncate -s 1G "$grids/huge"
i=1
while [ "$i" -le "$damaged_runs" ]; do
    measure lines "$build/quorvane" '^Quorvane ' '' "$grids/lines"
    measure nobreak "$build/quorvane" '^Quorvane ' '' "$grids/no-break"
    measure huge "$build/quorvane" '^Quorvane ' '' "$grids/huge"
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
        split("lines nobreak huge", damaged, " ")
        name["lines"] = "quorvane, 60 MiB grid of 15 MiB lines"
        name["nobreak"] = "quorvane, 60 MiB grid, no line break"
        name["huge"] = "quorvane, 1 GiB grid, no line break"
        printf "medians of %d runs each\n", damaged_runs
        for (k = 1; k <= 3; k++) {
            r = damaged[k]
            printf "%-40s %6.0f ms %10.1f ms %9.1f MiB\n", name[r], median(ms[r]), median(cpu[r]), median(kb[r]) / 1024
        }
    }' "$results"
