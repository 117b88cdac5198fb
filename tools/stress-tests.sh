#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every test of a build folder on a busy machine: three whole runs back
# to back beside two busy loops (`yes >/dev/null`), then one run with four
# tests at a time. Prints each run's result and time; fails when any run
# failed. The logs stay in the build folder (stress-*.log).
# Usage: tools/stress-tests.sh [BUILD]   (build unless given)
set -eu
build=${1:-build}
cd "$build"
busy=
trap 'kill $busy 2>/dev/null || true' EXIT INT TERM
yes >/dev/null &
busy="$busy $!"
yes >/dev/null &
busy="$busy $!"
failed=0
run() { # NAME CTEST-ARGUMENTS...
  name=$1; shift
  start=$(date +%s)
  if ctest --output-on-failure "$@" >"stress-$name.log" 2>&1; then result=passed; else result=FAILED; failed=1; fi
  echo "$name: $result in $(($(date +%s) - start)) s, $(grep -E 'tests passed' "stress-$name.log" || echo 'no summary')"
  grep -E '^\s+[0-9]+ - ' "stress-$name.log" || true
}
for n in 1 2 3; do run "busy-$n"; done
kill $busy 2>/dev/null || true
busy=
run parallel-4 -j4
exit $failed
