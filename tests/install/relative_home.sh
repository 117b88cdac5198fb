#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A home or data folder that another user controls is never used. In a shared
# sticky folder (1777), nobody makes relhome/.local/share/Quorvane and links
# xKelt9.txt there to a file of a user this test creates (the victim). The
# victim runs a program that keeps its grid in the data folder: with
# HOME=relhome (relative) the home comes from the user database, without a
# word; with HOME, or XDG_DATA_HOME, naming nobody's folders the program says
# so at start and uses that home. Every time the victim's file is untouched,
# the grid is saved in the victim's own data folder (0700, the grid 0600),
# and nothing is written under the shared folder. Needs root.
# Usage (inside tests/e2e/with-x.sh): relative_home.sh PATH_TO_QUORVANE
set -eu
here=$(dirname "$0")
. "$here/../e2e/program-copy.inc"
. "$here/../e2e/start-notice.inc"
[ "$(id -u)" -eq 0 ] || { echo "not root: cannot make a user nor become one"; exit 77; }
attacker=65534 # nobody
victim=qvtest$$
chmod 755 "$work"
victim_home="$work/victim-home"
useradd -M -U -d "$victim_home" -s /usr/sbin/nologin "$victim" || { echo "useradd failed: not tested"; exit 77; }
trap 'userdel "$victim" >/dev/null 2>&1 || true; cleanup' EXIT
mkdir "$victim_home"
chown "$victim:$victim" "$victim_home"
chmod 755 "$victim_home"
echo "the victim's own words" >"$victim_home/precious.txt"
chown "$victim:$victim" "$victim_home/precious.txt"
cp "$victim_home/precious.txt" "$work/precious.orig"

# The program where the victim may not save beside it.
mkdir "$work/bin"
cp "$1" "$work/bin/quorvane"
chmod 755 "$work/bin" "$work/bin/quorvane"

shared="$work/shared"
mkdir "$shared"
chmod 1777 "$shared"
as_attacker() { setpriv --reuid=$attacker --regid=$attacker --clear-groups "$@"; }
as_attacker mkdir -p "$shared/relhome/.local/share/Quorvane" "$shared/xdg/Quorvane"
for folder in "$shared/relhome/.local/share/Quorvane" "$shared/xdg/Quorvane"; do
  as_attacker ln -s "$victim_home/precious.txt" "$folder/xKelt9.txt"
done
before=$(find "$shared" | sort | tr '\n' ' ')
own="$victim_home/.local/share/Quorvane"

for case in relative-home foreign-home foreign-data-home; do
  rm -rf "$victim_home/.local"
  case $case in
    relative-home) set -- HOME=relhome ;;
    foreign-home) set -- HOME="$shared/relhome" ;;
    foreign-data-home) set -- HOME="$victim_home" XDG_DATA_HOME="$shared/xdg" ;;
  esac
  cd "$shared"
  setpriv --reuid="$victim" --regid="$victim" --clear-groups \
    env -i "$@" DISPLAY="$DISPLAY" PATH=/usr/bin:/bin LANG="$LANG" ASAN_OPTIONS=detect_leaks=0 \
    "$work/bin/quorvane" >"$work/out.log" 2>&1 &
  pid=$!
  cd "$work"
  wait_for_main_window "$work/out.log"
  [ $case = relative-home ] || answer_start_notice "$case"
  timeout 20 wmctrl -c Quorvane
  expect_program_end "$case: closing"
  cmp -s "$victim_home/precious.txt" "$work/precious.orig" || { echo "$case: the victim's file was written"; exit 1; }
  [ "$(find "$shared" | sort | tr '\n' ' ')" = "$before" ] || { echo "$case: written under the shared folder"; exit 1; }
  [ "$(stat -c '%U %a' "$own/xKelt9.txt" 2>/dev/null)" = "$victim 600" ] \
    || { echo "$case: no grid of the victim's own in their data folder"; cat "$work/out.log"; exit 1; }
  for folder in "$victim_home/.local" "$own"; do
    [ "$(stat -c %a "$folder")" = 700 ] || { echo "$case: $folder is not 0700"; exit 1; }
  done
  echo "$case: the victim's file untouched, the grid in their own data folder"
done
