#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws the Greek Help pages again from the main window as it is now and
# writes them into tests/help/greek-pages/, the reference that the built
# pages are compared with. Usage: tools/help-pages/regenerate.sh [build folder]
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
cmake -S "$root" -B "$build" >/dev/null
cmake --build "$build" -j2 --target help-pages-regenerate
