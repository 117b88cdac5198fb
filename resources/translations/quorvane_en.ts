<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="el">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Betting Calculator</source>
        <translation>Betting Calculator</translation>
    </message>
    <message>
        <source>Copyright © 2016. All rights reserved.</source>
        <translation>Copyright © 2016. All rights reserved.</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>If there are any problems with this</source>
        <translation>If there are any problems with this</translation>
    </message>
    <message>
        <source>product, please don&apos;t hesitate to </source>
        <translation>product, please don&apos;t hesitate to </translation>
    </message>
    <message>
        <source>contact us.</source>
        <translation>contact us.</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Web Site</source>
        <translation>Web Site</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Programmer</source>
        <translation>Programmer</translation>
    </message>
</context>
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Σημείο %1</source>
        <translation>Selection %1</translation>
    </message>
    <message>
        <source>Προηγούμενο σημείο, σημείο %1</source>
        <translation>Previous selection, selection %1</translation>
    </message>
    <message>
        <source>Επόμενο σημείο, σημείο %1</source>
        <translation>Next selection, selection %1</translation>
    </message>
    <message>
        <source>Απόδοση, σημείο %1</source>
        <translation>Odds, selection %1</translation>
    </message>
    <message>
        <source>Ζητούμενη επιστροφή, σημείο %1</source>
        <translation>Wanted return, selection %1</translation>
    </message>
    <message>
        <source>Σταθερή επιστροφή, σημείο %1</source>
        <translation>Fixed return, selection %1</translation>
    </message>
    <message>
        <source>Προμήθεια, σημείο %1</source>
        <translation>Commission, selection %1</translation>
    </message>
    <message>
        <source>Ποσόν στοιχήματος, σημείο %1</source>
        <translation>Stake, selection %1</translation>
    </message>
    <message>
        <source>Κέρδος ή ζημία %, σημείο %1</source>
        <translation>Profit or loss %, selection %1</translation>
    </message>
    <message>
        <source>Κεφάλαιο</source>
        <translation>Capital</translation>
    </message>
    <message>
        <source>Απαιτούμενο κεφάλαιο</source>
        <translation>Required capital</translation>
    </message>
    <message>
        <source>Πλαίσιο υπολογισμών</source>
        <translation>Calculations panel</translation>
    </message>
    <message>
        <source>Πάντα μπροστά</source>
        <translation>Always on top</translation>
    </message>
    <message>
        <source>κέρδος</source>
        <translation>profit</translation>
    </message>
    <message>
        <source>ζημία</source>
        <translation>loss</translation>
    </message>
    <message>
        <source>%1, σημείο %2</source>
        <extracomment>For screen readers: a column&apos;s heading, then the row&apos;s number.</extracomment>
        <translation>%1, selection %2</translation>
    </message>
</context>
<context>
    <name>Analysis</name>
    <message>
        <source>Ανάλυση</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <source>Ποσοστό βιβλίου</source>
        <translation>Book percentage</translation>
    </message>
    <message>
        <source>Βήμα ποσού</source>
        <translation>Stake step</translation>
    </message>
    <message>
        <source>Ποσοστό βιβλίου: –</source>
        <translation>Book percentage: –</translation>
    </message>
    <message>
        <source>Ποσοστό βιβλίου: %1 %</source>
        <translation>Book percentage: %1 %</translation>
    </message>
    <message>
        <source>όλα τα αποτελέσματα κερδίζουν</source>
        <translation>every outcome wins</translation>
    </message>
    <message>
        <source>όπως πληκτρολογούνται</source>
        <extracomment>The stake step that leaves the stakes as the calculations give them.</extracomment>
        <translation>as typed</translation>
    </message>
    <message>
        <source>άλλο ποσό</source>
        <translation>other amount</translation>
    </message>
    <message>
        <source>μη δεκτό: ακέραια λεπτά πάνω από 0</source>
        <translation>refused: whole cents above 0</translation>
    </message>
    <message>
        <source>Σημείο</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>Ποσό</source>
        <translation>Stake</translation>
    </message>
    <message>
        <source>Επιστροφή</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Κέρδος</source>
        <translation>Profit</translation>
    </message>
    <message>
        <source>Κέρδος %</source>
        <translation>Profit %</translation>
    </message>
    <message>
        <source>Σύνολο ποσών</source>
        <translation>Sum of stakes</translation>
    </message>
    <message>
        <source>Κεφάλαιο</source>
        <translation>Capital</translation>
    </message>
    <message>
        <source>Αδιάθετο κεφάλαιο</source>
        <translation>Capital left unspent</translation>
    </message>
    <message>
        <source>Χαμηλότερη επιστροφή</source>
        <translation>Lowest return</translation>
    </message>
    <message>
        <source>Υψηλότερη επιστροφή</source>
        <translation>Highest return</translation>
    </message>
    <message>
        <source>Χαμηλότερο κέρδος</source>
        <translation>Lowest profit</translation>
    </message>
    <message>
        <source>Υψηλότερο κέρδος</source>
        <translation>Highest profit</translation>
    </message>
    <message>
        <source>όλα τα επιλεγμένα αποτελέσματα κερδίζουν</source>
        <translation>every chosen outcome wins</translation>
    </message>
    <message>
        <source>κάθε άλλο αποτέλεσμα χάνει όλα τα ποσά</source>
        <translation>any other outcome loses every stake</translation>
    </message>
    <message>
        <source>κάθε άλλο αποτέλεσμα χάνει όλα τα ποσά: %1</source>
        <translation>any other outcome loses every stake: %1</translation>
    </message>
</context>
<context>
    <name>DisplayStart</name>
    <message>
        <source>κενό</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>κανένα</source>
        <translation>none</translation>
    </message>
    <message>
        <source>δεν ανοίγει καμία γραφική οθόνη (DISPLAY=%1): το πρόγραμμα χρειάζεται γραφικό περιβάλλον.
</source>
        <translation>no graphical display can be opened (DISPLAY=%1): the program needs a graphical desktop.
</translation>
    </message>
    <message>
        <source>δεν ανοίγει καμία γραφική οθόνη (-display %1): το πρόγραμμα χρειάζεται γραφικό περιβάλλον.
</source>
        <translation>no graphical display can be opened (-display %1): the program needs a graphical desktop.
</translation>
    </message>
    <message>
        <source>δεν ανοίγει καμία γραφική οθόνη (WAYLAND_DISPLAY=%1): το πρόγραμμα χρειάζεται γραφικό περιβάλλον.
</source>
        <translation>no graphical display can be opened (WAYLAND_DISPLAY=%1): the program needs a graphical desktop.
</translation>
    </message>
    <message>
        <source>δεν υπάρχει πρόσθετο γραφικής πλατφόρμας «%1» (%2): το πρόγραμμα ανοίγει με ένα από τα %3.
</source>
        <translation>there is no window platform plugin “%1” (%2): the program opens with one of %3.
</translation>
    </message>
</context>
<context>
    <name>Exchange</name>
    <message>
        <source>Επιλογή</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>Απόδοση</source>
        <translation>Odds</translation>
    </message>
    <message>
        <source>Ποσόν</source>
        <translation>Stake</translation>
    </message>
    <message>
        <source>Υποχρέωση</source>
        <translation>Liability</translation>
    </message>
    <message>
        <source>Αποτέλεσμα</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Μετά την προμήθεια</source>
        <translation>After commission</translation>
    </message>
    <message>
        <source>Απόδοση υπέρ</source>
        <translation>Back odds</translation>
    </message>
    <message>
        <source>Ποσόν υπέρ</source>
        <translation>Back stake</translation>
    </message>
    <message>
        <source>Είδος</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Απόδοση κατά</source>
        <translation>Lay odds</translation>
    </message>
    <message>
        <source>Ποσόν κατά</source>
        <translation>Lay stake</translation>
    </message>
    <message>
        <source>Κερδίζει το υπέρ</source>
        <translation>Back wins</translation>
    </message>
    <message>
        <source>Κερδίζει το κατά</source>
        <translation>Lay wins</translation>
    </message>
    <message>
        <source>Καμία από αυτές</source>
        <translation>None of these</translation>
    </message>
    <message>
        <source>Σύνολο</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Χειρότερο αποτέλεσμα</source>
        <translation>Worst result</translation>
    </message>
    <message>
        <source>Προμήθεια αγοράς (%)</source>
        <translation>Market commission (%)</translation>
    </message>
    <message>
        <source>Κανονικό</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Δωρεάν, χωρίς το ποσόν</source>
        <extracomment>A free bet whose stake is not paid back with the winnings.</extracomment>
        <translation>Free, stake not returned</translation>
    </message>
    <message>
        <source>Δωρεάν, με το ποσόν</source>
        <extracomment>A free bet whose stake is paid back with the winnings.</extracomment>
        <translation>Free, stake returned</translation>
    </message>
    <message>
        <source>Υπολογισμός ανταλλακτηρίου</source>
        <translation>Exchange calculation</translation>
    </message>
    <message>
        <source>Τρόπος</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Κατά σε όλες, με όριο υποχρέωσης</source>
        <translation>Lay all, to a liability limit</translation>
    </message>
    <message>
        <source>Κατά σε όλες, για συνολικό ποσόν</source>
        <translation>Lay all, for a total stake</translation>
    </message>
    <message>
        <source>Dutch υπέρ στο ανταλλακτήριο</source>
        <translation>Back dutch at the exchange</translation>
    </message>
    <message>
        <source>Υπέρ και κατά (αντιστοιχισμένα στοιχήματα)</source>
        <translation>Back and lay (matched bets)</translation>
    </message>
    <message>
        <source>Μέγιστη ζημία (υποχρέωση)</source>
        <translation>Maximum loss (liability)</translation>
    </message>
    <message>
        <source>Συνολικό ποσόν κατά</source>
        <translation>Total lay stake</translation>
    </message>
    <message>
        <source>Κεφάλαιο</source>
        <translation>Capital</translation>
    </message>
    <message>
        <source>Υπολογισμός</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Σύνολο ποσών</source>
        <translation>Sum of stakes</translation>
    </message>
    <message>
        <source>Σύνολο υποχρεώσεων</source>
        <translation>Sum of liabilities</translation>
    </message>
    <message>
        <source>Καμία γραμμή δεν έχει απόδοση.</source>
        <translation>No row has odds.</translation>
    </message>
    <message>
        <source>%1: δεν είναι αριθμός ή είναι αρνητικό.</source>
        <translation>%1: not a number, or negative.</translation>
    </message>
    <message>
        <source>%1: η απόδοση πρέπει να είναι πάνω από 1.</source>
        <translation>%1: the odds must be above 1.</translation>
    </message>
    <message>
        <source>%1: η προμήθεια πρέπει να είναι κάτω από 100 %.</source>
        <translation>%1: the commission must be below 100 %.</translation>
    </message>
    <message>
        <source>Το ποσοστό βιβλίου των σημείων είναι 100 % ή πάνω: η ζημία δεν φτάνει ποτέ το όριο.</source>
        <translation>The book percentage of the selections is 100 % or above: the loss never reaches the limit.</translation>
    </message>
    <message>
        <source>%1: το ποσό δεν φτάνει ούτε για ένα βήμα.</source>
        <translation>%1: the amount is not enough for a single step.</translation>
    </message>
    <message>
        <source>η γραμμή %1 δεν είναι του αρχείου ανταλλακτηρίου</source>
        <translation>line %1 is not one of the exchange file</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
</context>
<context>
    <name>HelpPages</name>
    <message>
        <source>Dutch: ένα κεφάλαιο μοιράζεται σε όλα τα σημεία</source>
        <extracomment>The heading of the Help page on the button Dutch: one amount of money is spread over every selection typed. Dutch is the button&apos;s caption.</extracomment>
        <translation>Dutch: one capital shared over every selection</translation>
    </message>
    <message>
        <source>Οι αποδόσεις των σημείων</source>
        <extracomment>Points at the column of odds.</extracomment>
        <translation>The selections&apos; odds</translation>
    </message>
    <message>
        <source>Προμήθεια 5&#xa0;% σε κάθε σημείο</source>
        <extracomment>Points at the column of commissions, where 5 is typed on every row. A narrow box.</extracomment>
        <translation>5&#xa0;% commission on each selection</translation>
    </message>
    <message>
        <source>Καθαρό κέρδος (%) ό,τι κι αν έρθει</source>
        <extracomment>Points at the column of net profit in percent, the same on every row after Dutch.</extracomment>
        <translation>Net profit (%) whatever wins</translation>
    </message>
    <message>
        <source>Τι παίρνετε πίσω αν έρθει</source>
        <extracomment>Points at the column of the wanted returns: the money paid back if that selection wins.</extracomment>
        <translation>What you get back if it wins</translation>
    </message>
    <message>
        <source>Πόσα παίζετε σε κάθε σημείο</source>
        <extracomment>Points at the column of the stakes.</extracomment>
        <translation>What you stake on each selection</translation>
    </message>
    <message>
        <source>Γράψτε το ποσό που θα παίξετε στο κουτί κάτω από το Dutch</source>
        <extracomment>Step 1 on the Dutch page: the capital is typed into the box below the button Dutch.</extracomment>
        <translation>Type the amount you will stake in the box below Dutch</translation>
    </message>
    <message>
        <source>Πατήστε Dutch</source>
        <extracomment>Step 2 on the Dutch page; Dutch is the button&apos;s caption. A narrow box.</extracomment>
        <translation>Press Dutch</translation>
    </message>
    <message>
        <source>Το σύνολο που παίζεται (τα λεπτά κόβονται)</source>
        <extracomment>Points at the required capital: the sum of the stakes, each cut down to the cent.</extracomment>
        <translation>The total staked (cents cut off)</translation>
    </message>
    <message>
        <source>Alternative: η ίδια επιστροφή σε κάθε σημείο</source>
        <extracomment>The heading of the Help page on the button Alternative with the same wanted return on every row. Alternative is the button&apos;s caption.</extracomment>
        <translation>Alternative: the same return on every selection</translation>
    </message>
    <message>
        <source>Γράψτε τις αποδόσεις</source>
        <extracomment>Step 1: the odds are typed into their column.</extracomment>
        <translation>Type the odds</translation>
    </message>
    <message>
        <source>Προμήθεια: αριθμός από 0 έως 100 (5 σημαίνει 5&#xa0;%)</source>
        <extracomment>Step 3: what the commission column takes; a commission of 5 means 5 per cent.</extracomment>
        <translation>Commission: a number from 0 to 100 (5 means 5&#xa0;%)</translation>
    </message>
    <message>
        <source>Καθαρό κέρδος (%) αν έρθει το σημείο</source>
        <extracomment>Points at the column of net profit in percent, each row&apos;s for when that selection wins.</extracomment>
        <translation>Net profit (%) if the selection wins</translation>
    </message>
    <message>
        <source>Γράψτε την ίδια επιστροφή σε κάθε σημείο, εδώ %1</source>
        <extracomment>Step 2: %1 is the amount typed on every row as the wanted return, e.g. 25.</extracomment>
        <translation>Type the same return on every selection, here %1</translation>
    </message>
    <message>
        <source>Πατήστε Alternative</source>
        <extracomment>The last step: press the button Alternative (its caption).</extracomment>
        <translation>Press Alternative</translation>
    </message>
    <message>
        <source>Το κεφάλαιο που χρειάζεται</source>
        <extracomment>Points at the required capital: what the stakes need in all.</extracomment>
        <translation>The capital needed</translation>
    </message>
    <message>
        <source>Παράδειγμα 1-X-2: κέρδος ό,τι κι αν έρθει</source>
        <extracomment>The heading of the Help page on a three-way market: home win (1), draw (X), away win (2).</extracomment>
        <translation>A 1-X-2 example: a profit whatever the result</translation>
    </message>
    <message>
        <source>Τα τρία σημεία: 1, X, 2</source>
        <extracomment>Points at the labels of the three rows: 1, X and 2.</extracomment>
        <translation>The three selections: 1, X, 2</translation>
    </message>
    <message>
        <source>Μία επιστροφή, %1, και στα τρία</source>
        <extracomment>%1 is the wanted return typed on all three rows, e.g. 25.</extracomment>
        <translation>One return, %1, on all three</translation>
    </message>
    <message>
        <source>Το ίδιο κέρδος, %1&#xa0;%, ό,τι κι αν έρθει</source>
        <extracomment>%1 is the net profit in percent that every row shows, e.g. 3,43.</extracomment>
        <translation>The same profit, %1&#xa0;%, whatever wins</translation>
    </message>
    <message>
        <source>Οι αποδόσεις</source>
        <extracomment>Points at the column of odds. A narrow box.</extracomment>
        <translation>The odds</translation>
    </message>
    <message>
        <source>Το κεφάλαιο που χρειάζεται: %1</source>
        <extracomment>Points at the required capital; %1 is its amount, e.g. 24,17.</extracomment>
        <translation>The capital needed: %1</translation>
    </message>
    <message>
        <source>Alternative: διαφορετική επιστροφή σε κάθε σημείο</source>
        <extracomment>The heading of the Help page on the button Alternative with a different wanted return on each row.</extracomment>
        <translation>Alternative: a different return on each selection</translation>
    </message>
    <message>
        <source>Τα βελάκια αλλάζουν το σημείο: σκορ, 1-X-2, Over, Under</source>
        <extracomment>Points at the two arrows beside a row&apos;s label, which step it through scores, 1, X, 2, Over and Under.</extracomment>
        <translation>The arrows change the selection: score, 1-X-2, Over, Under</translation>
    </message>
    <message>
        <source>Η επιστροφή που θέλετε από κάθε σημείο</source>
        <extracomment>Points at the column of wanted returns.</extracomment>
        <translation>The return you want from each selection</translation>
    </message>
    <message>
        <source>Πράσινο: κέρδος (%), κόκκινο: ζημία (%)</source>
        <extracomment>Points at the profit column: its cells are green for a profit, red for a loss.</extracomment>
        <translation>Green: profit (%), red: loss (%)</translation>
    </message>
    <message>
        <source>Αποδόσεις</source>
        <extracomment>Points at the column of odds. A narrow box.</extracomment>
        <translation>Odds</translation>
    </message>
    <message>
        <source>Προμήθεια 5&#xa0;%</source>
        <extracomment>Points at the column of commissions, 5 on every row. A narrow box.</extracomment>
        <translation>Commission 5&#xa0;%</translation>
    </message>
    <message>
        <source>Εδώ δεχόμαστε μικρή ζημία σε κάποια σκορ για μεγάλο κέρδος σε άλλα.</source>
        <extracomment>Below the window: the returns chosen here lose a little on some scores to win much on others.</extracomment>
        <translation>Here a small loss on some scores is accepted for a large profit on others.</translation>
    </message>
    <message>
        <source>Δύο παράθυρα μαζί, και η πινέζα</source>
        <extracomment>The heading of the Help page that shows two copies of the program open at once, and the pin in the window&apos;s corner that keeps a window in front of all others.</extracomment>
        <translation>Two windows at once, and the pin</translation>
    </message>
    <message>
        <source>Πινέζα αριστερά: κανονικό παράθυρο</source>
        <extracomment>Under a magnified pin that points left.</extracomment>
        <translation>Pin pointing left: an ordinary window</translation>
    </message>
    <message>
        <source>Πινέζα κάτω: πάντα μπροστά</source>
        <extracomment>Under a magnified pin that points down: that window stays in front of the others.</extracomment>
        <translation>Pin pointing down: always in front</translation>
    </message>
    <message>
        <source>Μπορείτε να ανοίξετε το πρόγραμμα δύο φορές, π.χ. για δύο αγώνες. Στο κλείσιμο αποθηκεύονται τα στοιχεία του παραθύρου που κλείνει τελευταίο.</source>
        <extracomment>Two windows of the program may be open at once; at the close the grid of the window closed last is the one kept for the next start.</extracomment>
        <translation>You can open the program twice, e.g. for two matches. At closing, the figures of the window closed last are saved.</translation>
    </message>
    <message>
        <source>Πατήστε την πινέζα μία φορά: δείχνει κάτω και το παράθυρο μένει πάνω από όλα τα άλλα. Πατήστε την ξανά: δείχνει πάλι αριστερά.</source>
        <extracomment>How the pin works: one click turns it down and keeps the window on top; another turns it back.</extracomment>
        <translation>Click the pin once: it points down and the window stays above all the others. Click it again: it points left again.</translation>
    </message>
    <message>
        <source>Tolvan: κρατήστε σταθερές όποιες επιστροφές θέλετε</source>
        <extracomment>The heading of the Help page on the button Tolvan: some rows keep their wanted return and the others share the rest of the capital. Tolvan is the button&apos;s caption.</extracomment>
        <translation>Tolvan: keep whichever returns you want fixed</translation>
    </message>
    <message>
        <source>Γράψτε την επιστροφή που θέλετε στις σειρές που μένουν σταθερές, και 0 στις άλλες</source>
        <extracomment>Step 2: the rows whose return must stay get it typed, the others 0.</extracomment>
        <translation>Type the return you want in the rows that stay fixed, and 0 in the others</translation>
    </message>
    <message>
        <source>Γράψτε την προμήθεια</source>
        <extracomment>Step 4: the commission column.</extracomment>
        <translation>Type the commission</translation>
    </message>
    <message>
        <source>Πατήστε Tolvan</source>
        <extracomment>Step 5: press the button Tolvan (its caption). A narrow box.</extracomment>
        <translation>Press Tolvan</translation>
    </message>
    <message>
        <source>Τσεκάρετε τις σταθερές σειρές</source>
        <extracomment>Step 3: tick the box of each row whose return stays fixed. A narrow box.</extracomment>
        <translation>Tick the fixed rows</translation>
    </message>
    <message>
        <source>Γράψτε το κεφάλαιο στο κουτί κάτω από το Dutch</source>
        <extracomment>Step 1 on the Tolvan page: the capital goes into the box below the button Dutch.</extracomment>
        <translation>Type the capital in the box below Dutch</translation>
    </message>
    <message>
        <source>Προσοχή: τα Dutch και Alternative ξετσεκάρουν όλες τις σειρές.</source>
        <extracomment>A warning: pressing Dutch or Alternative clears the ticks of every row.</extracomment>
        <translation>Note: Dutch and Alternative untick every row.</translation>
    </message>
</context>
<context>
    <name>Ledger</name>
    <message>
        <source>Το βιβλίο στοιχημάτων %1 δεν ανοίγει: %2</source>
        <translation>The ledger %1 cannot be opened: %2</translation>
    </message>
    <message>
        <source>Το βιβλίο στοιχημάτων %1 δεν διαβάζεται (%2)· φυλάχτηκε ως %3 και ξεκινά νέο βιβλίο.</source>
        <translation>The ledger %1 cannot be read (%2); it was kept as %3 and a new ledger starts.</translation>
    </message>
    <message>
        <source>γράφτηκε από νεότερη έκδοση του προγράμματος (μορφή %1)</source>
        <translation>written by a newer version of the program (layout %1)</translation>
    </message>
    <message>
        <source>Βιβλίο στοιχημάτων</source>
        <translation>Ledger</translation>
    </message>
    <message>
        <source>Από</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Έως</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Αναζήτηση</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Εξαγωγή CSV…</source>
        <translation>Export CSV…</translation>
    </message>
    <message>
        <source>Εισαγωγή CSV…</source>
        <translation>Import CSV…</translation>
    </message>
    <message>
        <source>Στοιχήματα</source>
        <translation>Bets</translation>
    </message>
    <message>
        <source>Ημερομηνία</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Γεγονός</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>Υπολογισμός</source>
        <translation>Calculation</translation>
    </message>
    <message>
        <source>Ποντάρισμα</source>
        <translation>Staked</translation>
    </message>
    <message>
        <source>Έκβαση</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Κέρδος</source>
        <translation>Profit</translation>
    </message>
    <message>
        <source>Προμήθεια</source>
        <translation>Commission</translation>
    </message>
    <message>
        <source>Υπόλοιπο</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Ανοιχτό</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Άκυρο</source>
        <translation>Void</translation>
    </message>
    <message>
        <source>Κανένα δεν κερδίζει</source>
        <translation>None wins</translation>
    </message>
    <message>
        <source>Κερδίζει: %1</source>
        <translation>Won: %1</translation>
    </message>
    <message>
        <source>Ποντάρισμα %1 · Επιστροφές %2 · Κέρδος %3 · Απόδοση επένδυσης %4 · Προμήθεια %5 · Μέγιστη πτώση %6</source>
        <translation>Staked %1 · Returned %2 · Profit %3 · ROI %4 · Commission %5 · Largest drawdown %6</translation>
    </message>
    <message>
        <source>Σωρευτικό κέρδος</source>
        <translation>Cumulative profit</translation>
    </message>
    <message>
        <source>Κέρδος ανά μήνα</source>
        <translation>Profit by month</translation>
    </message>
    <message>
        <source>Δεν εισήχθη τίποτα: δεν διαβάζονται οι γραμμές %1 του αρχείου.</source>
        <translation>Nothing imported: lines %1 of the file cannot be read.</translation>
    </message>
    <message>
        <source>Το αρχείο %1: %2</source>
        <translation>The file %1: %2</translation>
    </message>
    <message>
        <source>Αρχεία CSV (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>Το βιβλίο στοιχημάτων δεν γράφτηκε: %1</source>
        <translation>The ledger was not written: %1</translation>
    </message>
    <message>
        <source>Καταγραφή στο βιβλίο</source>
        <translation>Record in the ledger</translation>
    </message>
    <message>
        <source>Βιβλίο στοιχημάτων…</source>
        <translation>Ledger…</translation>
    </message>
    <message>
        <source>Καταγράφηκε: %1</source>
        <translation>Recorded: %1</translation>
    </message>
    <message>
        <source>Δεν υπάρχουν ποσά στοιχημάτων για καταγραφή.</source>
        <translation>There are no stakes to record.</translation>
    </message>
    <message numerus="yes">
        <source>Γράφτηκαν %n στοιχήματα στο %1.</source>
        <extracomment>%n is how many bets were written, %1 the file.</extracomment>
        <translation>
            <numerusform>%n bet written to %1.</numerusform>
            <numerusform>%n bets written to %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Εισήχθησαν %n στοιχήματα.</source>
        <translation>
            <numerusform>%n bet imported.</numerusform>
            <numerusform>%n bets imported.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Σημείο</source>
        <extracomment>The heading of the column of the selections&apos; own labels (1, X, 2, a score); a narrow column.</extracomment>
        <translation>Pick</translation>
    </message>
    <message>
        <source>Απόδοση</source>
        <translation>Odds</translation>
    </message>
    <message>
        <source>Ζητούμενη Επιστροφή</source>
        <translation>Wanted Return</translation>
    </message>
    <message>
        <source>Προμήθεια</source>
        <translation>Comm.</translation>
    </message>
    <message>
        <source>Ποσον       Στοιχηματος</source>
        <extracomment>The column of the stakes; the run of blanks breaks the heading over two lines.</extracomment>
        <translation>Stake</translation>
    </message>
    <message>
        <source>Κερδος    Ζημια (%)</source>
        <extracomment>The column of net profit or loss in percent of the capital; the run of blanks breaks the heading over two lines, in a narrow column.</extracomment>
        <translation>Profit    Loss (%)</translation>
    </message>
    <message>
        <source>Quorvane  {Tolvan Ferlin  (1 στα 8 σημεία)}</source>
        <extracomment>The main window&apos;s title: the program&apos;s name, the name of its special calculation and the number of selections it takes.</extracomment>
        <translation>Quorvane  {Tolvan Ferlin  (1 to 8 selections)}</translation>
    </message>
    <message>
        <source>Απαιτούμενο Κεφάλαιο</source>
        <translation>Required Capital</translation>
    </message>
    <message>
        <source>Σκόρ, 1-Χ-2, Over, Under</source>
        <extracomment>Tooltip of the labels&apos; column: the kinds of selection a bettor writes there.</extracomment>
        <translation>Score, 1-X-2, Over, Under</translation>
    </message>
    <message>
        <source>η απόδοση του σημείου</source>
        <translation>the odds of the selection</translation>
    </message>
    <message>
        <source>ζητούμενη επιστροφή χρημάτων</source>
        <translation>the money wanted back</translation>
    </message>
    <message>
        <source>αν υπάρχει αλλιώς 0</source>
        <translation>commission if any, else 0</translation>
    </message>
    <message>
        <source>το ποσόν που θα παίξουμε</source>
        <translation>the amount we will stake</translation>
    </message>
    <message>
        <source>καθαρό κέρδος ή ζημία</source>
        <translation>net profit or loss</translation>
    </message>
    <message>
        <source>Τσεκαρισμένο = Σταθερη τιμή</source>
        <translation>Ticked = fixed value</translation>
    </message>
    <message>
        <source>Tolvan</source>
        <translation>Tolvan</translation>
    </message>
    <message>
        <source>Ειδική επιλογή Dutching Tolvan</source>
        <translation>Special Dutching choice Tolvan</translation>
    </message>
    <message>
        <source>Alternative</source>
        <translation>Alternative</translation>
    </message>
    <message>
        <source>Quorvane</source>
        <extracomment>Tooltip of the button &quot;Alternative&quot;: the program&apos;s name.</extracomment>
        <translation>Quorvane</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Dutch</translation>
    </message>
    <message>
        <source>Dutch για X κεφαλαιο</source>
        <extracomment>Tooltip of the button &quot;Dutch&quot;: the stakes for a capital that the user types.</extracomment>
        <translation>Dutch for a capital of X</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Περί</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Βοήθεια</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Καθάρισμα ολων</source>
        <translation>Clear everything</translation>
    </message>
    <message>
        <source>On Top</source>
        <extracomment>Tooltip of the pin that keeps the window above the others.</extracomment>
        <translation>On Top</translation>
    </message>
    <message>
        <source>Αυτή η επιφάνεια εργασίας δεν προσφέρει το «Πάντα μπροστά».</source>
        <translation>This desktop does not offer “Always on top”.</translation>
    </message>
    <message>
        <source>Αντιγραφή πίνακα</source>
        <translation>Copy table</translation>
    </message>
    <message>
        <source>Ανάλυση…</source>
        <translation>Analysis…</translation>
    </message>
    <message>
        <source>Ως %1 χαρακτήρες σε κάθε κελί: τα υπόλοιπα αγνοήθηκαν</source>
        <translation>At most %1 characters in each cell: the rest were left out</translation>
    </message>
    <message>
        <source>Ανταλλακτήριο…</source>
        <translation>Exchange…</translation>
    </message>
    <message>
        <source>Σταθερή επιστροφή</source>
        <translation>Fixed return</translation>
    </message>
    <message>
        <source>Δωρεάν προσφορά του   %1</source>
        <extracomment>On the bottom strip: %1 is the maker&apos;s web address; the blanks before it are part of the strip&apos;s layout.</extracomment>
        <translation>A free offer from   %1</translation>
    </message>
    <message>
        <source>Δεν χώρεσαν και έμειναν έξω: %1, %2</source>
        <extracomment>A tooltip after a paste: %1 is how many lines found no row, %2 how many fields found no cell.</extracomment>
        <translation>Left out, as they did not fit: %1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n γραμμές</source>
        <extracomment>Lines of a pasted text that found no row, in the tooltip &quot;Left out, as they did not fit: ...&quot;.</extracomment>
        <translation>
            <numerusform>%n line</numerusform>
            <numerusform>%n lines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n πεδία</source>
        <extracomment>Fields of a pasted text that found no cell to the right of a row, in the same tooltip.</extracomment>
        <translation>
            <numerusform>%n field</numerusform>
            <numerusform>%n fields</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Δεν χώρεσαν και έμειναν έξω: %n γραμμές</source>
        <extracomment>A tooltip after a paste: the lines of the pasted text that found no row.</extracomment>
        <translation>
            <numerusform>Left out, as it did not fit: %n line</numerusform>
            <numerusform>Left out, as they did not fit: %n lines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Δεν χώρεσαν και έμειναν έξω: %n πεδία</source>
        <extracomment>A tooltip after a paste: the fields of the pasted text that found no cell to the right of a row.</extracomment>
        <translation>
            <numerusform>Left out, as it did not fit: %n field</numerusform>
            <numerusform>Left out, as they did not fit: %n fields</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source> ΛΑΘΟΣ</source>
        <extracomment>Title of the error boxes; the blank before it is the program&apos;s own.</extracomment>
        <translation> ERROR</translation>
    </message>
    <message>
        <source> ΚΑΘΑΡΙΣΜΑ ΔΕΔΟΜΕΝΩΝ</source>
        <extracomment>Title of the box that asks before &quot;Clear&quot; empties the grid.</extracomment>
        <translation> CLEARING DATA</translation>
    </message>
    <message>
        <source>υπαρχουν αρνητικες τιμες ή χαρακτηρες σε καποια κελια των Αποδοση-Επιστροφη-Προμηθεια.....Διακοπη υπολογισμων</source>
        <translation>there are negative values or characters in some cells of Odds-Return-Commission.....Calculation stopped</translation>
    </message>
    <message>
        <source>υπαρχουν αρνητικες τιμες ή χαρακτηρες σε καποια κελια των Αποδοση-Επιστροφη-Προμηθεια-κεφαλαιο Dutch.....Διακοπη υπολογισμων</source>
        <translation>there are negative values or characters in some cells of Odds-Return-Commission-Dutch capital.....Calculation stopped</translation>
    </message>
    <message>
        <source>Το δεκαδικό σύμβολο είναι το «%1».</source>
        <translation>The decimal mark is “%1”.</translation>
    </message>
    <message>
        <source>Δεν μπορει να βγει αποτελεσμα με αυτες τις επιλογες.....Διακοπη υπολογισμων</source>
        <translation>No result can come out of these choices.....Calculation stopped</translation>
    </message>
    <message>
        <source>θα διαγραφουν ολες οι τιμες των δεδομενων.......Να συνεχισω ?</source>
        <translation>all the values of the data will be deleted.......Shall I go on ?</translation>
    </message>
</context>
<context>
    <name>SavedGrid</name>
    <message>
        <source>Το αρχείο %1 δεν αποθηκεύτηκε: %2</source>
        <translation>The file %1 was not saved: %2</translation>
    </message>
    <message>
        <source>Ο πίνακας δεν αποθηκεύτηκε: δεν βρέθηκε φάκελος δεδομένων (ούτε HOME ούτε χρήστης)</source>
        <translation>The grid was not saved: no data folder was found (neither HOME nor a user)</translation>
    </message>
    <message>
        <source>Το αρχείο %1 δεν αποθηκεύτηκε: το παλιό αρχείο δεν διαβάστηκε και δεν μετακινήθηκε, οπότε μένει όπως ήταν</source>
        <translation>The file %1 was not saved: the old file was not read and was not moved, so it stays as it was</translation>
    </message>
    <message>
        <source>Το αρχείο %1 δεν διαβάστηκε: %2.</source>
        <translation>The file %1 was not read: %2.</translation>
    </message>
    <message>
        <source>Το αρχείο %1 δεν διαβάστηκε: %2. Φυλάχτηκε ως %3 και ο πίνακας ξεκινά με τις αρχικές τιμές.</source>
        <translation>The file %1 was not read: %2. It was kept as %3 and the grid starts with its first values.</translation>
    </message>
    <message>
        <source>Το αρχείο %1 δεν διαβάστηκε: %2. Δεν μετακινήθηκε, και ο πίνακας δεν θα αποθηκευτεί πάνω του.</source>
        <translation>The file %1 was not read: %2. It was not moved, and the grid will not be saved over it.</translation>
    </message>
    <message>
        <source>Το αρχείο %1 δεν διαβάστηκε και δεν θα αντικατασταθεί: %2. Ο πίνακας φυλάσσεται στο %3.</source>
        <translation>The file %1 was not read and will not be replaced: %2. The grid is kept in %3.</translation>
    </message>
    <message>
        <source>φάκελος</source>
        <translation>a folder</translation>
    </message>
    <message>
        <source>συσκευή</source>
        <translation>a device</translation>
    </message>
    <message>
        <source>σωλήνωση (fifo)</source>
        <translation>a pipe (fifo)</translation>
    </message>
    <message>
        <source>υποδοχή (socket)</source>
        <translation>a socket</translation>
    </message>
    <message>
        <source>ειδικό αρχείο</source>
        <translation>a special file</translation>
    </message>
    <message>
        <source>δεν είναι κανονικό αρχείο αλλά %1</source>
        <translation>it is not a regular file but %1</translation>
    </message>
    <message>
        <source>οδηγεί στο %1, που δεν είναι κανονικό αρχείο αλλά %2</source>
        <translation>it leads to %1, which is not a regular file but %2</translation>
    </message>
    <message>
        <source>είναι συμβολικός σύνδεσμος άλλου χρήστη (uid %1), που δεν ακολουθείται</source>
        <translation>it is a symbolic link of another user (uid %1), which is not followed</translation>
    </message>
    <message>
        <source>είναι μεγαλύτερο από %1 byte</source>
        <translation>it is larger than %1 bytes</translation>
    </message>
    <message>
        <source>δεν διαβάζεται (%1)</source>
        <translation>it cannot be read (%1)</translation>
    </message>
    <message>
        <source>η γραμμή %1 έχει περισσότερους από %2 χαρακτήρες</source>
        <translation>line %1 has more than %2 characters</translation>
    </message>
    <message>
        <source>Ο φάκελος %1 ανήκει σε άλλον χρήστη (uid %2) και δεν χρησιμοποιείται. Ο πίνακας και οι ρυθμίσεις φυλάσσονται στον φάκελο του χρήστη, %3.</source>
        <translation>The folder %1 belongs to another user (uid %2) and is not used. The grid and the settings are kept in the user&apos;s folder, %3.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Το αρχείο ρυθμίσεων %1 δεν διαβάστηκε: %2. Φυλάχτηκε ως %3 και ισχύουν οι αρχικές ρυθμίσεις.</source>
        <translation>The settings file %1 was not read: %2. It was kept as %3 and the first settings apply.</translation>
    </message>
    <message>
        <source>Το αρχείο ρυθμίσεων %1 δεν διαβάστηκε: %2. Ισχύουν οι αρχικές ρυθμίσεις, που δεν θα αποθηκευτούν πάνω του.</source>
        <translation>The settings file %1 was not read: %2. The first settings apply, and they will not be saved over it.</translation>
    </message>
    <message>
        <source>Οι ρυθμίσεις δεν αποθηκεύτηκαν στο %1: %2</source>
        <translation>The settings were not saved in %1: %2</translation>
    </message>
</context>
<context>
    <name>StakeLimits</name>
    <message>
        <source>ελάχιστο ποσό</source>
        <translation>minimum stake</translation>
    </message>
    <message>
        <source>μέγιστο ποσό</source>
        <translation>maximum stake</translation>
    </message>
    <message>
        <source>κλειδωμένο ποσό</source>
        <translation>locked stake</translation>
    </message>
    <message>
        <source>Σημείο %1, %2: δεν είναι αριθμός ή είναι αρνητικό.</source>
        <translation>Pick %1, %2: not a number, or negative.</translation>
    </message>
    <message>
        <source>Σημείο %1: κανένα ποσό σε βήματα δεν χωρά από το ελάχιστο ως το μέγιστο (το ελάχιστο ξεπερνά το μέγιστο κατά %2).</source>
        <translation>Pick %1: no stake in whole steps lies between the minimum and the maximum (the minimum exceeds the maximum by %2).</translation>
    </message>
    <message>
        <source>Σημεία %1: τα ελάχιστα ποσά ξεπερνούν το κεφάλαιο κατά %2.</source>
        <translation>Picks %1: the minimum stakes exceed the capital by %2.</translation>
    </message>
    <message>
        <source>Σημείο %1: το ελάχιστο ποσό ξεπερνά το κεφάλαιο κατά %2.</source>
        <translation>Pick %1: the minimum stake exceeds the capital by %2.</translation>
    </message>
    <message>
        <source>Σημεία %1: τα κλειδωμένα ποσά ξεπερνούν το κεφάλαιο κατά %2.</source>
        <translation>Picks %1: the locked stakes exceed the capital by %2.</translation>
    </message>
    <message>
        <source>Σημείο %1: το κλειδωμένο ποσό ξεπερνά το κεφάλαιο κατά %2.</source>
        <translation>Pick %1: the locked stake exceeds the capital by %2.</translation>
    </message>
    <message>
        <source>Σημείο %1: η ζητούμενη επιστροφή θέλει ποσό πάνω από το μέγιστο κατά %2.</source>
        <translation>Pick %1: the wanted return needs a stake above the maximum by %2.</translation>
    </message>
    <message>
        <source>Ελάχιστο</source>
        <extracomment>Heading of the analysis window&apos;s column of each row&apos;s smallest stake the bookmaker takes; short.</extracomment>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Μέγιστο</source>
        <extracomment>Heading of the column of each row&apos;s largest stake the bookmaker takes; short.</extracomment>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Κλειδωμένο</source>
        <extracomment>Heading of the column of a stake already placed, which &quot;Dutch&quot; and &quot;Tolvan&quot; keep; short.</extracomment>
        <translation>Placed</translation>
    </message>
    <message>
        <source>Ελάχιστο ποσό, σημείο %1</source>
        <translation>Minimum stake, selection %1</translation>
    </message>
    <message>
        <source>Μέγιστο ποσό, σημείο %1</source>
        <translation>Maximum stake, selection %1</translation>
    </message>
    <message>
        <source>Κλειδωμένο ποσό, σημείο %1</source>
        <translation>Stake already placed, selection %1</translation>
    </message>
    <message>
        <source>Όρια ποσών</source>
        <extracomment>On the main window&apos;s bottom strip while a stake limit is set; short.</extracomment>
        <translation>Stake limits</translation>
    </message>
    <message>
        <source>Αν έρθει το «%1», χάνετε %2.</source>
        <extracomment>%1 is a row&apos;s label (an outcome), %2 an amount of money.</extracomment>
        <translation>If “%1” wins, you lose %2.</translation>
    </message>
    <message>
        <source>Αν έρθει το σημείο %1, χάνετε %2.</source>
        <extracomment>%1 is the number of a row without a label, %2 an amount of money.</extracomment>
        <translation>If selection %1 wins, you lose %2.</translation>
    </message>
    <message>
        <source>η γραμμή %1 δεν είναι του αρχείου ορίων ποσών</source>
        <translation>line %1 is not one of the stake limits file</translation>
    </message>
</context>
</TS>
