<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el" sourcelanguage="el">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betting Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright © 2016. All rights reserved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If there are any problems with this</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>product, please don&apos;t hesitate to </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>contact us.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web Site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programmer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Σημείο %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Προηγούμενο σημείο, σημείο %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Επόμενο σημείο, σημείο %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Απόδοση, σημείο %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ζητούμενη επιστροφή, σημείο %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Σταθερή επιστροφή, σημείο %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Προμήθεια, σημείο %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ποσόν στοιχήματος, σημείο %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Κέρδος ή ζημία %, σημείο %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Κεφάλαιο</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Απαιτούμενο κεφάλαιο</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Πλαίσιο υπολογισμών</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Πάντα μπροστά</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>κέρδος</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ζημία</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, σημείο %2</source>
        <extracomment>For screen readers: a column&apos;s heading, then the row&apos;s number.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Analysis</name>
    <message>
        <source>Ανάλυση</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ποσοστό βιβλίου</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Βήμα ποσού</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ποσοστό βιβλίου: –</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ποσοστό βιβλίου: %1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>όλα τα αποτελέσματα κερδίζουν</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>όπως πληκτρολογούνται</source>
        <extracomment>The stake step that leaves the stakes as the calculations give them.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>άλλο ποσό</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>μη δεκτό: ακέραια λεπτά πάνω από 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Σημείο</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ποσό</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Επιστροφή</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Κέρδος</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Κέρδος %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Σύνολο ποσών</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Κεφάλαιο</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Αδιάθετο κεφάλαιο</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Χαμηλότερη επιστροφή</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Υψηλότερη επιστροφή</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Χαμηλότερο κέρδος</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Υψηλότερο κέρδος</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>όλα τα επιλεγμένα αποτελέσματα κερδίζουν</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>κάθε άλλο αποτέλεσμα χάνει όλα τα ποσά</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>κάθε άλλο αποτέλεσμα χάνει όλα τα ποσά: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DisplayStart</name>
    <message>
        <source>κενό</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>κανένα</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>δεν ανοίγει καμία γραφική οθόνη (DISPLAY=%1): το πρόγραμμα χρειάζεται γραφικό περιβάλλον.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>δεν ανοίγει καμία γραφική οθόνη (-display %1): το πρόγραμμα χρειάζεται γραφικό περιβάλλον.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>δεν ανοίγει καμία γραφική οθόνη (WAYLAND_DISPLAY=%1): το πρόγραμμα χρειάζεται γραφικό περιβάλλον.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>δεν υπάρχει πρόσθετο γραφικής πλατφόρμας «%1» (%2): το πρόγραμμα ανοίγει με ένα από τα %3.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Exchange</name>
    <message>
        <source>Επιλογή</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Απόδοση</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ποσόν</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Υποχρέωση</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Αποτέλεσμα</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Μετά την προμήθεια</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Απόδοση υπέρ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ποσόν υπέρ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Είδος</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Απόδοση κατά</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ποσόν κατά</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Κερδίζει το υπέρ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Κερδίζει το κατά</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Καμία από αυτές</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Σύνολο</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Χειρότερο αποτέλεσμα</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Προμήθεια αγοράς (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Κανονικό</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Δωρεάν, χωρίς το ποσόν</source>
        <extracomment>A free bet whose stake is not paid back with the winnings.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Δωρεάν, με το ποσόν</source>
        <extracomment>A free bet whose stake is paid back with the winnings.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Υπολογισμός ανταλλακτηρίου</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Τρόπος</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Κατά σε όλες, με όριο υποχρέωσης</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Κατά σε όλες, για συνολικό ποσόν</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dutch υπέρ στο ανταλλακτήριο</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Υπέρ και κατά (αντιστοιχισμένα στοιχήματα)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Μέγιστη ζημία (υποχρέωση)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Συνολικό ποσόν κατά</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Κεφάλαιο</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Υπολογισμός</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Σύνολο ποσών</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Σύνολο υποχρεώσεων</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Καμία γραμμή δεν έχει απόδοση.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: δεν είναι αριθμός ή είναι αρνητικό.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: η απόδοση πρέπει να είναι πάνω από 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: η προμήθεια πρέπει να είναι κάτω από 100 %.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Το ποσοστό βιβλίου των σημείων είναι 100 % ή πάνω: η ζημία δεν φτάνει ποτέ το όριο.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: το ποσό δεν φτάνει ούτε για ένα βήμα.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>η γραμμή %1 δεν είναι του αρχείου ανταλλακτηρίου</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ledger</name>
    <message>
        <source>Το βιβλίο στοιχημάτων %1 δεν ανοίγει: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Το βιβλίο στοιχημάτων %1 δεν διαβάζεται (%2)· φυλάχτηκε ως %3 και ξεκινά νέο βιβλίο.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>γράφτηκε από νεότερη έκδοση του προγράμματος (μορφή %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Βιβλίο στοιχημάτων</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Από</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Έως</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Αναζήτηση</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Εξαγωγή CSV…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Εισαγωγή CSV…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Στοιχήματα</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ημερομηνία</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Γεγονός</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Υπολογισμός</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ποντάρισμα</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Έκβαση</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Κέρδος</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Προμήθεια</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Υπόλοιπο</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ανοιχτό</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Άκυρο</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Κανένα δεν κερδίζει</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Κερδίζει: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ποντάρισμα %1 · Επιστροφές %2 · Κέρδος %3 · Απόδοση επένδυσης %4 · Προμήθεια %5 · Μέγιστη πτώση %6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Σωρευτικό κέρδος</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Κέρδος ανά μήνα</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Γράφτηκαν %1 στοιχήματα στο %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Εισήχθησαν %1 στοιχήματα.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Δεν εισήχθη τίποτα: δεν διαβάζονται οι γραμμές %1 του αρχείου.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Το αρχείο %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Αρχεία CSV (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Το βιβλίο στοιχημάτων δεν γράφτηκε: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Καταγραφή στο βιβλίο</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Βιβλίο στοιχημάτων…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Καταγράφηκε: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Δεν υπάρχουν ποσά στοιχημάτων για καταγραφή.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Σημείο</source>
        <extracomment>The heading of the column of the selections&apos; own labels (1, X, 2, a score); a narrow column.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Απόδοση</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ζητούμενη Επιστροφή</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Προμήθεια</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ποσον       Στοιχηματος</source>
        <extracomment>The column of the stakes; the run of blanks breaks the heading over two lines.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Κερδος    Ζημια (%)</source>
        <extracomment>The column of net profit or loss in percent of the capital; the run of blanks breaks the heading over two lines, in a narrow column.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvane  {Tolvan Ferlin  (1 στα 8 σημεία)}</source>
        <extracomment>The main window&apos;s title: the program&apos;s name, the name of its special calculation and the number of selections it takes.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Δωρεάν προσφορά του</source>
        <extracomment>On the bottom strip, before the maker&apos;s web address.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Απαιτούμενο Κεφάλαιο</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Σκόρ, 1-Χ-2, Over, Under</source>
        <extracomment>Tooltip of the labels&apos; column: the kinds of selection a bettor writes there.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>η απόδοση του σημείου</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ζητούμενη επιστροφή χρημάτων</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>αν υπάρχει αλλιώς 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>το ποσόν που θα παίξουμε</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>καθαρό κέρδος ή ζημία</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Τσεκαρισμένο = Σταθερη τιμή</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolvan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ειδική επιλογή Dutching Tolvan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvane</source>
        <extracomment>Tooltip of the button &quot;Alternative&quot;: the program&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dutch για X κεφαλαιο</source>
        <extracomment>Tooltip of the button &quot;Dutch&quot;: the stakes for a capital that the user types.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Περί</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Βοήθεια</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Καθάρισμα ολων</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On Top</source>
        <extracomment>Tooltip of the pin that keeps the window above the others.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Αυτή η επιφάνεια εργασίας δεν προσφέρει το «Πάντα μπροστά».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Αντιγραφή πίνακα</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ανάλυση…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ως %1 χαρακτήρες σε κάθε κελί: τα υπόλοιπα αγνοήθηκαν</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 γραμμή</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 γραμμές</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 πεδίο</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 πεδία</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Δεν χώρεσαν και έμειναν έξω: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ανταλλακτήριο…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Σταθερή επιστροφή</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source> ΛΑΘΟΣ</source>
        <extracomment>Title of the error boxes; the blank before it is the program&apos;s own.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ΚΑΘΑΡΙΣΜΑ ΔΕΔΟΜΕΝΩΝ</source>
        <extracomment>Title of the box that asks before &quot;Clear&quot; empties the grid.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>υπαρχουν αρνητικες τιμες ή χαρακτηρες σε καποια κελια των Αποδοση-Επιστροφη-Προμηθεια.....Διακοπη υπολογισμων</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>υπαρχουν αρνητικες τιμες ή χαρακτηρες σε καποια κελια των Αποδοση-Επιστροφη-Προμηθεια-κεφαλαιο Dutch.....Διακοπη υπολογισμων</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Το δεκαδικό σύμβολο είναι το «%1».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Δεν μπορει να βγει αποτελεσμα με αυτες τις επιλογες.....Διακοπη υπολογισμων</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>θα διαγραφουν ολες οι τιμες των δεδομενων.......Να συνεχισω ?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SavedGrid</name>
    <message>
        <source>Το αρχείο %1 δεν αποθηκεύτηκε: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ο πίνακας δεν αποθηκεύτηκε: δεν βρέθηκε φάκελος δεδομένων (ούτε HOME ούτε χρήστης)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Το αρχείο %1 δεν αποθηκεύτηκε: το παλιό αρχείο δεν διαβάστηκε και δεν μετακινήθηκε, οπότε μένει όπως ήταν</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Το αρχείο %1 δεν διαβάστηκε: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Το αρχείο %1 δεν διαβάστηκε: %2. Φυλάχτηκε ως %3 και ο πίνακας ξεκινά με τις αρχικές τιμές.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Το αρχείο %1 δεν διαβάστηκε: %2. Δεν μετακινήθηκε, και ο πίνακας δεν θα αποθηκευτεί πάνω του.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Το αρχείο %1 δεν διαβάστηκε και δεν θα αντικατασταθεί: %2. Ο πίνακας φυλάσσεται στο %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>φάκελος</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>συσκευή</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>σωλήνωση (fifo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>υποδοχή (socket)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ειδικό αρχείο</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>δεν είναι κανονικό αρχείο αλλά %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>οδηγεί στο %1, που δεν είναι κανονικό αρχείο αλλά %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>είναι συμβολικός σύνδεσμος άλλου χρήστη (uid %1), που δεν ακολουθείται</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>είναι μεγαλύτερο από %1 byte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>δεν διαβάζεται (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>η γραμμή %1 έχει περισσότερους από %2 χαρακτήρες</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ο φάκελος %1 ανήκει σε άλλον χρήστη (uid %2) και δεν χρησιμοποιείται. Ο πίνακας και οι ρυθμίσεις φυλάσσονται στον φάκελο του χρήστη, %3.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Το αρχείο ρυθμίσεων %1 δεν διαβάστηκε: %2. Φυλάχτηκε ως %3 και ισχύουν οι αρχικές ρυθμίσεις.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Το αρχείο ρυθμίσεων %1 δεν διαβάστηκε: %2. Ισχύουν οι αρχικές ρυθμίσεις, που δεν θα αποθηκευτούν πάνω του.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Οι ρυθμίσεις δεν αποθηκεύτηκαν στο %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StakeLimits</name>
    <message>
        <source>ελάχιστο ποσό</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>μέγιστο ποσό</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>κλειδωμένο ποσό</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Σημείο %1, %2: δεν είναι αριθμός ή είναι αρνητικό.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Σημείο %1: κανένα ποσό σε βήματα δεν χωρά από το ελάχιστο ως το μέγιστο (το ελάχιστο ξεπερνά το μέγιστο κατά %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Σημεία %1: τα ελάχιστα ποσά ξεπερνούν το κεφάλαιο κατά %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Σημείο %1: το ελάχιστο ποσό ξεπερνά το κεφάλαιο κατά %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Σημεία %1: τα κλειδωμένα ποσά ξεπερνούν το κεφάλαιο κατά %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Σημείο %1: το κλειδωμένο ποσό ξεπερνά το κεφάλαιο κατά %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Σημείο %1: η ζητούμενη επιστροφή θέλει ποσό πάνω από το μέγιστο κατά %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ελάχιστο</source>
        <extracomment>Heading of the analysis window&apos;s column of each row&apos;s smallest stake the bookmaker takes; short.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Μέγιστο</source>
        <extracomment>Heading of the column of each row&apos;s largest stake the bookmaker takes; short.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Κλειδωμένο</source>
        <extracomment>Heading of the column of a stake already placed, which &quot;Dutch&quot; and &quot;Tolvan&quot; keep; short.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ελάχιστο ποσό, σημείο %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Μέγιστο ποσό, σημείο %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Κλειδωμένο ποσό, σημείο %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Όρια ποσών</source>
        <extracomment>On the main window&apos;s bottom strip while a stake limit is set; short.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Αν έρθει το «%1», χάνετε %2.</source>
        <extracomment>%1 is a row&apos;s label (an outcome), %2 an amount of money.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Αν έρθει το σημείο %1, χάνετε %2.</source>
        <extracomment>%1 is the number of a row without a label, %2 an amount of money.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>η γραμμή %1 δεν είναι του αρχείου ορίων ποσών</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
