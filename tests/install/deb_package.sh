#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package that CPack builds: exactly the program and its desktop
# files under /usr, runtime dependencies on the Qt libraries, the X11
# platform plugin, GMP and the two font packages, Debian's checker lintian
# finds no error and no warning in it, and apt accepts it (a simulated
# installation, which changes nothing).
# Usage: deb_package.sh BUILD_FOLDER APPLICATION_ID
set -eu
build=$1
id=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log"; exit 1; }
set -- "$work"/quorvane_*.deb
[ $# -eq 1 ] && [ -f "$1" ] || { echo "no package quorvane_*.deb"; ls "$work"; exit 1; }
deb=$1

dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort >"$work/files"
sort >"$work/expected" <<LIST
./usr/bin/quorvane
./usr/share/applications/$id.desktop
./usr/share/doc/quorvane/changelog.Debian.gz
./usr/share/doc/quorvane/copyright
./usr/share/icons/hicolor/128x128/apps/$id.png
./usr/share/icons/hicolor/16x16/apps/$id.png
./usr/share/icons/hicolor/256x256/apps/$id.png
./usr/share/icons/hicolor/32x32/apps/$id.png
./usr/share/icons/hicolor/48x48/apps/$id.png
./usr/share/icons/hicolor/64x64/apps/$id.png
./usr/share/lintian/overrides/quorvane
./usr/share/man/el/man1/quorvane.1.gz
./usr/share/man/man1/quorvane.1.gz
./usr/share/metainfo/$id.metainfo.xml
LIST
diff "$work/expected" "$work/files" || { echo "unexpected file list"; exit 1; }
echo "file list as expected"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for package in libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins libgmp10 fonts-dejavu-core fonts-liberation2; do
  echo "$depends" | tr ',' '\n' | sed 's/^ *//; s/ .*//' | grep -qx "$package" \
    || { echo "no dependency on $package"; exit 1; }
done
[ "$(dpkg-deb -f "$deb" Package)" = quorvane ] || { echo "wrong package name"; exit 1; }

# Every tag that lintian overrides is listed, with its reason, in the
# package's own overrides file.
status=0
lintian --show-overrides "$deb" >"$work/lintian.log" 2>&1 || status=$?
cat "$work/lintian.log"
[ "$status" -eq 0 ] || { echo "lintian ended with status $status"; exit 1; }
! grep -q '^[EW]: ' "$work/lintian.log" || { echo "lintian found errors or warnings"; exit 1; }
echo "lintian finds no error and no warning"

apt-get install --simulate --no-install-recommends "$deb" >"$work/apt.log" 2>&1 \
  || { cat "$work/apt.log"; exit 1; }
echo "apt accepts the package"
