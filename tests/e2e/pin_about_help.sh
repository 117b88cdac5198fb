#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under a window manager: the pin keeps the main window
# above others, and opening and closing About and Help hides and brings back
# the main window without changing that, nor its X window: the window
# manager's per-window settings stay with it. Closing About and Help goes
# through the window manager's close request, as a user's click on the close
# box does.
# Usage (inside with-x.sh): pin_about_help.sh PATH_TO_QUORVANE
set -eu
. "$(dirname "$0")/program-copy.inc"
enter_program_copy "$1"

start_program
main=$wid
first=$wid
# A click goes where the window stands once the window manager has framed it.
framed() { xprop -id "$wid" _NET_FRAME_EXTENTS | grep -q '= '; }
wait_until "the main window framed by the window manager" framed
activate_main_window

# The main window is looked up by its title each time (main_shown), so a new
# X window would show as a different id.

above && { echo "kept above before any click"; exit 1; }
# The pin: client (0,0), 15 x 15 pixels.
xdotool mousemove --window "$main" 7 7 click 1
wait_until "kept above after a click on the pin" above

# About (client (16,232), 49 x 17) and Help (client (72,232), 49 x 17).
for opening in "About 40 240" "Help 96 240"; do
  set -- $opening
  main_shown
  xdotool mousemove --window "$main" "$2" "$3" click 1
  wait_until "$1 opened" shown "$1"
  wait_until "main window hidden while $1 is open" not main_shown
  wmctrl -c "$1"
  wait_until "main window back after $1" main_shown
  shown "$1" && { echo "$1 still shown after closing"; exit 1; }
  above || { echo "not kept above after $1"; exit 1; }
  [ "$main" = "$first" ] || { echo "the main window has a new X window after $1: $first, then $main"; exit 1; }
  kill -0 "$pid" || { echo "the program ended with $1"; exit 1; }
done

main_shown
xdotool mousemove --window "$main" 7 7 click 1
wait_until "no longer above after a second click" not above
[ "$main" = "$first" ] || { echo "the main window has a new X window after the pin: $first, then $main"; exit 1; }

wmctrl -c Quorvane
expect_program_end "the close request"
[ -f xKelt9.txt ] || { echo "no grid saved at close"; exit 1; }
echo "pin, About and Help behave"
