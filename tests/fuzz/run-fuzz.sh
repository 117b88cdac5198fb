#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the saved-grid reader's fuzz target with clang and runs it for a
# bounded time on a scratch copy of the corpus.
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
"$build/tests/fuzz/statefile_fuzz" -max_total_time="$seconds" -max_len=4096 -rss_limit_mb=2048 \
  -print_final_stats=1 "$work"
