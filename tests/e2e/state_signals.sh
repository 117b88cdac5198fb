#!/bin/sh
# The real program ended by SIGTERM and by SIGHUP saves the grid as a close
# does. The prepared grid has LF line ends; a save rewrites it with CR LF and
# the capital typed into Text2, which only the program can have put there.
# Usage (inside with-x.sh): state_signals.sh PATH_TO_QUORVANE
set -eu
. "$(dirname "$0")/program-copy.inc"
enter_program_copy "$1"

header='\0323\0364\0357\0351\0367\0345\0351\0341 Quorvane'
grid() { # LINE_END CAPITAL
  printf '%b%b' "$header" "$1"
  printf '%b%b' '11,5' "$1" '54,5' "$1" '5' "$1" '4,96' "$1" '-5,59' "$1" '3-1' "$1" ' 1 ' "$1"
  for _ in 1 2 3 4 5 6 7; do
    printf '%b%b' '' "$1" '' "$1" '0' "$1" '' "$1" '' "$1" '0-0' "$1" ' 0 ' "$1"
  done
  printf '%b%b' '57,73' "$1" "$2" "$1"
}

for signal in TERM HUP; do
  grid '\n' '250' >xKelt9.txt
  grid '\r\n' '4321' >expected.txt
  ./quorvane >out.log 2>&1 &
  pid=$!
  wid=$(timeout 60 xdotool search --sync --onlyvisible --name '^Quorvane' | head -n 1) || true
  [ -n "$wid" ] || { echo "SIG$signal: no window"; cat out.log; exit 1; }
  timeout 20 xdotool windowactivate --sync "$wid" >/dev/null 2>&1 || true
  sleep 0.5
  # Text2, the capital: client (392,184), 41 x 19 pixels. Select all, type.
  timeout 20 xdotool mousemove --window "$wid" 412 193 click 1
  timeout 20 xdotool key ctrl+a
  timeout 20 xdotool type --delay 60 '4321'
  sleep 0.3

  kill -"$signal" "$pid"
  expect_program_end "SIG$signal"
  if ! cmp -s expected.txt xKelt9.txt; then
    echo "SIG$signal: saved grid differs from the expected one:"
    od -c expected.txt >expected.od
    od -c xKelt9.txt >saved.od
    diff expected.od saved.od | head -n 40
    exit 1
  fi
  echo "SIG$signal: grid saved"
done
