#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# An installed program keeps each user's grid apart. The program copied into
# /usr/bin (as the package installs it) and run by root saves root's grid in
# root's data folder, never /usr/bin/xKelt9.txt; another user (nobody, with a
# throwaway HOME) then starts with the defaults, not root's grid, and saves
# in their own data folder without an error. A grid an older version left in
# /usr/bin is read only while that user's data folder has none, and never
# written. Needs root.
# Usage (inside tests/e2e/with-x.sh): grids_apart.sh PATH_TO_QUORVANE
set -eu
here=$(dirname "$0")
. "$here/../e2e/program-copy.inc"
. "$here/../e2e/typed-capital.inc"
[ "$(id -u)" -eq 0 ] || { echo "not root: cannot install into /usr/bin nor become another user"; exit 77; }
[ ! -e /usr/bin/xKelt9.txt ] || { echo "/usr/bin/xKelt9.txt exists already: left alone, not tested"; exit 77; }
user=65534 # nobody
copy=/usr/bin/quorvane-test-$$
trap 'rm -f "$copy" /usr/bin/xKelt9.txt; cleanup' EXIT
cp "$1" "$copy"
chmod 755 "$work" "$copy"

root_home="$work/root-home"
user_home="$work/user-home"
mkdir -p "$root_home" "$user_home"
chown "$user:$user" "$user_home"
grid_of() { echo "$1/.local/share/Quorvane/xKelt9.txt"; }
fail() { echo "$*"; cat "$work/out.log"; exit 1; }

start_as() { # root|user
  if [ "$1" = root ]; then
    env -i HOME="$root_home" DISPLAY="$DISPLAY" PATH=/usr/bin:/bin LANG="$LANG" ASAN_OPTIONS=detect_leaks=0 \
      "$copy" >"$work/out.log" 2>&1 &
  else
    setpriv --reuid=$user --regid=$user --clear-groups \
      env -i HOME="$user_home" DISPLAY="$DISPLAY" PATH=/usr/bin:/bin LANG="$LANG" ASAN_OPTIONS=detect_leaks=0 \
      "$copy" >"$work/out.log" 2>&1 &
  fi
  pid=$!
}

cd "$work"
start_as root
type_capital 1111 "$work/out.log"
timeout 20 wmctrl -c Quorvane
expect_program_end "root closing the installed program"
[ ! -e /usr/bin/xKelt9.txt ] || fail "root wrote /usr/bin/xKelt9.txt"
[ "$(capital_of "$(grid_of "$root_home")")" = 1111 ] || fail "root's grid is not in root's data folder"
echo "root: grid saved in root's data folder, none in /usr/bin"

start_as user
close_untouched "the other user closing the installed program"
[ "$(capital_of "$(grid_of "$user_home")")" = 100 ] || fail "the other user did not start with the defaults"
[ "$(stat -c %u "$(grid_of "$user_home")")" = $user ] || fail "the other user's grid is not theirs"
echo "other user: own grid, defaults at the first start, saved without an error"

# A grid an older version left beside the installed program.
rm -rf "$user_home/.local"
prepare_grids 250
cp xKelt9.txt /usr/bin/xKelt9.txt
cp xKelt9.txt "$work/old-grid.txt"
start_as user
close_untouched "the other user with an old grid in /usr/bin"
[ "$(capital_of "$(grid_of "$user_home")")" = 250 ] || fail "the old grid was not read while the data folder had none"
cmp -s /usr/bin/xKelt9.txt "$work/old-grid.txt" || fail "the old grid in /usr/bin was changed"
start_as root
close_untouched "root with an old grid in /usr/bin"
[ "$(capital_of "$(grid_of "$root_home")")" = 1111 ] || fail "root's own grid was not the one read"
cmp -s /usr/bin/xKelt9.txt "$work/old-grid.txt" || fail "root changed the old grid in /usr/bin"
echo "old grid in /usr/bin: read only without a grid of one's own, never written"
