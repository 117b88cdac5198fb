#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under openbox at QT_SCALE_FACTOR=1 and 2: the About
# window's credits are drawn for the screen's own pixels (at scale 2 their
# edges are not pixel-doubled, as the main window's text is not), and they
# enter at the client area's bottom edge and leave at its top, whatever the
# frame leaves of the window. Prints what it measured.
# Usage (inside with-x.sh): about_credits_density.sh PATH_TO_QUORVANE
set -eu
. "$(dirname "$0")/program-copy.inc"
[ "${2-}" = on-screen ] || run_on_screens "$1" 1280x1024:1 1280x1024:2
start_on_screen "$@"
fail() { echo "FAIL (scale $f): $*"; exit 1; }

# "X Y R G B" of every pixel of a picture, a line each.
pixels() { # PICTURE
  convert "$1" -depth 8 txt:- \
    | sed -n 's/^\([0-9]*\),\([0-9]*\): *(\([0-9.]*\),\([0-9.]*\),\([0-9.]*\).*/\1 \2 \3 \4 \5/p'
}
# The credits' dark red over the sky and clouds: red well above green and blue.
is_text='$3 > $4 + 40 && $3 > $5 + 40'
# "ALL DOUBLED" over the aligned 2 x 2 blocks of a picture (those holding a
# pixel of the credits when TEXT_ONLY is 1): how many, and how many of them
# are four equal pixels, as a picture drawn at half the resolution and
# enlarged gives everywhere.
blocks() { # PICTURE TEXT_ONLY
  pixels "$1" | awk -v only="$2" '
    { k = int($1 / 2) "," int($2 / 2); v = $3 "," $4 "," $5
      if (!(k in first)) first[k] = v; else if (first[k] != v) mixed[k] = 1
      if (only == 0 || ('"$is_text"')) used[k] = 1 }
    END { for (k in used) { n++; if (!(k in mixed)) d++ } print n + 0, d + 0 }'
}
# The rows of a picture that hold a pixel of the credits, "FIRST LAST".
text_rows() { # PICTURE
  pixels "$1" | awk "$is_text"' { if (first == "" || $2 < first) first = $2; if ($2 > last) last = $2 }
    END { print (first == "" ? -1 : first), last + 0 }'
}

xdotool mousemove --window "$main" $((40 * f)) $((240 * f)) click 1
about_window() { about=$(xdotool search --onlyvisible --name '^About$' 2>/dev/null | head -n 1); [ -n "$about" ]; }
wait_until "About opened" about_window
set -- $(xwininfo -id "$about" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
w=$1 h=$2
# Whether the client area's rows FIRST and FIRST + 1 hold a pixel of the
# credits. Only those rows are read: a poll of the whole window takes seconds
# on a busy machine, and a line crosses an edge in little more.
credits_at_rows() { # FIRST
  import -window "$about" -crop "${w}x2+0+$1" +repage edge.png
  set -- $(text_rows edge.png)
  [ "$1" -ge 0 ]
}

# The credits enter: a pixel of them in the client area's last two rows.
at_bottom() { credits_at_rows $((h - 2)); }
wait_until "the credits entering at the bottom edge (row $((h - 1)))" at_bottom
if [ "$f" -gt 1 ]; then
  # Wait for some lines on the window, then compare with the main window.
  many_lines() {
    import -window "$about" frame.png
    set -- $(text_rows frame.png)
    [ "$1" -ge 0 ] && [ $(($2 - $1)) -ge $((40 * f)) ]
  }
  wait_until "several lines of credits" many_lines
  set -- $(blocks frame.png 1)
  [ "$1" -gt 0 ] || fail "no credits found"
  echo "About at scale $f: $2 of $1 blocks of the credits are doubled pixels"
  [ $(($2 * 10)) -le $(($1 * 9)) ] || fail "the credits are pixel-doubled ($2 of $1 blocks)"
fi
# And they leave at the top: a pixel of them in the first two rows.
at_top() { credits_at_rows 0; }
wait_until "the credits leaving at the top edge" at_top
echo "About at scale $f: client height $h, the credits from row $((h - 1)) to row 0"

wmctrl -c About
wait_until "main window back" main_shown
if [ "$f" -gt 1 ]; then
  # The same measure finds the main window's own text drawn for the screen.
  import -window "$main" main.png
  set -- $(blocks main.png 0)
  echo "main window at scale $f: $2 of $1 blocks are doubled pixels"
  [ $(($2 * 100)) -lt $(($1 * 100)) ] || fail "the measure finds nothing finer than doubled pixels in the main window"
fi
wmctrl -c Quorvane
expect_program_end "the close request"
