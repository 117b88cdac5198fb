#!/bin/sh
# Start-up time (from starting the program until its window is mapped) and
# peak resident memory of the calculator, beside an empty Qt window of the
# same size, and of the calculator started beside damaged saved grids of
# 60 MiB and 1 GiB (sparse files). Prints figures only.
# Usage: bench/startup.sh [BUILD_FOLDER] [RUNS]   (default: build, 5 runs)
# Needs Xvfb, openbox, xdotool and wmctrl; runs under tests/e2e/with-x.sh.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
runs=${2:-5}

if [ -z "${QUORVANE_STARTUP_INSIDE_X:-}" ]; then
    QUORVANE_STARTUP_INSIDE_X=1 exec sh "$here/../tests/e2e/with-x.sh" sh "$0" "$build" "$runs"
fi

for program in "$build/quorvane" "$build/bench/empty_window/empty_window"; do
    [ -x "$program" ] || { echo "missing $program: build it first" >&2; exit 1; }
done

# One run: copy the program into a fresh folder, start it there, wait for its
# window, read its peak resident memory, close it, and print
# "milliseconds kilobytes".
measure() {
    program=$1 title=$2 argument=${3:-} grid=${4:-}
    work=$(mktemp -d)
    cp "$program" "$work/"
    if [ -n "$grid" ]; then cp --sparse=always "$grid" "$work/xKelt9.txt"; fi
    name=$(basename "$program")
    start=$(date +%s%N)
    (cd "$work" && exec "./$name" $argument) &
    pid=$!
    # Polled every few milliseconds: xdotool's own --sync waits half a second
    # between looks.
    window=""
    while [ -z "$window" ]; do
        window=$(xdotool search --onlyvisible --name "$title" 2>/dev/null | head -1 || true)
        [ -n "$window" ] || sleep 0.005
    done
    mapped=$(date +%s%N)
    sleep 0.5
    peak=$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status")
    wmctrl -i -c "$window"
    wait "$pid" || true
    echo "$(( (mapped - start) / 1000000 )) $peak"
    rm -rf "$work"
}

report() {
    label=$1 program=$2 title=$3 argument=${4:-} grid=${5:-}
    times="" peaks=""
    i=0
    while [ $i -lt "$runs" ]; do
        set -- $(measure "$program" "$title" "$argument" "$grid")
        times="$times $1" peaks="$peaks $2"
        i=$((i + 1))
    done
    echo "$times" | tr ' ' '\n' | sed '/^$/d' | sort -n | awk -v label="$label" -v runs="$runs" '
        { t[NR] = $1; sum += $1 }
        END { printf "%-22s start-up to mapped window: median %d ms, min %d ms, max %d ms, mean %.0f ms over %d runs\n",
              label, t[int((NR + 1) / 2)], t[1], t[NR], sum / NR, runs }'
    echo "$peaks" | tr ' ' '\n' | sed '/^$/d' | sort -n | awk -v label="$label" '
        { p[NR] = $1 }
        END { printf "%-22s peak resident memory: median %.1f MiB (%d KiB)\n", label, p[int((NR + 1) / 2)] / 1024, p[int((NR + 1) / 2)] }'
}

report quorvane "$build/quorvane" '^Quorvane '
report empty_window "$build/bench/empty_window/empty_window" '^Empty window$'
report text_window "$build/bench/empty_window/empty_window" '^Text window$' --text

# Saved grids of 60 MiB: four lines of 15 MiB (each within the line limit,
# the whole within the file limit, so all is read), and one line without a
# line break (over the line limit: damaged); and 1 GiB without a line break
# (over the file limit). Holes of NUL bytes, never written out.
grids=$(mktemp -d)
trap 'rm -rf "$grids"' EXIT
header='\0323\0364\0357\0351\0367\0345\0351\0341 Quorvane\r\n'
line=$((15 * 1024 * 1024))
printf "$header" >"$grids/lines"
for k in 1 2 3 4; do
    truncate -s $(( $(stat -c %s "$grids/lines") + line )) "$grids/lines"
    printf '\r\n' >>"$grids/lines"
done
truncate -s 60M "$grids/lines"
truncate -s 60M "$grids/no-break"
truncate -s 1G "$grids/huge"
report "60 MiB, 15 MiB lines" "$build/quorvane" '^Quorvane ' "" "$grids/lines"
report "60 MiB, no line break" "$build/quorvane" '^Quorvane ' "" "$grids/no-break"
report "1 GiB, no line break" "$build/quorvane" '^Quorvane ' "" "$grids/huge"
