#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under its real style: every coloured button shows its face
# colour flat (within 2 per channel, on the face's rows above and below the
# caption), inside a raised border that goes in while the button is held
# down; "Next" of the Help window likewise, with its focus mark. Prints what
# it measured.
# Usage (inside with-x.sh): button_faces.sh PATH_TO_QUORVANE
set -eu
. "$(dirname "$0")/program-copy.inc"
enter_program_copy "$1"

start_program
main=$wid
fail() { echo "FAIL: $*"; exit 1; }

# "R G B" of every pixel of a W x H area at X,Y of a picture, a line each.
pixels() { # PICTURE X Y W H
  convert "$1" -crop "$4x$5+$2+$3" +repage -depth 8 txt:- \
    | sed -n 's/^[0-9]*,[0-9]*: *(\([0-9.]*\),\([0-9.]*\),\([0-9.]*\).*/\1 \2 \3/p'
}
# Fails unless every pixel of the area lies within TOLERANCE of R G B.
expect_colour() { # WHAT PICTURE X Y W H R G B TOLERANCE
  what=$1; shift
  worst=$(pixels "$1" "$2" "$3" "$4" "$5" | awk -v r="$6" -v g="$7" -v b="$8" '
    function d(a, b) { return a > b ? a - b : b - a }
    { m = d($1, r); if (d($2, g) > m) m = d($2, g); if (d($3, b) > m) m = d($3, b)
      if (m >= worst) { worst = m; at = $1 "," $2 "," $3 } }
    END { print (NR ? worst : 999), at }')
  [ "${worst%% *}" -le "$9" ] || fail "$what: ($6,$7,$8) wanted, ($(echo "${worst#* }")) found"
}
# A button's face: the rows just inside the border, above and below the
# caption, and the raised border's outer corners.
expect_face() { # WHAT PICTURE X Y W H R G B
  for row in $(($4 + 2)) $(($4 + $6 - 3)); do
    expect_colour "$1, face row $row" "$2" $(($3 + 2)) "$row" $(($5 - 4)) 1 "$7" "$8" "$9" 2
  done
  expect_colour "$1, lit corner" "$2" "$3" "$4" 1 1 255 255 255 0
  expect_colour "$1, shaded corner" "$2" $(($3 + $5 - 1)) $(($4 + $6 - 1)) 1 1 105 105 105 0
  echo "ok: $1 ($7,$8,$9)"
}

import -window "$main" main.png
# Places and sizes in pixels: the layout's twips divided by 15.
expect_face Tolvan main.png 384 48 57 25 0 255 255
expect_face Alternative main.png 384 104 57 33 0 255 0
expect_face Dutch main.png 384 160 57 17 192 192 192
expect_face About main.png 16 232 49 17 255 128 255
expect_face Help main.png 72 232 49 17 128 128 128
expect_face Clear main.png 208 232 57 17 255 0 0

# Held down, the border goes in: the top-left corner is shaded, the
# bottom-right one lit, the face keeps its colour. Released away from the
# button, the press does nothing.
xdotool mousemove --window "$main" 412 168 mousedown 1
pressed() {
  import -window "$main" pressed.png
  [ "$(pixels pressed.png 384 160 1 1)" = "105 105 105" ]
}
wait_until "Dutch goes in while held down" pressed
expect_colour "Dutch held down, bottom-right corner" pressed.png 440 176 1 1 255 255 255 0
expect_colour "Dutch held down, face" pressed.png 386 162 53 1 192 192 192 2
xdotool mousemove --window "$main" 300 5 mouseup 1
echo "ok: Dutch goes in while held down"

# Help opens with "Next" (right edge at 801, top 16, 49 x 17) focused.
xdotool mousemove --window "$main" 96 240 click 1
wait_until "Help opened" sh -c "xdotool search --onlyvisible --name '^Help\$' >/dev/null"
help=$(xdotool search --onlyvisible --name '^Help$' | head -n 1)
focus_mark() {
  import -window "$help" help.png
  # A dotted line inside the border, along its top.
  [ "$(pixels help.png 755 19 43 1 | grep -c '^0 0 0$')" -ge 10 ]
}
wait_until "the focus mark on Next" focus_mark
expect_face Next help.png 752 16 49 17 0 255 255
wmctrl -c Help
wait_until "main window back after Help" sh -c "xdotool search --onlyvisible --name '^Quorvane' >/dev/null"
wmctrl -c Quorvane
expect_program_end "the close request"
