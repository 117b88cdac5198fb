#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the saved-grid reader's fuzz target with clang and runs it for a
# bounded time on a scratch copy of the corpus, together with two files at
# the reader's file bound (59 lines of a full cell each) and one byte past
# it, too large to keep in the corpus itself. Inputs may grow past the bound
# at once: no slow growth from the small seeds.
# Usage: tests/fuzz/run-fuzz.sh [SECONDS] [BUILD_FOLDER]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
seconds=${1:-60}
build=${2:-$root/build-fuzz}

cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVANE_FUZZ=ON >/dev/null
cmake --build "$build" --target statefile_fuzz -j2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$here"/corpus/* "$work"/
cell=32767                  # the most characters a cell holds
file_bound=$((59 * (cell + 2))) # 59 lines of a full cell with CR LF
full_line() { yes '7,5 \341' | tr -d '\n' | head -c "$cell"; printf '\r\n'; }
line=$(mktemp -p "$work")
full_line >"$line"
for _ in $(seq 59); do cat "$line"; done >"$work/file-at-the-bound.txt"
rm "$line"
{ cat "$work/file-at-the-bound.txt"; printf '5'; } >"$work/file-past-the-bound.txt"

"$build/tests/fuzz/statefile_fuzz" -max_total_time="$seconds" -max_len=$((file_bound + 4096)) -len_control=0 \
  -timeout=60 -rss_limit_mb=2048 -print_final_stats=1 "$work"
