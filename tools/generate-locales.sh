#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Generates the named UTF-8 locales (for example el_GR.UTF-8) that are not
# installed yet, the Debian way: enabled in /etc/locale.gen, then locale-gen,
# so a later run of locale-gen keeps them. Directly as root, through sudo
# otherwise. Fails when a locale is still missing afterwards.
#   generate-locales.sh [--check] LOCALE ...
# With --check nothing is generated: it only fails, saying which locale is
# missing and how to get it.
set -eu
check_only=false
if [ "${1:-}" = "--check" ]; then check_only=true; shift; fi
installed() {
  # `locale -a` lists el_GR.UTF-8 as el_GR.utf8.
  want=$(printf '%s' "$1" | sed 's/\.UTF-8$/.utf8/')
  locale -a 2>/dev/null | grep -qx "$want"
}
missing=""
for l in "$@"; do
  installed "$l" || missing="$missing $l"
done
[ -z "$missing" ] && exit 0
if $check_only; then
  echo "These locales are not installed:$missing. The tests run under them as users do;" >&2
  echo "\`make test\` generates them (tools/generate-locales.sh, Debian's locales package)." >&2
  exit 1
fi
echo "Generating locales:$missing"
if [ "$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi
for l in $missing; do
  line="$l UTF-8"
  if grep -q "^# *$line\$" /etc/locale.gen 2>/dev/null; then
    $SUDO sed -i "s/^# *$line\$/$line/" /etc/locale.gen
  elif ! grep -q "^$line\$" /etc/locale.gen 2>/dev/null; then
    echo "$line" | $SUDO tee -a /etc/locale.gen >/dev/null
  fi
done
$SUDO locale-gen
for l in "$@"; do
  installed "$l" || { echo "The locale $l could not be generated." >&2; exit 1; }
done
