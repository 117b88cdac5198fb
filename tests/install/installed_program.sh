#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The program installed into a temporary prefix (cmake --install) and run by
# an unprivileged user (nobody, with a throwaway HOME) from a folder that user
# cannot write: the grid is saved in the user's data folder, made at the first
# save, and shown again at the next start; the prefix stays untouched. Then
# the portable cases: a copy in a folder the user may write keeps its grid
# beside itself; a copy in a read-only folder that holds a grid starts with
# that grid while the user's data folder has none, and saves into the data
# folder, leaving the grid beside it alone. Needs root to become the other
# user.
# Usage (inside tests/e2e/with-x.sh): installed_program.sh BUILD_FOLDER
set -eu
here=$(dirname "$0")
. "$here/../e2e/program-copy.inc"
. "$here/../e2e/typed-capital.inc"
build=$1
[ "$(id -u)" -eq 0 ] || { echo "not root: cannot run the program as another user"; exit 77; }
user=65534 # nobody

chmod 755 "$work"
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
snapshot() { (cd "$prefix" && find . -printf '%p %s %m %U %T@\n' | sort); }
snapshot >"$work/prefix.before"
home="$work/home-of-nobody"
mkdir -p "$home"
chown "$user:$user" "$home"
data="$home/.local/share/Quorvane/xKelt9.txt"

start_as_user() { # PROGRAM
  setpriv --reuid=$user --regid=$user --clear-groups \
    env -i HOME="$home" DISPLAY="$DISPLAY" PATH=/usr/bin:/bin LANG="$LANG" \
    ASAN_OPTIONS=detect_leaks=0 "$1" >"$work/out.log" 2>&1 &
  pid=$!
}
fail() { echo "$*"; cat "$work/out.log"; exit 1; }

# Installed, started from the prefix, which the user cannot write.
cd "$prefix"
start_as_user "$prefix/bin/quorvane"
type_capital 4321 "$work/out.log"
timeout 20 wmctrl -c Quorvane
expect_program_end "closing the installed program"
[ -f "$data" ] || fail "installed: no grid in the user's data folder"
[ "$(stat -c %u "$data")" = "$user" ] || fail "installed: the grid does not belong to the user"
[ "$(capital_of "$data")" = 4321 ] || fail "installed: the typed capital was not saved"
cp "$data" "$work/first-save.txt"

# The next start reads it back: closed untouched, it saves the same grid (a
# start with the defaults would save the capital 100).
start_as_user "$prefix/bin/quorvane"
close_untouched "closing the installed program again"
cmp -s "$work/first-save.txt" "$data" || fail "installed: the next start did not show the saved grid"
snapshot >"$work/prefix.after"
cmp -s "$work/prefix.before" "$work/prefix.after" || fail "the prefix was changed: $(diff "$work/prefix.before" "$work/prefix.after")"
echo "installed: grid kept in the user's data folder, prefix untouched"

# Portable: a copy in a folder the user may write.
portable="$work/portable"
mkdir "$portable"
cp "$prefix/bin/quorvane" "$portable/"
chown -R "$user:$user" "$portable"
cd "$portable"
start_as_user "$portable/quorvane"
type_capital 1234 "$work/out.log"
timeout 20 wmctrl -c Quorvane
expect_program_end "closing the portable copy"
[ "$(capital_of "$portable/xKelt9.txt")" = 1234 ] || fail "portable: the grid is not beside the program"
cmp -s "$work/first-save.txt" "$data" || fail "portable: the user's data folder was written"
echo "portable, writable folder: grid kept beside the program"

# Portable: a read-only folder that already holds a grid, and a user whose
# data folder holds none.
rm -rf "$home/.local"
stick="$work/stick"
mkdir "$stick"
cp "$prefix/bin/quorvane" "$stick/"
cd "$stick"
prepare_grids 250
rm expected.txt
cp xKelt9.txt "$work/stick-grid.txt"
start_as_user "$stick/quorvane"
close_untouched "closing the copy in a read-only folder"
cmp -s "$work/stick-grid.txt" "$stick/xKelt9.txt" || fail "read-only folder: its grid was changed"
[ "$(capital_of "$data")" = 250 ] || fail "read-only folder: its grid was not read, or not saved in the data folder"
echo "portable, read-only folder with a grid: read from there, saved in the user's data folder"
