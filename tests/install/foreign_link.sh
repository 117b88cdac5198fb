#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A link named xKelt9.txt planted by another user is never followed. In a
# shared sticky folder (1777) holding a copy of the program, nobody links
# xKelt9.txt to a file of root's; root runs that copy: the program says so at
# start, neither shows nor replaces root's file, and saves in root's data
# folder (a throwaway HOME). A link of root's own in the same place is
# followed, and the grid saved into its target. Needs root.
# Usage (inside tests/e2e/with-x.sh): foreign_link.sh PATH_TO_QUORVANE
set -eu
here=$(dirname "$0")
. "$here/../e2e/program-copy.inc"
. "$here/../e2e/typed-capital.inc"
. "$here/../e2e/start-notice.inc"
[ "$(id -u)" -eq 0 ] || { echo "not root: cannot become another user"; exit 77; }
user=65534 # nobody
chmod 755 "$work"
shared="$work/shared"
mkdir "$shared"
chmod 1777 "$shared"
cp "$1" "$shared/quorvane"
mkdir "$work/own"
prepare_grids 250 # xKelt9.txt: a grid in the current folder
mv xKelt9.txt "$work/own/precious.txt"
cp "$work/own/precious.txt" "$work/precious.orig"
setpriv --reuid=$user --regid=$user --clear-groups ln -s "$work/own/precious.txt" "$shared/xKelt9.txt"
cd "$shared"

start_program
answer_start_notice "a link of another user"
timeout 20 wmctrl -c Quorvane
expect_program_end "closing beside a link of another user"
cmp -s "$work/own/precious.txt" "$work/precious.orig" || { echo "root's file was replaced through the link"; exit 1; }
[ -L "$shared/xKelt9.txt" ] || { echo "the link was replaced"; exit 1; }
[ "$(tail -n 1 "$HOME/.local/share/Quorvane/xKelt9.txt" | tr -d '\r')" = 100 ] \
  || { echo "the grid was not saved in the data folder with the defaults (root's file was read?)"; exit 1; }
echo "link of another user: neither read nor replaced, grid in the data folder"

# The same link made by root is root's own: followed both ways.
rm "$shared/xKelt9.txt" "$HOME/.local/share/Quorvane/xKelt9.txt"
ln -s "$work/own/precious.txt" "$shared/xKelt9.txt"
write_grid '\r\n' 4321 >"$work/expected.txt"
start_program
type_capital 4321 out.log
timeout 20 wmctrl -c Quorvane
expect_program_end "closing beside a link of root's own"
[ -L "$shared/xKelt9.txt" ] || { echo "root's own link was replaced"; exit 1; }
cmp -s "$work/own/precious.txt" "$work/expected.txt" || { echo "root's own link was not followed"; exit 1; }
echo "own link: followed"
