#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# quorvane --calculate where no display can be opened: each case's rows go to
# standard input, and the copied table must come out exactly (status 0), or
# one line on standard error with the window's message (status 1) or naming
# the wrong request (status 2), with nothing on standard output. Tables are
# written here in Greek form and compared with the decimal mark of $LANG; the
# rows are typed with commas, which other settings take as a paste brings
# them. Nothing is written to the grid or the data folder.
# Usage: calculate.sh PATH_TO_QUORVANE
set -eu
. "$(dirname "$0")/../e2e/program-copy.inc"
enter_program_copy "$1"

case "$LANG" in
  el_GR* | de_DE*) mark=, ;;
  *) mark=. ;;
esac
tab=$(printf '\t')

# `calculate NAME STATUS ROWS ARGS...`: ROWS is printf's format (\t, \n);
# standard input of the case is the table expected (status 0), the message
# (status 1) or a text that the line on standard error must hold (status 2).
calculate() {
  name=$1 expected=$2 rows=$3
  shift 3
  cat >expected.txt
  status=0
  # shellcheck disable=SC2059
  printf "$rows" | env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work" \
    ./quorvane --calculate "$@" >out.log 2>err.log || status=$?
  what="$name (quorvane --calculate $*)"
  [ "$status" -eq "$expected" ] || { echo "$what: status $status, not $expected"; cat out.log err.log; exit 1; }
  if [ "$expected" -eq 0 ]; then
    [ ! -s err.log ] || { echo "$what: wrote on standard error: $(cat err.log)"; exit 1; }
    tr , "$mark" <expected.txt >expected.local
    cmp -s out.log expected.local || { echo "$what: table differs:"; diff expected.local out.log || true; exit 1; }
  else
    [ "$(wc -l <err.log)" -eq 1 ] || { echo "$what: not one line:"; cat err.log; exit 1; }
    grep -q "^quorvane: " err.log || { echo "$what: unexpected line: $(cat err.log)"; exit 1; }
    # An input error is the window's message as it stands; a wrong request
    # is named in the line.
    if [ "$expected" -eq 1 ]; then
      [ "$(cat err.log)" = "quorvane: $(cat expected.txt)" ] || { echo "$what: not the message: $(cat err.log)"; exit 1; }
    else
      grep -q -F -f expected.txt err.log || { echo "$what: no '$(cat expected.txt)' in: $(cat err.log)"; exit 1; }
    fi
    [ ! -s out.log ] || { echo "$what: printed on standard output: $(cat out.log)"; exit 1; }
  fi
  [ ! -e xKelt9.txt ] && [ ! -e "$HOME/.local/share/Quorvane" ] || { echo "$what: a grid or data folder was written"; exit 1; }
  echo "$what: status $status"
}

heading="Σημείο${tab}Απόδοση${tab}Ζητούμενη Επιστροφή${tab}Προμήθεια${tab}Ποσον Στοιχηματος${tab}Κερδος Ζημια (%)"
prompt_a='υπαρχουν αρνητικες τιμες ή χαρακτηρες σε καποια κελια των Αποδοση-Επιστροφη-Προμηθεια.....Διακοπη υπολογισμων'
prompt_b='υπαρχουν αρνητικες τιμες ή χαρακτηρες σε καποια κελια των Αποδοση-Επιστροφη-Προμηθεια-κεφαλαιο Dutch.....Διακοπη υπολογισμων'
no_result='Δεν μπορει να βγει αποτελεσμα με αυτες τις επιλογες.....Διακοπη υπολογισμων'

# The main window's calculations. No step is chosen in this home: as typed.
calculate "Dutch, step 0,01" 0 '1\t5\n2\t2\n3\t4,5\n' dutch --amount 100 --step 0.01 <<TABLE
$heading
1${tab}5${tab}108,45${tab}0${tab}21,69${tab}8,45
2${tab}2${tab}108,42${tab}0${tab}54,21${tab}8,42
3${tab}4,5${tab}108,45${tab}0${tab}24,1${tab}8,45
Απαιτούμενο Κεφάλαιο${tab}100
Ποσοστό βιβλίου${tab}92,22
Βήμα ποσού${tab}0,01
TABLE
calculate "Dutch, the regional mark in the options" 0 '1\t5\n2\t2\n3\t4,5\n' dutch --amount 100,0 --step 0,01 <<TABLE
$heading
1${tab}5${tab}108,45${tab}0${tab}21,69${tab}8,45
2${tab}2${tab}108,42${tab}0${tab}54,21${tab}8,42
3${tab}4,5${tab}108,45${tab}0${tab}24,1${tab}8,45
Απαιτούμενο Κεφάλαιο${tab}100
Ποσοστό βιβλίου${tab}92,22
Βήμα ποσού${tab}0,01
TABLE
calculate "Alternative, as typed" 0 'a\t11,5\t25\nb\t16\t25\n' alternative <<TABLE
$heading
a${tab}11,5${tab}25${tab}0${tab}2,17${tab}570,24
b${tab}16${tab}25${tab}0${tab}1,56${tab}570,24
Απαιτούμενο Κεφάλαιο${tab}3,73
Ποσοστό βιβλίου${tab}14,94
TABLE
calculate "Tolvan, one fixed row" 0 'a\t2\t50\t\t1\nb\t3\t0\nc\t4\t0\t0\t0\n' tolvan --amount 100 --step typed <<TABLE
$heading
a${tab}2${tab}50${tab}0${tab}25${tab}-50
b${tab}3${tab}128,55${tab}0${tab}42,85${tab}28,55
c${tab}4${tab}128,56${tab}0${tab}32,14${tab}28,56
Απαιτούμενο Κεφάλαιο${tab}100
Ποσοστό βιβλίου${tab}108,33
TABLE

# Input errors: the window's message.
calculate "Alternative, odds no number" 1 'a\tx\t25\n' alternative <<TEXT
$prompt_a
TEXT
calculate "Dutch, negative capital" 1 'a\t2\nb\t3\n' dutch --amount -10 <<TEXT
$prompt_b
TEXT
calculate "Tolvan, fixed rows past the capital" 1 'a\t2\t500\t\t1\nb\t3\t0\n' tolvan --amount 100 <<TEXT
$no_result
TEXT

# Wrong requests.
calculate "unknown mode" 2 '' nothing <<TEXT
unknown mode 'nothing'
TEXT
calculate "Dutch without a capital" 2 'a\t2\n' dutch <<TEXT
needs --amount
TEXT
calculate "a step below the cent" 2 'a\t2\n' dutch --amount 10 --step 0,005 <<TEXT
--step takes typed or an amount of whole cents
TEXT
calculate "a minimum stake" 2 'a\t2\nb\t3\t\t\t\t1\n' dutch --amount 10 <<TEXT
line 2: minimum, maximum and locked stakes are not supported yet
TEXT
calculate "a locked stake" 2 'a\t2\t\t\t\t\t\t5\n' dutch --amount 10 <<TEXT
line 1: minimum, maximum and locked stakes are not supported yet
TEXT
calculate "fixed neither 1 nor 0" 2 'a\t2\t10\t\tyes\n' tolvan --amount 10 <<TEXT
line 1: fixed is 1 or 0
TEXT
calculate "nine rows" 2 '1\t2\n2\t2\n3\t2\n4\t2\n5\t2\n6\t2\n7\t2\n8\t2\n9\t2\n' dutch --amount 10 <<TEXT
at most 8 rows
TEXT

# The step chosen in the window is the default.
mkdir -p "$HOME/.config/Quorvane"
printf '[Stakes]\nstep=0.01\n' >"$HOME/.config/Quorvane/Quorvane.conf"
calculate "Alternative, the chosen step" 0 'a\t11,5\t25\nb\t16\t25\n' alternative <<TABLE
$heading
a${tab}11,5${tab}25${tab}0${tab}2,18${tab}568,53
b${tab}16${tab}25${tab}0${tab}1,57${tab}569,86
Απαιτούμενο Κεφάλαιο${tab}3,75
Ποσοστό βιβλίου${tab}14,94
Βήμα ποσού${tab}0,01
TABLE
