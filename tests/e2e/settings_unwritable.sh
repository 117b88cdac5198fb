#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Settings that cannot be written are said once a run: with a folder named
# Quorvane.conf, and (when the test runs as root) with Quorvane.conf a link
# of another user (nobody) to a file, the first toggle of the analysis
# window (a settings write) brings the " ΛΑΘΟΣ" box, the next toggles none.
# The folder stays a folder; the link is neither read (its file would open
# the analysis window at start) nor written through, and stays a link.
# Usage (inside with-x.sh): settings_unwritable.sh PATH_TO_QUORVANE
set -eu
. "$(dirname "$0")/program-copy.inc"
. "$(dirname "$0")/analysis-toggle.inc"
enter_program_copy "$1"
setxkbmap gr
folder="$HOME/.config/Quorvane"
conf="$folder/Quorvane.conf"
mkdir -p "$folder"

# The program's ($pid) " ΛΑΘΟΣ" box, if one is shown.
error_box() {
  for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
    case "$(LANG=C.UTF-8 xprop -id "$w" _NET_WM_NAME 2>/dev/null)" in
      *'" ΛΑΘΟΣ"'*) echo "$w"; return 0 ;;
    esac
  done
  return 1
}
answer_error_box_once() { # WHAT
  wait_until "$1: the box saying the settings were not saved" error_box
  box=$(error_box)
  i=0
  while error_box >/dev/null; do
    if [ $((i % 20)) -eq 0 ]; then
      timeout 20 xdotool windowactivate --sync "$box" >/dev/null 2>&1 || true
      timeout 20 xdotool key Return >/dev/null 2>&1 || true
    fi
    i=$((i + 1))
    [ $i -gt 600 ] && { echo "$1: the box stayed after Return"; exit 1; }
    sleep 0.1
  done
  echo "$1: said once"
}

kinds=folder
if [ "$(id -u)" -eq 0 ]; then kinds="folder link"; else echo "not root: no link of another user"; fi
for kind in $kinds; do
  rm -rf "$conf"
  if [ $kind = folder ]; then
    mkdir "$conf"
  else
    printf '[Analysis]\nopen=true\n' >"$work/other.conf"
    cp "$work/other.conf" "$work/other.orig"
    chmod 666 "$work/other.conf"
    ln -s "$work/other.conf" "$conf"
    chown -h 65534:65534 "$conf"
  fi
  start_program
  toggle_analysis shown "$kind: the analysis window"
  answer_error_box_once "$kind"
  # A second box would stand before the next toggles (shown after the first
  # one's key is taken), and keep the keys from the main window.
  toggle_analysis hidden "$kind: the analysis window hidden"
  toggle_analysis shown "$kind: the analysis window shown again"
  if error_box >/dev/null; then echo "$kind: said a second time"; exit 1; fi
  timeout 20 wmctrl -c Quorvane
  expect_program_end "$kind: closing"
  if [ $kind = folder ]; then
    [ -d "$conf" ] && [ -z "$(ls -A "$conf")" ] || { echo "folder: changed"; ls -la "$folder"; exit 1; }
  else
    [ -L "$conf" ] || { echo "link: replaced"; ls -la "$folder"; exit 1; }
    cmp -s "$work/other.conf" "$work/other.orig" || { echo "link: written through"; exit 1; }
  fi
  echo "$kind: left as it was"
done
