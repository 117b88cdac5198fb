#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# quorvane --calculate where no display can be opened: each case's rows go to
# standard input, and the copied table must come out exactly (status 0), or
# one line on standard error with the window's message (status 1) or naming
# the wrong request (status 2), with nothing on standard output. Tables are
# written here in Greek form and compared with the decimal mark of $LANG; the
# rows are typed with commas, which other settings take as a paste brings
# them. The figures are the exact cases a bettor checks by hand. Nothing is written to the grid or the data folder.
# Usage: calculate.sh PATH_TO_QUORVANE
set -eu
. "$(dirname "$0")/../e2e/program-copy.inc"
enter_program_copy "$1"

case "$LANG" in
  el_GR* | de_DE*) mark=, ;;
  *) mark=. ;;
esac
# The tables' texts are the program's own Greek whatever the desktop's
# language when the settings file asks for Greek; the decimal mark still
# follows LANG.
case "$LANG" in
  el_GR*) ;;
  *)
    mkdir -p "$HOME/.config/Quorvane"
    printf '[Interface]\nlanguage=el\n' >"$HOME/.config/Quorvane/Quorvane.conf"
    ;;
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
    sed "s/\([0-9]\),\([0-9]\)/\1$mark\2/g" expected.txt >expected.local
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

heading="Σημείο${tab}Απόδοση${tab}Ζητούμενη Επιστροφή${tab}Προμήθεια${tab}Ποσον Στοιχηματος${tab}Κερδος Ζημια (%)${tab}Επιστροφή${tab}Σταθερή επιστροφή"
prompt_a='υπαρχουν αρνητικες τιμες ή χαρακτηρες σε καποια κελια των Αποδοση-Επιστροφη-Προμηθεια.....Διακοπη υπολογισμων'
prompt_b='υπαρχουν αρνητικες τιμες ή χαρακτηρες σε καποια κελια των Αποδοση-Επιστροφη-Προμηθεια-κεφαλαιο Dutch.....Διακοπη υπολογισμων'
no_result='Δεν μπορει να βγει αποτελεσμα με αυτες τις επιλογες.....Διακοπη υπολογισμων'

# The main window's calculations. No step is chosen in this home: as typed.
calculate "Dutch, step 0,01" 0 '1\t5\n2\t2\n3\t4,5\n' dutch --amount 100 --step 0.01 <<TABLE
$heading
1${tab}5${tab}108,45${tab}0${tab}21,69${tab}8,45${tab}108,45${tab}0
2${tab}2${tab}108,42${tab}0${tab}54,21${tab}8,42${tab}108,42${tab}0
3${tab}4,5${tab}108,45${tab}0${tab}24,1${tab}8,45${tab}108,45${tab}0
Απαιτούμενο Κεφάλαιο${tab}100
Ποσοστό βιβλίου${tab}92,22
Βήμα ποσού${tab}0,01
Κεφάλαιο${tab}100
Αδιάθετο κεφάλαιο${tab}0
TABLE
calculate "Dutch, the regional mark in the options" 0 '1\t5\n2\t2\n3\t4,5\n' dutch --amount 100,0 --step 0,01 <<TABLE
$heading
1${tab}5${tab}108,45${tab}0${tab}21,69${tab}8,45${tab}108,45${tab}0
2${tab}2${tab}108,42${tab}0${tab}54,21${tab}8,42${tab}108,42${tab}0
3${tab}4,5${tab}108,45${tab}0${tab}24,1${tab}8,45${tab}108,45${tab}0
Απαιτούμενο Κεφάλαιο${tab}100
Ποσοστό βιβλίου${tab}92,22
Βήμα ποσού${tab}0,01
Κεφάλαιο${tab}100,0
Αδιάθετο κεφάλαιο${tab}0
TABLE
calculate "Alternative, as typed" 0 'a\t11,5\t25\nb\t16\t25\n' alternative <<TABLE
$heading
a${tab}11,5${tab}25${tab}0${tab}2,17${tab}570,24${tab}24,95${tab}0
b${tab}16${tab}25${tab}0${tab}1,56${tab}570,24${tab}24,96${tab}0
Απαιτούμενο Κεφάλαιο${tab}3,73
Ποσοστό βιβλίου${tab}14,94
Κεφάλαιο${tab}
Αδιάθετο κεφάλαιο${tab}
TABLE
calculate "Tolvan, one fixed row" 0 'a\t2\t50\t\t1\nb\t3\t0\nc\t4\t0\t0\t0\n' tolvan --amount 100 --step typed <<TABLE
$heading
a${tab}2${tab}50${tab}0${tab}25${tab}-50${tab}50${tab}1
b${tab}3${tab}128,55${tab}0${tab}42,85${tab}28,55${tab}128,55${tab}0
c${tab}4${tab}128,56${tab}0${tab}32,14${tab}28,56${tab}128,56${tab}0
Απαιτούμενο Κεφάλαιο${tab}100
Ποσοστό βιβλίου${tab}108,33
Κεφάλαιο${tab}100
Αδιάθετο κεφάλαιο${tab}0,01
TABLE

# The exchange modes, with the market's commission.
calculate "lay to a liability of 100, empty cells at the ends" 0 'a\t16\t\t\nb\t8,4\nc\t10,5\nd\t29\ne\t20\t\n' lay-liability --amount 100 --commission 5 <<TABLE
Επιλογή${tab}Απόδοση${tab}Ποσόν${tab}Υποχρέωση${tab}Αποτέλεσμα${tab}Μετά την προμήθεια
a${tab}16${tab}9,78${tab}146,70${tab}-99,96${tab}-99,96
b${tab}8,4${tab}18,63${tab}137,86${tab}-99,97${tab}-99,97
c${tab}10,5${tab}14,90${tab}141,55${tab}-99,93${tab}-99,93
d${tab}29${tab}5,39${tab}150,92${tab}-99,79${tab}-99,79
e${tab}20${tab}7,82${tab}148,58${tab}-99,88${tab}-99,88
Καμία από αυτές${tab}${tab}${tab}${tab}56,52${tab}53,69
Σύνολο${tab}${tab}56,52${tab}725,61
Χειρότερο αποτέλεσμα${tab}${tab}${tab}${tab}${tab}-99,97
Προμήθεια αγοράς (%)${tab}5
TABLE
calculate "lay for a total stake of 50" 0 '1\t3\nX\t6\n2\t15\n' lay-stake --amount 50 <<TABLE
Επιλογή${tab}Απόδοση${tab}Ποσόν${tab}Υποχρέωση${tab}Αποτέλεσμα${tab}Μετά την προμήθεια
1${tab}3${tab}29,42${tab}58,84${tab}-38,26${tab}-38,26
X${tab}6${tab}14,70${tab}73,50${tab}-38,20${tab}-38,20
2${tab}15${tab}5,88${tab}82,32${tab}-38,20${tab}-38,20
Καμία από αυτές${tab}${tab}${tab}${tab}50,00${tab}50,00
Σύνολο${tab}${tab}50,00${tab}214,66
Χειρότερο αποτέλεσμα${tab}${tab}${tab}${tab}${tab}-38,26
Προμήθεια αγοράς (%)${tab}0
TABLE
calculate "lay for a total stake of 50 in steps of 0,5" 0 '1\t3\nX\t6\n2\t15\n' lay-stake --amount 50 --step 0,5 <<TABLE
Επιλογή${tab}Απόδοση${tab}Ποσόν${tab}Υποχρέωση${tab}Αποτέλεσμα${tab}Μετά την προμήθεια
1${tab}3${tab}30,00${tab}60,00${tab}-40,00${tab}-40,00
X${tab}6${tab}14,50${tab}72,50${tab}-37,00${tab}-37,00
2${tab}15${tab}5,50${tab}77,00${tab}-32,50${tab}-32,50
Καμία από αυτές${tab}${tab}${tab}${tab}50,00${tab}50,00
Σύνολο${tab}${tab}50,00${tab}209,50
Χειρότερο αποτέλεσμα${tab}${tab}${tab}${tab}${tab}-40,00
Προμήθεια αγοράς (%)${tab}0
TABLE
calculate "back dutch on an exchange" 0 'a\t3\nb\t4\n' exchange-dutch --amount 100 --commission 5 <<TABLE
Επιλογή${tab}Απόδοση${tab}Ποσόν${tab}Αποτέλεσμα${tab}Μετά την προμήθεια
a${tab}3${tab}57,14${tab}71,42${tab}67,84
b${tab}4${tab}42,86${tab}71,44${tab}67,86
Σύνολο${tab}${tab}100,00
Χειρότερο αποτέλεσμα${tab}${tab}${tab}${tab}67,84
Προμήθεια αγοράς (%)${tab}5
TABLE
calculate "back and lay, a normal bet" 0 'Νίκη\t2,5\t100\tnormal\t2,6\n' back-lay --commission 5 <<TABLE
Επιλογή${tab}Απόδοση υπέρ${tab}Ποσόν υπέρ${tab}Είδος${tab}Απόδοση κατά${tab}Ποσόν κατά${tab}Υποχρέωση${tab}Κερδίζει το υπέρ${tab}Μετά την προμήθεια${tab}Κερδίζει το κατά${tab}Μετά την προμήθεια
Νίκη${tab}2,5${tab}100${tab}Κανονικό${tab}2,6${tab}98,04${tab}156,86${tab}-6,86${tab}-6,86${tab}-1,96${tab}-6,86
Σύνολο${tab}${tab}${tab}${tab}${tab}98,04${tab}156,86
Χειρότερο αποτέλεσμα${tab}${tab}${tab}${tab}${tab}${tab}${tab}${tab}${tab}${tab}-6,86
Προμήθεια αγοράς (%)${tab}5
TABLE
calculate "back and lay, a free bet, stake not returned" 0 'Νίκη\t5\t10\tfree-snr\t5,2\n' back-lay --commission 5 <<TABLE
Επιλογή${tab}Απόδοση υπέρ${tab}Ποσόν υπέρ${tab}Είδος${tab}Απόδοση κατά${tab}Ποσόν κατά${tab}Υποχρέωση${tab}Κερδίζει το υπέρ${tab}Μετά την προμήθεια${tab}Κερδίζει το κατά${tab}Μετά την προμήθεια
Νίκη${tab}5${tab}10${tab}Δωρεάν, χωρίς το ποσόν${tab}5,2${tab}7,76${tab}32,59${tab}7,40${tab}7,40${tab}7,76${tab}7,37
Σύνολο${tab}${tab}${tab}${tab}${tab}7,76${tab}32,59
Χειρότερο αποτέλεσμα${tab}${tab}${tab}${tab}${tab}${tab}${tab}${tab}${tab}${tab}7,37
Προμήθεια αγοράς (%)${tab}5
TABLE
calculate "back and lay, a free bet, stake returned" 0 'Νίκη\t5\t10\tfree-sr\t5,2\n' back-lay --commission 5.0 --step 0.01 <<TABLE
Επιλογή${tab}Απόδοση υπέρ${tab}Ποσόν υπέρ${tab}Είδος${tab}Απόδοση κατά${tab}Ποσόν κατά${tab}Υποχρέωση${tab}Κερδίζει το υπέρ${tab}Μετά την προμήθεια${tab}Κερδίζει το κατά${tab}Μετά την προμήθεια
Νίκη${tab}5${tab}10${tab}Δωρεάν, με το ποσόν${tab}5,2${tab}9,71${tab}40,78${tab}9,21${tab}9,21${tab}9,71${tab}9,22
Σύνολο${tab}${tab}${tab}${tab}${tab}9,71${tab}40,78
Χειρότερο αποτέλεσμα${tab}${tab}${tab}${tab}${tab}${tab}${tab}${tab}${tab}${tab}9,21
Προμήθεια αγοράς (%)${tab}5,0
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

calculate "lay to a liability, odds of 1" 1 'a\t2\nb\t1\n' lay-liability --amount 100 --commission 5 <<TEXT
Απόδοση κατά, σημείο 2: η απόδοση πρέπει να είναι πάνω από 1.
TEXT
calculate "lay for a total stake, a negative amount" 1 'a\t2\n' lay-stake --amount -5 <<TEXT
Συνολικό ποσόν κατά: δεν είναι αριθμός ή είναι αρνητικό.
TEXT
calculate "back and lay, a back stake no number" 1 'a\t2,5\t100\tnormal\t2,6\nb\t2\tten\tfree-sr\t3\n' back-lay <<TEXT
Ποσόν υπέρ, σημείο 2: δεν είναι αριθμός ή είναι αρνητικό.
TEXT

# Stakes the bookmaker limits: a minimum on every row, a stake already placed.
calculate "Dutch, a minimum of 1 on every row" 0 '1\t1,30\t\t\t\t1\nX\t5,50\t\t\t\t1\n2\t12\t\t\t\t1\n' dutch --amount 10 --step 0.01 <<TABLE
$heading
1${tab}1,30${tab}9,46${tab}0${tab}7,28${tab}-5,4${tab}9,46${tab}0
X${tab}5,50${tab}9,46${tab}0${tab}1,72${tab}-5,4${tab}9,46${tab}0
2${tab}12${tab}12${tab}0${tab}1${tab}20${tab}12${tab}0
Απαιτούμενο Κεφάλαιο${tab}10
Ποσοστό βιβλίου${tab}103,43
Βήμα ποσού${tab}0,01
Κεφάλαιο${tab}10
Αδιάθετο κεφάλαιο${tab}0
TABLE
calculate "Dutch, 20 already placed on X" 0 '1\t2,10\nX\t3,40\t\t\t\t\t\t20\n2\t3,60\n' dutch --amount 100 --step 0.01 <<TABLE
$heading
1${tab}2,10${tab}106,11${tab}0${tab}50,53${tab}6,11${tab}106,11${tab}0
X${tab}3,40${tab}68${tab}0${tab}20${tab}-32${tab}68${tab}0
2${tab}3,60${tab}106,09${tab}0${tab}29,47${tab}6,09${tab}106,09${tab}0
Απαιτούμενο Κεφάλαιο${tab}100
Ποσοστό βιβλίου${tab}104,8
Βήμα ποσού${tab}0,01
Κεφάλαιο${tab}100
Αδιάθετο κεφάλαιο${tab}0
TABLE
calculate "Dutch, minimums above the capital" 1 '1\t2,10\t\t\t\t60\nX\t3,40\t\t\t\t50\n' dutch --amount 100 --step 0.01 <<TEXT
Σημεία 1, 2: τα ελάχιστα ποσά ξεπερνούν το κεφάλαιο κατά 10.
TEXT
calculate "Tolvan, a wanted return beyond the maximum" 1 '1\t2\t10\t\t1\t\t4\nX\t3,40\n' tolvan --amount 100 --step 0.01 <<TEXT
Σημείο 1: η ζητούμενη επιστροφή θέλει ποσό πάνω από το μέγιστο κατά 1.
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
calculate "Alternative with a minimum stake" 2 'a\t2\t10\nb\t3\t10\t\t\t1\n' alternative <<TEXT
line 2: alternative takes no minimum, maximum or locked stake
TEXT
calculate "fixed neither 1 nor 0" 2 'a\t2\t10\t\tyes\n' tolvan --amount 10 <<TEXT
line 1: fixed is 1 or 0
TEXT
calculate "lay for a total stake without one" 2 'a\t2\n' lay-stake <<TEXT
lay-stake needs --amount, the total stake
TEXT
calculate "back and lay with an amount" 2 'a\t2\t10\tnormal\t2\n' back-lay --amount 10 <<TEXT
back-lay takes no --amount
TEXT
calculate "a back bet of no kind" 2 'a\t2\t10\tfree\t2\n' back-lay <<TEXT
line 1: the back bet is normal, free-snr or free-sr, not 'free'
TEXT
calculate "a commission for the main window" 2 'a\t2\n' dutch --amount 10 --commission 5 <<TEXT
--commission is for the exchange modes
TEXT
calculate "a lay row with a wanted return" 2 'a\t2\t10\n' lay-stake --amount 10 <<TEXT
line 1: more than 2 fields for lay-stake
TEXT
calculate "nine rows" 2 '1\t2\n2\t2\n3\t2\n4\t2\n5\t2\n6\t2\n7\t2\n8\t2\n9\t2\n' dutch --amount 10 <<TEXT
at most 8 rows
TEXT

# The step chosen in the window is the default.
mkdir -p "$HOME/.config/Quorvane"
printf '[Stakes]\nstep=0.01\n' >>"$HOME/.config/Quorvane/Quorvane.conf"
calculate "Alternative, the chosen step" 0 'a\t11,5\t25\nb\t16\t25\n' alternative <<TABLE
$heading
a${tab}11,5${tab}25${tab}0${tab}2,18${tab}568,53${tab}25,07${tab}0
b${tab}16${tab}25${tab}0${tab}1,57${tab}569,86${tab}25,12${tab}0
Απαιτούμενο Κεφάλαιο${tab}3,75
Ποσοστό βιβλίου${tab}14,94
Βήμα ποσού${tab}0,01
Κεφάλαιο${tab}
Αδιάθετο κεφάλαιο${tab}
TABLE

# Under any other desktop language, with no language asked for in the
# settings file, the same table and message are English, with the decimal
# mark of LANG.
case "$LANG" in
  el_GR*) ;;
  *)
    printf '[Stakes]\nstep=0.01\n' >"$HOME/.config/Quorvane/Quorvane.conf"
    calculate "Alternative, the chosen step, in English" 0 'a\t11,5\t25\nb\t16\t25\n' alternative <<TABLE
Pick${tab}Odds${tab}Wanted Return${tab}Comm.${tab}Stake${tab}Profit Loss (%)${tab}Return${tab}Fixed return
a${tab}11,5${tab}25${tab}0${tab}2,18${tab}568,53${tab}25,07${tab}0
b${tab}16${tab}25${tab}0${tab}1,57${tab}569,86${tab}25,12${tab}0
Required Capital${tab}3,75
Book percentage${tab}14,94
Stake step${tab}0,01
Capital${tab}
Capital left unspent${tab}
TABLE
    calculate "Alternative, odds no number, in English" 1 'a\tx\t25\n' alternative <<TEXT
there are negative values or characters in some cells of Odds-Return-Commission.....Calculation stopped
TEXT
    ;;
esac
