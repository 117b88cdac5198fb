// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/HelpPageTexts.h"

#include <QCoreApplication>

#include <iterator>

namespace quorvane {

namespace {

// Every note stands in a box of a fixed width drawn over the page: a
// translation about as long as the Greek fits; a longer one is better
// shortened than let to wrap onto more lines. Dutch, Alternative and Tolvan
// are the captions of the main window's buttons.
// clang-format off
const char *const HelpNoteSources[] = {
    //: The heading of the Help page on the button Dutch: one amount of money is spread over every
    //: selection typed. Dutch is the button's caption.
    QT_TRANSLATE_NOOP("HelpPages", "Dutch: ένα κεφάλαιο μοιράζεται σε όλα τα σημεία"),
    //: Points at the column of odds.
    QT_TRANSLATE_NOOP("HelpPages", "Οι αποδόσεις των σημείων"),
    //: Points at the column of commissions, where 5 is typed on every row. A narrow box.
    QT_TRANSLATE_NOOP("HelpPages", "Προμήθεια 5\u00a0% σε κάθε σημείο"),
    //: Points at the column of net profit in percent, the same on every row after Dutch.
    QT_TRANSLATE_NOOP("HelpPages", "Καθαρό κέρδος (%) ό,τι κι αν έρθει"),
    //: Points at the column of the wanted returns: the money paid back if that selection wins.
    QT_TRANSLATE_NOOP("HelpPages", "Τι παίρνετε πίσω αν έρθει"),
    //: Points at the column of the stakes.
    QT_TRANSLATE_NOOP("HelpPages", "Πόσα παίζετε σε κάθε σημείο"),
    //: Step 1 on the Dutch page: the capital is typed into the box below the button Dutch.
    QT_TRANSLATE_NOOP("HelpPages", "Γράψτε το ποσό που θα παίξετε στο κουτί κάτω από το Dutch"),
    //: Step 2 on the Dutch page; Dutch is the button's caption. A narrow box.
    QT_TRANSLATE_NOOP("HelpPages", "Πατήστε Dutch"),
    //: Points at the required capital: the sum of the stakes, each cut down to the cent.
    QT_TRANSLATE_NOOP("HelpPages", "Το σύνολο που παίζεται (τα λεπτά κόβονται)"),
    //: The heading of the Help page on the button Alternative with the same wanted return on
    //: every row. Alternative is the button's caption.
    QT_TRANSLATE_NOOP("HelpPages", "Alternative: η ίδια επιστροφή σε κάθε σημείο"),
    //: Step 1: the odds are typed into their column.
    QT_TRANSLATE_NOOP("HelpPages", "Γράψτε τις αποδόσεις"),
    //: Step 3: what the commission column takes; a commission of 5 means 5 per cent.
    QT_TRANSLATE_NOOP("HelpPages", "Προμήθεια: αριθμός από 0 έως 100 (5 σημαίνει 5\u00a0%)"),
    //: Points at the column of net profit in percent, each row's for when that selection wins.
    QT_TRANSLATE_NOOP("HelpPages", "Καθαρό κέρδος (%) αν έρθει το σημείο"),
    //: Step 2: %1 is the amount typed on every row as the wanted return, e.g. 25.
    QT_TRANSLATE_NOOP("HelpPages", "Γράψτε την ίδια επιστροφή σε κάθε σημείο, εδώ %1"),
    //: The last step: press the button Alternative (its caption).
    QT_TRANSLATE_NOOP("HelpPages", "Πατήστε Alternative"),
    //: Points at the required capital: what the stakes need in all.
    QT_TRANSLATE_NOOP("HelpPages", "Το κεφάλαιο που χρειάζεται"),
    //: The heading of the Help page on a three-way market: home win (1), draw (X), away win (2).
    QT_TRANSLATE_NOOP("HelpPages", "Παράδειγμα 1-X-2: κέρδος ό,τι κι αν έρθει"),
    //: Points at the labels of the three rows: 1, X and 2.
    QT_TRANSLATE_NOOP("HelpPages", "Τα τρία σημεία: 1, X, 2"),
    //: %1 is the wanted return typed on all three rows, e.g. 25.
    QT_TRANSLATE_NOOP("HelpPages", "Μία επιστροφή, %1, και στα τρία"),
    //: %1 is the net profit in percent that every row shows, e.g. 3,43.
    QT_TRANSLATE_NOOP("HelpPages", "Το ίδιο κέρδος, %1\u00a0%, ό,τι κι αν έρθει"),
    //: Points at the column of odds. A narrow box.
    QT_TRANSLATE_NOOP("HelpPages", "Οι αποδόσεις"),
    //: Points at the required capital; %1 is its amount, e.g. 24,17.
    QT_TRANSLATE_NOOP("HelpPages", "Το κεφάλαιο που χρειάζεται: %1"),
    //: The heading of the Help page on the button Alternative with a different wanted return on
    //: each row.
    QT_TRANSLATE_NOOP("HelpPages", "Alternative: διαφορετική επιστροφή σε κάθε σημείο"),
    //: Points at the two arrows beside a row's label, which step it through scores, 1, X, 2,
    //: Over and Under.
    QT_TRANSLATE_NOOP("HelpPages", "Τα βελάκια αλλάζουν το σημείο: σκορ, 1-X-2, Over, Under"),
    //: Points at the column of wanted returns.
    QT_TRANSLATE_NOOP("HelpPages", "Η επιστροφή που θέλετε από κάθε σημείο"),
    //: Points at the profit column: its cells are green for a profit, red for a loss.
    QT_TRANSLATE_NOOP("HelpPages", "Πράσινο: κέρδος (%), κόκκινο: ζημία (%)"),
    //: Points at the column of odds. A narrow box.
    QT_TRANSLATE_NOOP("HelpPages", "Αποδόσεις"),
    //: Points at the column of commissions, 5 on every row. A narrow box.
    QT_TRANSLATE_NOOP("HelpPages", "Προμήθεια 5\u00a0%"),
    //: Below the window: the returns chosen here lose a little on some scores to win much on
    //: others.
    QT_TRANSLATE_NOOP("HelpPages", "Εδώ δεχόμαστε μικρή ζημία σε κάποια σκορ για μεγάλο κέρδος σε άλλα."),
    //: The heading of the Help page that shows two copies of the program open at once, and the
    //: pin in the window's corner that keeps a window in front of all others.
    QT_TRANSLATE_NOOP("HelpPages", "Δύο παράθυρα μαζί, και η πινέζα"),
    //: Under a magnified pin that points left.
    QT_TRANSLATE_NOOP("HelpPages", "Πινέζα αριστερά: κανονικό παράθυρο"),
    //: Under a magnified pin that points down: that window stays in front of the others.
    QT_TRANSLATE_NOOP("HelpPages", "Πινέζα κάτω: πάντα μπροστά"),
    //: Two windows of the program may be open at once; at the close the grid of the window closed
    //: last is the one kept for the next start.
    QT_TRANSLATE_NOOP("HelpPages", "Μπορείτε να ανοίξετε το πρόγραμμα δύο φορές, π.χ. για δύο αγώνες. Στο κλείσιμο αποθηκεύονται τα στοιχεία του παραθύρου που κλείνει τελευταίο."),
    //: How the pin works: one click turns it down and keeps the window on top; another turns it
    //: back.
    QT_TRANSLATE_NOOP("HelpPages", "Πατήστε την πινέζα μία φορά: δείχνει κάτω και το παράθυρο μένει πάνω από όλα τα άλλα. Πατήστε την ξανά: δείχνει πάλι αριστερά."),
    //: The heading of the Help page on the button Tolvan: some rows keep their wanted return and
    //: the others share the rest of the capital. Tolvan is the button's caption.
    QT_TRANSLATE_NOOP("HelpPages", "Tolvan: κρατήστε σταθερές όποιες επιστροφές θέλετε"),
    //: Step 2: the rows whose return must stay get it typed, the others 0.
    QT_TRANSLATE_NOOP("HelpPages", "Γράψτε την επιστροφή που θέλετε στις σειρές που μένουν σταθερές, και 0 στις άλλες"),
    //: Step 4: the commission column.
    QT_TRANSLATE_NOOP("HelpPages", "Γράψτε την προμήθεια"),
    //: Step 5: press the button Tolvan (its caption). A narrow box.
    QT_TRANSLATE_NOOP("HelpPages", "Πατήστε Tolvan"),
    //: Step 3: tick the box of each row whose return stays fixed. A narrow box.
    QT_TRANSLATE_NOOP("HelpPages", "Τσεκάρετε τις σταθερές σειρές"),
    //: Step 1 on the Tolvan page: the capital goes into the box below the button Dutch.
    QT_TRANSLATE_NOOP("HelpPages", "Γράψτε το κεφάλαιο στο κουτί κάτω από το Dutch"),
    //: A warning: pressing Dutch or Alternative clears the ticks of every row.
    QT_TRANSLATE_NOOP("HelpPages", "Προσοχή: τα Dutch και Alternative ξετσεκάρουν όλες τις σειρές."),
};
// clang-format on
static_assert(std::size(HelpNoteSources) == std::size_t(HelpNote::TicksCleared) + 1);

} // namespace

QString HelpNoteText(HelpNote note)
{
    return QCoreApplication::translate("HelpPages", HelpNoteSources[std::size_t(note)]);
}

} // namespace quorvane
