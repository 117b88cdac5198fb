#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the README's screenshot: the real program under Xvfb and openbox,
# started beside a saved grid that holds the worked example (odds 11,5 and 16,
# wanted return 25 each, after "Alternative"), with Greek regional settings,
# or those SCREENSHOT_LANG names (en_US.UTF-8: English texts, decimal point).
# Usage: tools/window-pictures/screenshot.sh PATH_TO_QUORVANE OUTPUT_PNG
set -eu
if [ -z "${QUORVANE_SCREENSHOT_INSIDE_X:-}" ]; then
    QUORVANE_SCREENSHOT_INSIDE_X=1 exec sh "$(dirname "$0")/../../tests/e2e/with-x.sh" sh "$0" "$@"
fi
program=$1
output=$(realpath -m "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$program" "$work/quorvane"

# The saved grid: header, seven lines per row, required capital, capital.
lang=${SCREENSHOT_LANG:-el_GR.UTF-8}
case "$lang" in
  el_GR* | de_DE*) mark=, ;;
  *) mark=. ;;
esac
python3 - "$work/xKelt9.txt" "$mark" <<'PY'
import sys
rows = [("11,5", "25", "0", "2,17", "570,24", "2-1", " 0 "),
        ("16", "25", "0", "1,56", "570,24", "3-1", " 0 ")]
rows += [("", "", "0", "", "", "0-0", " 0 ")] * 6
lines = ["Στοιχεια Quorvane"] + [cell for row in rows for cell in row] + ["3,73", ""]
lines = [lines[0]] + [line.replace(",", sys.argv[2]) for line in lines[1:]]
with open(sys.argv[1], "wb") as f:
    f.write("".join(line + "\r\n" for line in lines).encode("cp1253"))
PY

cd "$work"
# A home of its own, so that no settings of the user's change the picture.
mkdir "$work/home"
HOME=$work/home XDG_CONFIG_HOME= XDG_DATA_HOME= XDG_RUNTIME_DIR=$work LANG=$lang LC_ALL= LANGUAGE= ./quorvane &
pid=$!
window=$(xdotool search --sync --onlyvisible --name '^Quorvane ' | head -1)
# The frame is drawn once the window manager has told its extents; a minute
# only stops a hung run.
limit=$(($(date +%s) + 60))
until xprop -id "$window" _NET_FRAME_EXTENTS | grep -q '= '; do
  [ "$(date +%s)" -lt "$limit" ] || { echo "the window manager framed no window" >&2; exit 1; }
  sleep 0.05
done
# The window with its frame, as the window manager draws it.
frame=$(xwininfo -id "$window" -frame | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4} END {print x, y}')
extents=$(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
set -- $frame $extents
import -window root -crop "530x320+$(( $1 - $3 ))+$(( $2 - $5 ))" +repage "$output"
wmctrl -i -c "$window"
wait "$pid"
echo "wrote $output"
