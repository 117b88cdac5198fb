#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A settings file of 200 MB (sparse) is not read: the real program says so at
# start, keeps it beside itself as Quorvane.conf.damaged-DATE-TIME, whole,
# and starts with the defaults, its memory far below the file's size.
# Usage (inside with-x.sh): settings_too_large.sh PATH_TO_QUORVANE
set -eu
. "$(dirname "$0")/program-copy.inc"
. "$(dirname "$0")/start-notice.inc"
enter_program_copy "$1"
folder="$HOME/.config/Quorvane"
mkdir -p "$folder"
{ echo '[Analysis]'; echo 'open=true'; } >"$folder/Quorvane.conf"
truncate -s 200M "$folder/Quorvane.conf"

start_program
answer_start_notice "a settings file of 200 MB"
rss=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status")
[ "$rss" -lt 150000 ] || { echo "the program grew to $rss kB: the file was read"; exit 1; }
if xdotool search --onlyvisible --name '^Ανάλυση$' >/dev/null 2>&1; then
  echo "the analysis window opened: the oversized file was read"; exit 1
fi
timeout 20 wmctrl -c Quorvane
expect_program_end "closing after the settings file moved aside"
set -- "$folder"/Quorvane.conf.damaged-*
[ $# -eq 1 ] && [ "$(stat -c %s "$1")" -eq $((200 * 1024 * 1024)) ] \
  || { echo "the settings file was not kept aside whole: $(ls -l "$folder")"; exit 1; }
head -n 2 "$1" | grep -qx 'open=true' || { echo "the file kept aside is not the settings file"; exit 1; }
echo "200 MB settings file: kept aside, defaults used"
