#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The saved grid's name beside the program is taken by something that is not
# a regular file: a fifo, a folder, and (when the test runs as root) a link
# to a device node made with mknod inside this test's own folder, with the
# null device's numbers. The real program starts at once (the fifo is never
# opened), says so at start, keeps a capital typed in its data folder and
# ends without an error at close; the fifo, the folder and the device node
# are still what they were. In the data folder itself such a thing is moved
# aside as a refused grid is.
# Usage (inside with-x.sh): state_not_regular_file.sh PATH_TO_QUORVANE
set -eu
. "$(dirname "$0")/program-copy.inc"
. "$(dirname "$0")/typed-capital.inc"
. "$(dirname "$0")/start-notice.inc"
enter_program_copy "$1" program
own="$HOME/.local/share/Quorvane"

kinds="fifo folder"
if [ "$(id -u)" -eq 0 ]; then kinds="$kinds device"; else echo "not root: no device node"; fi

# type_capital without its search for the main window ($wid is known), which
# may meet the start notice's window as it is destroyed.
type_capital_here() { # CAPITAL
  activate_main_window
  timeout 20 xdotool mousemove --window "$wid" 412 193 click 1
  timeout 20 xdotool key ctrl+a
  timeout 20 xdotool type --delay 60 "$1"
  timeout 20 xdotool key ctrl+a ctrl+c
  wait_until "the typed capital $1 in the cell" clipboard_holds "$1"
}

capital=500
for kind in $kinds; do
  rm -rf xKelt9.txt node "$HOME/.local"
  case $kind in
    fifo) mkfifo xKelt9.txt ;;
    folder) mkdir xKelt9.txt && echo kept >xKelt9.txt/inside ;;
    device) mknod node c 1 3 && ln -s node xKelt9.txt ;;
  esac
  before=$(ls -A | tr '\n' ' ')
  capital=$((capital + 1))

  start_program "$work/out.log"
  answer_start_notice "$kind"
  type_capital_here $capital
  timeout 20 wmctrl -c Quorvane
  expect_program_end "$kind: closing"

  case $kind in
    fifo) [ -p xKelt9.txt ] || { echo "fifo: it is no fifo any more"; ls -l; exit 1; } ;;
    folder) [ -d xKelt9.txt ] && [ "$(cat xKelt9.txt/inside)" = kept ] || { echo "folder: changed"; exit 1; } ;;
    device)
      [ -L xKelt9.txt ] && [ -c node ] || { echo "device: the link or the node was replaced"; ls -l; exit 1; }
      [ "$(stat -c '%t:%T' node)" = "1:3" ] || { echo "device: other device numbers"; exit 1; }
      ;;
  esac
  after=$(ls -A | tr '\n' ' ')
  [ "$after" = "$before" ] || { echo "$kind: the folder held '$before', now '$after'"; exit 1; }
  [ "$(tail -n 1 "$own/xKelt9.txt" 2>/dev/null | tr -d '\r')" = $capital ] \
    || { echo "$kind: the typed capital is not in the data folder"; ls -lR "$HOME"; exit 1; }
  echo "$kind: left as it was, the grid kept in the data folder"
done

# The grid's name in the data folder taken by a folder and by a fifo: moved
# aside, the grid saved there. (A program beside which nothing may be saved
# keeps its grid in the data folder.)
chmod 555 .
if [ "$(id -u)" -eq 0 ]; then chown 65534 .; fi
for kind in folder fifo; do
  rm -rf "$HOME/.local"
  mkdir -p "$own"
  if [ $kind = fifo ]; then mkfifo "$own/xKelt9.txt"; else mkdir "$own/xKelt9.txt"; fi
  capital=$((capital + 1))
  start_program "$work/out.log"
  answer_start_notice "$kind in the data folder"
  type_capital_here $capital
  timeout 20 wmctrl -c Quorvane
  expect_program_end "$kind in the data folder: closing"
  set -- "$own"/xKelt9.txt.damaged-*
  [ $# -eq 1 ] && { [ -p "$1" ] || [ -d "$1" ]; } || { echo "$kind in the data folder: not moved aside"; ls -l "$own"; exit 1; }
  [ "$(tail -n 1 "$own/xKelt9.txt" | tr -d '\r')" = $capital ] || { echo "$kind in the data folder: grid not saved"; exit 1; }
  echo "$kind in the data folder: moved aside, the grid saved there"
done
chmod 755 .
