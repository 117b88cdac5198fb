#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# One press of each calculation through the core, an earlier revision beside
# this one, in one run: builds this benchmark against the core of REVISION
# (in a temporary worktree) and against the current tree, then runs the two
# in turn, three times each.
#   bench/press/before_after.sh REVISION [BUILD_FOLDER]
# BUILD_FOLDER is a configured build of the current tree (default: build).
set -eu
revision=${1:?usage: before_after.sh REVISION [BUILD_FOLDER]}
here=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${2:-$here/build}" && pwd)
tmp=$(mktemp -d)
trap 'git -C "$here" worktree remove --force "$tmp/tree" >/dev/null 2>&1 || true; rm -rf "$tmp"' EXIT

git -C "$here" worktree add --detach "$tmp/tree" "$revision" >/dev/null 2>&1
# The same benchmark source for both, so only the core differs.
mkdir -p "$tmp/tree/bench/press"
cp "$here/bench/press/press_calculations.cpp" "$here/bench/press/CMakeLists.txt" "$tmp/tree/bench/press/"
cmake -S "$tmp/tree" -B "$tmp/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$tmp/build" --target bench_press -j "$(nproc)" >/dev/null
cmake --build "$build" --target bench_press -j "$(nproc)" >/dev/null

for run in 1 2 3; do
  echo "== before ($revision), run $run"
  "$tmp/build/bench/press/bench_press"
  echo "== after (this tree), run $run"
  "$build/bench/press/bench_press"
done
