#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The saved grid's name is taken by something that is not a regular file: a
# fifo, and (when the test runs as root) a link to a device node made with
# mknod inside this test's own folder, with the null device's numbers. The
# real program starts with its defaults, closing it shows the error box, OK
# ends it, and the fifo and the device node are still what they were.
# Usage (inside with-x.sh): state_not_regular_file.sh PATH_TO_QUORVANE
set -eu
. "$(dirname "$0")/program-copy.inc"
enter_program_copy "$1" program

kinds=fifo
if [ "$(id -u)" -eq 0 ]; then kinds="fifo device"; else echo "not root: no device node"; fi

for kind in $kinds; do
  rm -f xKelt9.txt node
  if [ "$kind" = fifo ]; then
    mkfifo xKelt9.txt
  else
    mknod node c 1 3
    ln -s node xKelt9.txt
  fi
  before=$(ls -A | tr '\n' ' ')

  echo "$kind"
  start_program "$work/out.log"
  timeout 20 wmctrl -c Quorvane
  answer_error_box "$kind"

  if [ "$kind" = fifo ]; then
    [ -p xKelt9.txt ] || { echo "fifo: it is no fifo any more"; ls -l; exit 1; }
  else
    [ -L xKelt9.txt ] && [ -c node ] || { echo "device: the link or the node was replaced"; ls -l; exit 1; }
    [ "$(stat -c '%t:%T' node)" = "1:3" ] || { echo "device: other device numbers"; exit 1; }
  fi
  after=$(ls -A | tr '\n' ' ')
  [ "$after" = "$before" ] || { echo "$kind: the folder held '$before', now '$after'"; exit 1; }
  echo "$kind: left as it was"
done
