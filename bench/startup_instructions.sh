#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Instructions that the calculator and the plain Qt windows of startup.sh run
# from their start to the end of their first paint, counted by callgrind: a
# figure that a busy machine does not change. Prints the counts, and the
# calculator's most costly functions of its own, Qt's and the libraries'
# (inclusive) up to the first paint. Figures only.
# Usage: bench/startup_instructions.sh [BUILD_FOLDER]   (default: build)
# Needs valgrind besides what startup.sh needs; takes about a minute.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build=$(cd "${1:-$root/build}" && pwd)

if [ -z "${QUORVANE_INSTRUCTIONS_INSIDE_X:-}" ]; then
    QUORVANE_INSTRUCTIONS_INSIDE_X=1 exec sh "$root/tests/e2e/with-x.sh" sh "$0" "$build"
fi

windows=$build/bench/empty_window/empty_window
. "$root/tests/e2e/program-copy.inc"
. "$here/saved-grid.inc"

# Under callgrind a program starts tens of times slower than alone.
wait_limit=600
window_shown() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }

# Runs one program under callgrind, which writes its counts after every pass
# of the widgets' repaint; prints the instructions up to the pass that painted
# first, and leaves that pass's counts as $work/$row.first.
count() {
    row=$1 program=$2 title=$3 argument=$4 grid=$5
    (
        enter_program_copy "$program" "$row"
        [ "$grid" = yes ] && saved_grid >xKelt9.txt
        valgrind --tool=callgrind --dump-after='QWidgetRepaintManager::sync*' \
            --callgrind-out-file="$work/$row.out" ./quorvane $argument >/dev/null 2>&1 &
        pid=$!
        wait_until "the window $title" window_shown "$title"
        # A pause, not a wait: callgrind writes a pass's counts while the
        # program runs on, so a file is known complete only once the program
        # has ended; the first paint follows the window's showing within it.
        sleep 3
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null || true
        pid=
        total=0
        part=1
        while [ -f "$work/$row.out.$part" ]; do
            summary=$(callgrind_annotate --inclusive=yes "$work/$row.out.$part" 2>/dev/null)
            part=$((part + 1))
            total=$((total + $(echo "$summary" | awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1 }')))
            if echo "$summary" | grep -q 'QWidgetPrivate::drawWidget'; then
                echo "$row $total" >>"$work/counts"
                exit 0
            fi
        done
        echo "$row 0" >>"$work/counts"
    )
}

count text "$windows" '^Text window$' --text no
count widgets "$windows" '^Widgets window$' --widgets no
count first "$build/quorvane" '^Quorvane ' '' no
count saved "$build/quorvane" '^Quorvane ' '' yes

awk '
    { n[$1] = $2 }
    END {
        name["text"] = "a Qt window with one line of Greek text"
        name["widgets"] = "a Fusion window with 80 widgets"
        name["first"] = "quorvane, first start"
        name["saved"] = "quorvane with a saved grid"
        print "instructions to the end of the first paint"
        split("text widgets first saved", order, " ")
        for (k = 1; k <= 4; k++)
            printf "%-40s %6.1f M  %6.3fx the window with text\n", name[order[k]], n[order[k]] / 1e6, n[order[k]] / n["text"]
    }' "$work/counts"

echo
echo "quorvane, first start: the costliest calls before its first paint (inclusive)"
callgrind_annotate --inclusive=yes "$work/first.out.1" 2>/dev/null |
    grep -E '/quorvane\]$|QApplication::QApplication\(|QWidget::show\(\) |ensureFontDatabase|rtld.c:dl_main' |
    grep -v '=>' | sed -E 's/ \[[^]]*\]$//' | head -16
