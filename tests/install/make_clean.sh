#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# `make clean` removes the build folders (the fuzzer's too) but keeps the grid that `make run`
# saved beside the program in them.
# Usage: make_clean.sh SOURCE_FOLDER
set -eu
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/build/CMakeFiles" "$work/build-asan/tests" "$work/build-fuzz/tests/fuzz"
printf 'grid\r\n' >"$work/build/xKelt9.txt"
touch "$work/build/quorvane" "$work/build/CMakeCache.txt" "$work/build/CMakeFiles/x" "$work/build-asan/tests/y" \
  "$work/build-fuzz/tests/fuzz/statefile_fuzz"

make -s -C "$source" clean BUILD="$work/build" BUILD_SAN="$work/build-asan" BUILD_FUZZ="$work/build-fuzz"

[ "$(printf 'grid\r\n')" = "$(cat "$work/build/xKelt9.txt")" ] || { echo "the grid was not kept"; exit 1; }
left=$(cd "$work" && find . | sort | tr '\n' ' ')
[ "$left" = ". ./build ./build/xKelt9.txt " ] || { echo "left after make clean: $left"; exit 1; }
echo "grid kept, the rest removed"
