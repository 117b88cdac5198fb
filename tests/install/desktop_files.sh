#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The files that `cmake --install` puts in place for the desktop: the menu
# entry passes desktop-file-validate, the AppStream metadata passes
# appstreamcli (without the network) and names this release, and the icon is
# there at every size of the hicolor theme.
# Usage: desktop_files.sh BUILD_FOLDER PROJECT_VERSION APPLICATION_ID
set -eu
build=$1
version=$2
id=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work" >/dev/null
share="$work/share"

desktop-file-validate "$share/applications/$id.desktop"
echo "desktop entry valid"
appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml"
grep -q "<release version=\"$version\"" "$share/metainfo/$id.metainfo.xml" \
  || { echo "the metadata does not name the release $version"; exit 1; }
for size in 16 32 48 64 128 256; do
  icon="$share/icons/hicolor/${size}x${size}/apps/$id.png"
  file "$icon" | grep -q "PNG image data, $size x $size," || { echo "no ${size}x${size} icon: $(file "$icon")"; exit 1; }
done
echo "icons at every size"
