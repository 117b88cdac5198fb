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
    <name>HelpPages</name>
    <message>
        <source>Dutch: ένα κεφάλαιο μοιράζεται σε όλα τα σημεία</source>
        <extracomment>The heading of the Help page on the button Dutch: one amount of money is spread over every selection typed. Dutch is the button&apos;s caption.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Οι αποδόσεις των σημείων</source>
        <extracomment>Points at the column of odds.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Προμήθεια 5&#xa0;% σε κάθε σημείο</source>
        <extracomment>Points at the column of commissions, where 5 is typed on every row. A narrow box.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Καθαρό κέρδος (%) ό,τι κι αν έρθει</source>
        <extracomment>Points at the column of net profit in percent, the same on every row after Dutch.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Τι παίρνετε πίσω αν έρθει</source>
        <extracomment>Points at the column of the wanted returns: the money paid back if that selection wins.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Πόσα παίζετε σε κάθε σημείο</source>
        <extracomment>Points at the column of the stakes.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Γράψτε το ποσό που θα παίξετε στο κουτί κάτω από το Dutch</source>
        <extracomment>Step 1 on the Dutch page: the capital is typed into the box below the button Dutch.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Πατήστε Dutch</source>
        <extracomment>Step 2 on the Dutch page; Dutch is the button&apos;s caption. A narrow box.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Το σύνολο που παίζεται (τα λεπτά κόβονται)</source>
        <extracomment>Points at the required capital: the sum of the stakes, each cut down to the cent.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternative: η ίδια επιστροφή σε κάθε σημείο</source>
        <extracomment>The heading of the Help page on the button Alternative with the same wanted return on every row. Alternative is the button&apos;s caption.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Γράψτε τις αποδόσεις</source>
        <extracomment>Step 1: the odds are typed into their column.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Προμήθεια: αριθμός από 0 έως 100 (5 σημαίνει 5&#xa0;%)</source>
        <extracomment>Step 3: what the commission column takes; a commission of 5 means 5 per cent.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Καθαρό κέρδος (%) αν έρθει το σημείο</source>
        <extracomment>Points at the column of net profit in percent, each row&apos;s for when that selection wins.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Γράψτε την ίδια επιστροφή σε κάθε σημείο, εδώ %1</source>
        <extracomment>Step 2: %1 is the amount typed on every row as the wanted return, e.g. 25.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Πατήστε Alternative</source>
        <extracomment>The last step: press the button Alternative (its caption).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Το κεφάλαιο που χρειάζεται</source>
        <extracomment>Points at the required capital: what the stakes need in all.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Παράδειγμα 1-X-2: κέρδος ό,τι κι αν έρθει</source>
        <extracomment>The heading of the Help page on a three-way market: home win (1), draw (X), away win (2).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Τα τρία σημεία: 1, X, 2</source>
        <extracomment>Points at the labels of the three rows: 1, X and 2.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Μία επιστροφή, %1, και στα τρία</source>
        <extracomment>%1 is the wanted return typed on all three rows, e.g. 25.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Το ίδιο κέρδος, %1&#xa0;%, ό,τι κι αν έρθει</source>
        <extracomment>%1 is the net profit in percent that every row shows, e.g. 3,43.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Οι αποδόσεις</source>
        <extracomment>Points at the column of odds. A narrow box.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Το κεφάλαιο που χρειάζεται: %1</source>
        <extracomment>Points at the required capital; %1 is its amount, e.g. 24,17.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternative: διαφορετική επιστροφή σε κάθε σημείο</source>
        <extracomment>The heading of the Help page on the button Alternative with a different wanted return on each row.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Τα βελάκια αλλάζουν το σημείο: σκορ, 1-X-2, Over, Under</source>
        <extracomment>Points at the two arrows beside a row&apos;s label, which step it through scores, 1, X, 2, Over and Under.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Η επιστροφή που θέλετε από κάθε σημείο</source>
        <extracomment>Points at the column of wanted returns.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Πράσινο: κέρδος (%), κόκκινο: ζημία (%)</source>
        <extracomment>Points at the profit column: its cells are green for a profit, red for a loss.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Αποδόσεις</source>
        <extracomment>Points at the column of odds. A narrow box.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Προμήθεια 5&#xa0;%</source>
        <extracomment>Points at the column of commissions, 5 on every row. A narrow box.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Εδώ δεχόμαστε μικρή ζημία σε κάποια σκορ για μεγάλο κέρδος σε άλλα.</source>
        <extracomment>Below the window: the returns chosen here lose a little on some scores to win much on others.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Δύο παράθυρα μαζί, και η πινέζα</source>
        <extracomment>The heading of the Help page that shows two copies of the program open at once, and the pin in the window&apos;s corner that keeps a window in front of all others.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Πινέζα αριστερά: κανονικό παράθυρο</source>
        <extracomment>Under a magnified pin that points left.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Πινέζα κάτω: πάντα μπροστά</source>
        <extracomment>Under a magnified pin that points down: that window stays in front of the others.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Μπορείτε να ανοίξετε το πρόγραμμα δύο φορές, π.χ. για δύο αγώνες. Στο κλείσιμο αποθηκεύονται τα στοιχεία του παραθύρου που κλείνει τελευταίο.</source>
        <extracomment>Two windows of the program may be open at once; at the close the grid of the window closed last is the one kept for the next start.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Πατήστε την πινέζα μία φορά: δείχνει κάτω και το παράθυρο μένει πάνω από όλα τα άλλα. Πατήστε την ξανά: δείχνει πάλι αριστερά.</source>
        <extracomment>How the pin works: one click turns it down and keeps the window on top; another turns it back.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolvan: κρατήστε σταθερές όποιες επιστροφές θέλετε</source>
        <extracomment>The heading of the Help page on the button Tolvan: some rows keep their wanted return and the others share the rest of the capital. Tolvan is the button&apos;s caption.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Γράψτε την επιστροφή που θέλετε στις σειρές που μένουν σταθερές, και 0 στις άλλες</source>
        <extracomment>Step 2: the rows whose return must stay get it typed, the others 0.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Γράψτε την προμήθεια</source>
        <extracomment>Step 4: the commission column.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Πατήστε Tolvan</source>
        <extracomment>Step 5: press the button Tolvan (its caption). A narrow box.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Τσεκάρετε τις σταθερές σειρές</source>
        <extracomment>Step 3: tick the box of each row whose return stays fixed. A narrow box.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Γράψτε το κεφάλαιο στο κουτί κάτω από το Dutch</source>
        <extracomment>Step 1 on the Tolvan page: the capital goes into the box below the button Dutch.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Προσοχή: τα Dutch και Alternative ξετσεκάρουν όλες τις σειρές.</source>
        <extracomment>A warning: pressing Dutch or Alternative clears the ticks of every row.</extracomment>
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
    <message numerus="yes">
        <source>Γράφτηκαν %n στοιχήματα στο %1.</source>
        <extracomment>%n is how many bets were written, %1 the file.</extracomment>
        <translation>
            <numerusform>Γράφτηκε %n στοίχημα στο %1.</numerusform>
            <numerusform>Γράφτηκαν %n στοιχήματα στο %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Εισήχθησαν %n στοιχήματα.</source>
        <translation>
            <numerusform>Εισήχθη %n στοίχημα.</numerusform>
            <numerusform>Εισήχθησαν %n στοιχήματα.</numerusform>
        </translation>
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
        <source>Ανταλλακτήριο…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Σταθερή επιστροφή</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Δωρεάν προσφορά του   %1</source>
        <extracomment>On the bottom strip: %1 is the maker&apos;s web address; the blanks before it are part of the strip&apos;s layout.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Δεν χώρεσαν και έμειναν έξω: %1, %2</source>
        <extracomment>A tooltip after a paste: %1 is how many lines found no row, %2 how many fields found no cell.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n γραμμές</source>
        <extracomment>Lines of a pasted text that found no row, in the tooltip &quot;Left out, as they did not fit: ...&quot;.</extracomment>
        <translation>
            <numerusform>%n γραμμή</numerusform>
            <numerusform>%n γραμμές</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n πεδία</source>
        <extracomment>Fields of a pasted text that found no cell to the right of a row, in the same tooltip.</extracomment>
        <translation>
            <numerusform>%n πεδίο</numerusform>
            <numerusform>%n πεδία</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Δεν χώρεσαν και έμειναν έξω: %n γραμμές</source>
        <extracomment>A tooltip after a paste: the lines of the pasted text that found no row.</extracomment>
        <translation>
            <numerusform>Δεν χώρεσαν και έμειναν έξω: %n γραμμή</numerusform>
            <numerusform>Δεν χώρεσαν και έμειναν έξω: %n γραμμές</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Δεν χώρεσαν και έμειναν έξω: %n πεδία</source>
        <extracomment>A tooltip after a paste: the fields of the pasted text that found no cell to the right of a row.</extracomment>
        <translation>
            <numerusform>Δεν χώρεσαν και έμειναν έξω: %n πεδίο</numerusform>
            <numerusform>Δεν χώρεσαν και έμειναν έξω: %n πεδία</numerusform>
        </translation>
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
