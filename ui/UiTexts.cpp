// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/UiTexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

namespace quorvane {

// Each text is written out in its translate() call, with its window as the
// context, so that lupdate lists it for the translator.

namespace {

// The main window's column headings, which the copied table repeats: kept
// here once so that a table copied in the program's own Greek reads back
// under any language.
const char *const ColumnHeadingSources[] = {
    //: The heading of the column of the selections' own labels (1, X, 2, a score); a narrow column.
    QT_TRANSLATE_NOOP("MainWindow", "Σημείο"),
    QT_TRANSLATE_NOOP("MainWindow", "Απόδοση"),
    QT_TRANSLATE_NOOP("MainWindow", "Ζητούμενη Επιστροφή"),
    QT_TRANSLATE_NOOP("MainWindow", "Προμήθεια"),
    //: The column of the stakes; the run of blanks breaks the heading over two lines.
    QT_TRANSLATE_NOOP("MainWindow", "Ποσον       Στοιχηματος"),
    //: The column of net profit or loss in percent of the capital; the run of blanks breaks the
    //: heading over two lines, in a narrow column.
    QT_TRANSLATE_NOOP("MainWindow", "Κερδος    Ζημια (%)"),
};

} // namespace

// When no translation holds this source text, QCoreApplication::translate returns the Greek source
// as it is, so the Greek caption is the fallback under every language.
QString MainCaption()
{
    //: The main window's title: the program's name, the name of its special calculation and the
    //: number of selections it takes.
    return QCoreApplication::translate("MainWindow", "Quorvane  {Tolvan Ferlin  (1 στα 8 σημεία)}");
}

// VersionText and the 42 blanks stay outside translate, so no translator can change them. The web
// address goes in through %1 and is never translated. The three blanks before %1 sit inside the
// source text, so a translation decides whether to keep them.
QString VersionStrip()
{
    //: On the bottom strip: %1 is the maker's web address; the blanks before it are part of the
    //: strip's layout.
    return VersionText + QString(42, u' ')
        + QCoreApplication::translate("MainWindow", "Δωρεάν προσφορά του   %1").arg(MakerWebAddress);
}

// Indexes ColumnHeadingSources rather than repeating the literal. The translated heading and the
// Greek one that SourceColumnHeadings returns therefore come from the same string. Index 0 is the
// label column, and the next five getters take 1 to 5 in the array's order.
QString LabelHeading()
{
    return QCoreApplication::translate("MainWindow", ColumnHeadingSources[0]);
}

QString OddsHeading()
{
    return QCoreApplication::translate("MainWindow", ColumnHeadingSources[1]);
}

QString WantedReturnHeading()
{
    return QCoreApplication::translate("MainWindow", ColumnHeadingSources[2]);
}

QString CommissionHeading()
{
    return QCoreApplication::translate("MainWindow", ColumnHeadingSources[3]);
}

QString StakeHeading()
{
    return QCoreApplication::translate("MainWindow", ColumnHeadingSources[4]);
}

// Index 5, the last of the six entries; the array's length is what SourceColumnHeadings loops
// over.
QString ProfitHeading()
{
    return QCoreApplication::translate("MainWindow", ColumnHeadingSources[5]);
}

// Returns the six headings untranslated and in the array's order, for sourceTableHeadings to lay
// over the first six slots of the copied table's headings.
QStringList SourceColumnHeadings()
{
    QStringList headings;
    // QT_TRANSLATE_NOOP leaves a plain UTF-8 literal, so fromUtf8 decodes the Greek without
    // passing it through any translation.
    for (const char *heading : ColumnHeadingSources)
        headings << QString::fromUtf8(heading);
    return headings;
}

// The required capital's heading is not in ColumnHeadingSources, so SourceColumnHeadings holds no
// untranslated copy of it.
QString RequiredCapitalHeading()
{
    return QCoreApplication::translate("MainWindow", "Απαιτούμενο Κεφάλαιο");
}

// The column tooltips share the MainWindow context with the headings above, so lupdate lists them
// together for the translator.
QString LabelHeadingTip()
{
    //: Tooltip of the labels' column: the kinds of selection a bettor writes there.
    return QCoreApplication::translate("MainWindow", "Σκόρ, 1-Χ-2, Over, Under");
}

QString OddsHeadingTip()
{
    return QCoreApplication::translate("MainWindow", "η απόδοση του σημείου");
}

QString WantedReturnHeadingTip()
{
    return QCoreApplication::translate("MainWindow", "ζητούμενη επιστροφή χρημάτων");
}

// The commission tooltip tells the user to type 0 where no commission applies.
QString CommissionHeadingTip()
{
    return QCoreApplication::translate("MainWindow", "αν υπάρχει αλλιώς 0");
}

QString StakeHeadingTip()
{
    return QCoreApplication::translate("MainWindow", "το ποσόν που θα παίξουμε");
}

QString ProfitHeadingTip()
{
    return QCoreApplication::translate("MainWindow", "καθαρό κέρδος ή ζημία");
}

// Tooltip of a row's tick box: a ticked row keeps its value fixed.
QString FixedValueTip()
{
    return QCoreApplication::translate("MainWindow", "Τσεκαρισμένο = Σταθερη τιμή");
}

// The button captions read the same in the Greek source, yet they still go through translate, so a
// translation may rename them; LedgerModeName reuses them for the ledger's mode column.
QString TolvanCaption()
{
    return QCoreApplication::translate("MainWindow", "Tolvan");
}

QString TolvanTip()
{
    return QCoreApplication::translate("MainWindow", "Ειδική επιλογή Dutching Tolvan");
}

QString AlternativeCaption()
{
    return QCoreApplication::translate("MainWindow", "Alternative");
}

// Unlike the other buttons' tips, this one holds the program's name rather than a description.
QString AlternativeTip()
{
    //: Tooltip of the button "Alternative": the program's name.
    return QCoreApplication::translate("MainWindow", "Quorvane");
}

QString DutchCaption()
{
    return QCoreApplication::translate("MainWindow", "Dutch");
}

QString DutchTip()
{
    //: Tooltip of the button "Dutch": the stakes for a capital that the user types.
    return QCoreApplication::translate("MainWindow", "Dutch για X κεφαλαιο");
}

QString AboutCaption()
{
    return QCoreApplication::translate("MainWindow", "About");
}

QString AboutTip()
{
    return QCoreApplication::translate("MainWindow", "Περί");
}

QString HelpCaption()
{
    return QCoreApplication::translate("MainWindow", "Help");
}

QString HelpTip()
{
    return QCoreApplication::translate("MainWindow", "Βοήθεια");
}

QString ClearCaption()
{
    return QCoreApplication::translate("MainWindow", "Clear");
}

QString ClearTip()
{
    return QCoreApplication::translate("MainWindow", "Καθάρισμα ολων");
}

QString PinTip()
{
    //: Tooltip of the pin that keeps the window above the others.
    return QCoreApplication::translate("MainWindow", "On Top");
}

// Said when the desktop cannot keep a window above the others; the quoted name matches
// AlwaysOnTopName's words.
QString OnTopNotOfferedNote()
{
    return QCoreApplication::translate("MainWindow", "Αυτή η επιφάνεια εργασίας δεν προσφέρει το «Πάντα μπροστά».");
}

QString CopyTableAction()
{
    return QCoreApplication::translate("MainWindow", "Αντιγραφή πίνακα");
}

QString AnalysisAction()
{
    return QCoreApplication::translate("MainWindow", "Ανάλυση…");
}

// The limit is an int and fills %1 through QString::arg(int), for example 50 gives "Ως 50
// χαρακτήρες".
QString CellCutNote(int limit)
{
    return QCoreApplication::translate("MainWindow", "Ως %1 χαρακτήρες σε κάθε κελί: τα υπόλοιπα αγνοήθηκαν")
        .arg(limit);
}

// The counted texts take their singular and plural forms from the loaded
// translation, the Greek one included (quorvane_el.ts gives the Greek forms).
QString PasteLeftOutNote(int linesLeftOut, int fieldsLeftOut)
{
    // With both counts above zero, each count takes its own plural form through %n, and the two
    // phrases then fill %1 and %2 of one sentence. For example, 3 lines and 1 field give the
    // plural form for the lines and the singular form for the field.
    if (linesLeftOut > 0 && fieldsLeftOut > 0) {
        //: Lines of a pasted text that found no row, in the tooltip "Left out, as they did not fit: ...".
        const QString lines = QCoreApplication::translate("MainWindow", "%n γραμμές", nullptr, linesLeftOut);
        //: Fields of a pasted text that found no cell to the right of a row, in the same tooltip.
        const QString fields = QCoreApplication::translate("MainWindow", "%n πεδία", nullptr, fieldsLeftOut);
        //: A tooltip after a paste: %1 is how many lines found no row, %2 how many fields found no cell.
        return QCoreApplication::translate("MainWindow", "Δεν χώρεσαν και έμειναν έξω: %1, %2").arg(lines, fields);
    }
    // With only lines left out, one plural text carries the whole sentence; %n is replaced by the
    // count inside translate itself.
    if (linesLeftOut > 0) {
        //: A tooltip after a paste: the lines of the pasted text that found no row.
        return QCoreApplication::translate("MainWindow", "Δεν χώρεσαν και έμειναν έξω: %n γραμμές", nullptr,
                                           linesLeftOut);
    }
    if (fieldsLeftOut > 0) {
        //: A tooltip after a paste: the fields of the pasted text that found no cell to the right of
        //: a row.
        return QCoreApplication::translate("MainWindow", "Δεν χώρεσαν και έμειναν έξω: %n πεδία", nullptr,
                                           fieldsLeftOut);
    }
    // When both counts are zero or below, the result is an empty string.
    return QString();
}

// Adds 25 blanks on each side, so the text grows by 50 characters. The blanks stay outside
// translate, so translators never see or lose them.
QString paddedPrompt(const QString &text)
{
    const QString blanks(25, u' ');
    return blanks + text + blanks;
}

// The leading blank is inside the source text, so a translation has to carry it to keep the
// title's look.
QString ErrorTitle()
{
    //: Title of the error boxes; the blank before it is the program's own.
    return QCoreApplication::translate("Messages", " ΛΑΘΟΣ");
}

QString ClearTitle()
{
    //: Title of the box that asks before "Clear" empties the grid.
    return QCoreApplication::translate("Messages", " ΚΑΘΑΡΙΣΜΑ ΔΕΔΟΜΕΝΩΝ");
}

// The message lists the odds, return and commission cells. promptB differs only in also naming the
// Dutch capital.
QString promptA()
{
    return paddedPrompt(QCoreApplication::translate(
        "Messages",
        //: The program's old message, in its own style: the dots run from what was found to what
        //: follows, that no stakes are calculated.
        "υπαρχουν αρνητικες τιμες ή χαρακτηρες σε καποια κελια των Αποδοση-Επιστροφη-Προμηθεια.....Διακοπη υπολογισμων"));
}

// The two adjacent literals are joined by the compiler into one string, so translate receives a
// single source text.
QString promptB()
{
    return paddedPrompt(
        QCoreApplication::translate("Messages",
                                    "υπαρχουν αρνητικες τιμες ή χαρακτηρες σε καποια κελια των "
                                    "Αποδοση-Επιστροφη-Προμηθεια-κεφαλαιο Dutch.....Διακοπη υπολογισμων"));
}

// The separator goes between guillemets, for example "," shows as «,».
QString DecimalMarkNote(const QString &separator)
{
    return QCoreApplication::translate("Messages", "Το δεκαδικό σύμβολο είναι το «%1».").arg(separator);
}

// Padded like the other prompts, so all message boxes share the same margins.
QString promptNoResult()
{
    return paddedPrompt(QCoreApplication::translate(
        "Messages", "Δεν μπορει να βγει αποτελεσμα με αυτες τις επιλογες.....Διακοπη υπολογισμων"));
}

QString promptClear()
{
    return paddedPrompt(
        QCoreApplication::translate("Messages", "θα διαγραφουν ολες οι τιμες των δεδομενων.......Να συνεχισω ?"));
}

// Returns the template with %1 still in it; the row's number is put in later with QString::arg.
QString RowLabelName()
{
    return QCoreApplication::translate("AccessibleNames", "Σημείο %1");
}

QString RowPreviousName()
{
    return QCoreApplication::translate("AccessibleNames", "Προηγούμενο σημείο, σημείο %1");
}

QString RowNextName()
{
    return QCoreApplication::translate("AccessibleNames", "Επόμενο σημείο, σημείο %1");
}

QString RowOddsName()
{
    return QCoreApplication::translate("AccessibleNames", "Απόδοση, σημείο %1");
}

QString RowWantedReturnName()
{
    return QCoreApplication::translate("AccessibleNames", "Ζητούμενη επιστροφή, σημείο %1");
}

QString RowFixedValueName()
{
    return QCoreApplication::translate("AccessibleNames", "Σταθερή επιστροφή, σημείο %1");
}

QString RowCommissionName()
{
    return QCoreApplication::translate("AccessibleNames", "Προμήθεια, σημείο %1");
}

QString RowStakeName()
{
    return QCoreApplication::translate("AccessibleNames", "Ποσόν στοιχήματος, σημείο %1");
}

QString RowProfitName()
{
    // QString::arg replaces only % followed by a digit. The "%," in this text therefore stays a
    // literal percent sign, and only %1 takes the row's number.
    return QCoreApplication::translate("AccessibleNames", "Κέρδος ή ζημία %, σημείο %1");
}

// The capital boxes' names carry no row number, so they have no %1.
QString CapitalName()
{
    return QCoreApplication::translate("AccessibleNames", "Κεφάλαιο");
}

QString RequiredCapitalName()
{
    return QCoreApplication::translate("AccessibleNames", "Απαιτούμενο κεφάλαιο");
}

QString CalculationsPanelName()
{
    return QCoreApplication::translate("AccessibleNames", "Πλαίσιο υπολογισμών");
}

QString AlwaysOnTopName()
{
    return QCoreApplication::translate("AccessibleNames", "Πάντα μπροστά");
}

// The lower-case words for a profit and a loss, under the same AccessibleNames context as the row
// names.
QString GainInWords()
{
    return QCoreApplication::translate("AccessibleNames", "κέρδος");
}

QString LossInWords()
{
    return QCoreApplication::translate("AccessibleNames", "ζημία");
}

QString AnalysisTitle()
{
    return QCoreApplication::translate("Analysis", "Ανάλυση");
}

// Same Greek source as the book percentage constant in Captions.h, here translated under the
// Analysis context; tableHeadings puts it in the BookPercent slot.
QString BookPercentHeading()
{
    return QCoreApplication::translate("Analysis", "Ποσοστό βιβλίου");
}

// tableHeadings takes this for the StakeStep slot of the copied table.
QString StakeStepHeading()
{
    return QCoreApplication::translate("Analysis", "Βήμα ποσού");
}

// An empty percent gives the line with a dash. Otherwise the number goes in before a blank and a
// percent sign, for example "5,2" gives "Ποσοστό βιβλίου: 5,2 %".
QString BookPercentLine(const QString &percent)
{
    if (percent.isEmpty())
        return QCoreApplication::translate("Analysis", "Ποσοστό βιβλίου: –");
    return QCoreApplication::translate("Analysis", "Ποσοστό βιβλίου: %1 %").arg(percent);
}

QString EveryOutcomeWins()
{
    return QCoreApplication::translate("Analysis", "όλα τα αποτελέσματα κερδίζουν");
}

// Names the stake step that changes nothing, leaving the stakes as calculated.
QString StepAsTyped()
{
    //: The stake step that leaves the stakes as the calculations give them.
    return QCoreApplication::translate("Analysis", "όπως πληκτρολογούνται");
}

QString StepOtherAmount()
{
    return QCoreApplication::translate("Analysis", "άλλο ποσό");
}

// The refusal says a step is taken only as whole cents above 0.
QString StepAmountRefused()
{
    return QCoreApplication::translate("Analysis", "μη δεκτό: ακέραια λεπτά πάνω από 0");
}

// Columns 0 to 4 of the analysis table; any other number gives an empty string. tableHeadings
// takes column 2 as the copied table's real-return heading.
QString AnalysisColumnHeading(int column)
{
    switch (column) {
    case 0:
        return QCoreApplication::translate("Analysis", "Σημείο");
    case 1:
        return QCoreApplication::translate("Analysis", "Ποσό");
    case 2:
        return QCoreApplication::translate("Analysis", "Επιστροφή");
    case 3:
        return QCoreApplication::translate("Analysis", "Κέρδος");
    case 4:
        return QCoreApplication::translate("Analysis", "Κέρδος %");
    }
    return QString();
}

// Totals 0 to 6, any other number gives an empty string; tableHeadings takes 1 and 2 for its
// Capital and Unspent slots.
QString AnalysisTotalCaption(int total)
{
    switch (total) {
    case 0:
        return QCoreApplication::translate("Analysis", "Σύνολο ποσών");
    case 1:
        return QCoreApplication::translate("Analysis", "Κεφάλαιο");
    case 2:
        return QCoreApplication::translate("Analysis", "Αδιάθετο κεφάλαιο");
    case 3:
        return QCoreApplication::translate("Analysis", "Χαμηλότερη επιστροφή");
    case 4:
        return QCoreApplication::translate("Analysis", "Υψηλότερη επιστροφή");
    case 5:
        return QCoreApplication::translate("Analysis", "Χαμηλότερο κέρδος");
    case 6:
        return QCoreApplication::translate("Analysis", "Υψηλότερο κέρδος");
    }
    return QString();
}

namespace {

// In the order of ExchangeHeading, once for the window and the copied table
// and once for reading back a table copied in the program's own Greek.
const char *const ExchangeHeadingSources[] = {
    QT_TRANSLATE_NOOP("Exchange", "Επιλογή"),            // Label
    QT_TRANSLATE_NOOP("Exchange", "Απόδοση"),            // Odds
    QT_TRANSLATE_NOOP("Exchange", "Ποσόν"),              // Stake
    QT_TRANSLATE_NOOP("Exchange", "Υποχρέωση"),          // Liability
    QT_TRANSLATE_NOOP("Exchange", "Αποτέλεσμα"),         // Result
    QT_TRANSLATE_NOOP("Exchange", "Μετά την προμήθεια"), // AfterCommission
    QT_TRANSLATE_NOOP("Exchange", "Απόδοση υπέρ"),       // BackOdds
    QT_TRANSLATE_NOOP("Exchange", "Ποσόν υπέρ"),         // BackStake
    QT_TRANSLATE_NOOP("Exchange", "Είδος"),              // BackKind
    QT_TRANSLATE_NOOP("Exchange", "Απόδοση κατά"),       // LayOdds
    QT_TRANSLATE_NOOP("Exchange", "Ποσόν κατά"),         // LayStake
    QT_TRANSLATE_NOOP("Exchange", "Κερδίζει το υπέρ"),   // BackWins
    QT_TRANSLATE_NOOP("Exchange", "Κερδίζει το κατά"),   // LayWins
};

} // namespace

// The lookup uses the Exchange context, the same one the sources were marked with, because
// translate finds a translation only under the context it was listed in.
QString ExchangeColumnHeading(ExchangeHeading heading)
{
    return QCoreApplication::translate("Exchange", ExchangeHeadingSources[int(heading)]);
}

// The untranslated twin, for reading back a table copied in Greek under another language.
QString SourceExchangeColumnHeading(ExchangeHeading heading)
{
    return QString::fromUtf8(ExchangeHeadingSources[int(heading)]);
}

QString ExchangeNoneWinsCaption()
{
    return QCoreApplication::translate("Exchange", "Καμία από αυτές");
}

QString ExchangeTotalCaption()
{
    return QCoreApplication::translate("Exchange", "Σύνολο");
}

QString ExchangeLowestCaption()
{
    return QCoreApplication::translate("Exchange", "Χειρότερο αποτέλεσμα");
}

QString ExchangeCommissionCaption()
{
    // The commission caption carries its own "(%)" in the source, so the number typed beside it is
    // a percentage.
    return QCoreApplication::translate("Exchange", "Προμήθεια αγοράς (%)");
}

namespace {

// Sized by ExchangeBackKindCount, with three initialisers: the normal kind and two free-bet kinds.
const char *const BackKindSources[ExchangeBackKindCount] = {
    QT_TRANSLATE_NOOP("Exchange", "Κανονικό"),
    //: A free bet whose stake is not paid back with the winnings.
    QT_TRANSLATE_NOOP("Exchange", "Δωρεάν, χωρίς το ποσόν"),
    //: A free bet whose stake is paid back with the winnings.
    QT_TRANSLATE_NOOP("Exchange", "Δωρεάν, με το ποσόν"),
};

} // namespace

// Kinds below 0 or from ExchangeBackKindCount on return an empty string before the array is
// indexed.
QString ExchangeBackKindName(int kind)
{
    if (kind < 0 || kind >= ExchangeBackKindCount)
        return QString();
    return QCoreApplication::translate("Exchange", BackKindSources[kind]);
}

// The same range check, then the Greek source decoded without translation.
QString SourceExchangeBackKindName(int kind)
{
    if (kind < 0 || kind >= ExchangeBackKindCount)
        return QString();
    return QString::fromUtf8(BackKindSources[kind]);
}

QString ExchangeTitle()
{
    return QCoreApplication::translate("Exchange", "Υπολογισμός ανταλλακτηρίου");
}

// Kept under the MainWindow context, unlike the other exchange texts, which use Exchange.
QString ExchangeAction()
{
    return QCoreApplication::translate("MainWindow", "Ανταλλακτήριο…");
}

QString ExchangeModeHeading()
{
    return QCoreApplication::translate("Exchange", "Τρόπος");
}

// Modes 0 to 3; LedgerModeName maps the ledger's stored exchange names onto these same numbers.
QString ExchangeModeName(int mode)
{
    switch (mode) {
    case 0:
        return QCoreApplication::translate("Exchange", "Κατά σε όλες, με όριο υποχρέωσης");
    case 1:
        return QCoreApplication::translate("Exchange", "Κατά σε όλες, για συνολικό ποσόν");
    case 2:
        return QCoreApplication::translate("Exchange", "Dutch υπέρ στο ανταλλακτήριο");
    case 3:
        return QCoreApplication::translate("Exchange", "Υπέρ και κατά (αντιστοιχισμένα στοιχήματα)");
    }
    return QString();
}

// Only modes 0 to 2 have an amount caption; mode 3 and any other number give an empty string.
QString ExchangeAmountCaption(int mode)
{
    switch (mode) {
    case 0:
        return QCoreApplication::translate("Exchange", "Μέγιστη ζημία (υποχρέωση)");
    case 1:
        return QCoreApplication::translate("Exchange", "Συνολικό ποσόν κατά");
    case 2:
        return QCoreApplication::translate("Exchange", "Κεφάλαιο");
    }
    return QString();
}

QString CalculateCaption()
{
    return QCoreApplication::translate("Exchange", "Υπολογισμός");
}

// Total 2 calls ExchangeLowestCaption, so the window's total and that caption always read alike.
QString ExchangeWindowTotalCaption(int total)
{
    switch (total) {
    case 0:
        return QCoreApplication::translate("Exchange", "Σύνολο ποσών");
    case 1:
        return QCoreApplication::translate("Exchange", "Σύνολο υποχρεώσεων");
    case 2:
        return ExchangeLowestCaption();
    }
    return QString();
}

// The heading is trimmed first, then two arg calls fill the heading and the row's number in turn.
// For example, " Απόδοση " and row 3 give "Απόδοση, σημείο 3".
QString ExchangeRowName(const QString &heading, int row)
{
    //: For screen readers: a column's heading, then the row's number.
    return QCoreApplication::translate("AccessibleNames", "%1, σημείο %2").arg(heading.trimmed()).arg(row);
}

// Problems 1 and 5 take no field. Problems 2, 3, 4 and 6 put the field's name into %1. Any other
// number gives an empty string.
QString ExchangeProblemNote(int problem, const QString &field)
{
    switch (problem) {
    case 1:
        return QCoreApplication::translate("Exchange", "Καμία γραμμή δεν έχει απόδοση.");
    case 2:
        return QCoreApplication::translate("Exchange", "%1: δεν είναι αριθμός ή είναι αρνητικό.").arg(field);
    case 3:
        return QCoreApplication::translate("Exchange", "%1: η απόδοση πρέπει να είναι πάνω από 1.").arg(field);
    case 4:
        return QCoreApplication::translate("Exchange", "%1: η προμήθεια πρέπει να είναι κάτω από 100 %.").arg(field);
    case 5:
        return QCoreApplication::translate("Exchange",
                                           "Το ποσοστό βιβλίου των σημείων είναι 100 % ή πάνω: η ζημία δεν φτάνει "
                                           "ποτέ το όριο.");
    case 6:
        return QCoreApplication::translate("Exchange", "%1: το ποσό δεν φτάνει ούτε για ένα βήμα.").arg(field);
    }
    return QString();
}

// The line number fills %1, for a file line that does not belong to an exchange file.
QString NotExchangeFile(int line)
{
    return QCoreApplication::translate("Exchange", "η γραμμή %1 δεν είναι του αρχείου ανταλλακτηρίου").arg(line);
}

// Field 1 is the smallest stake, 2 the largest and 3 the locked one; any other number gives an
// empty string.
QString StakeLimitHeading(int field)
{
    switch (field) {
    case 1:
        //: Heading of the analysis window's column of each row's smallest stake the bookmaker takes; short.
        return QCoreApplication::translate("StakeLimits", "Ελάχιστο");
    case 2:
        //: Heading of the column of each row's largest stake the bookmaker takes; short.
        return QCoreApplication::translate("StakeLimits", "Μέγιστο");
    case 3:
        //: Heading of the column of a stake already placed, which "Dutch" and "Tolvan" keep; short.
        return QCoreApplication::translate("StakeLimits", "Κλειδωμένο");
    }
    return QString();
}

// Uses the same field numbering as StakeLimitHeading, with the row's number put into %1.
QString StakeLimitName(int field, int row)
{
    switch (field) {
    case 1:
        return QCoreApplication::translate("StakeLimits", "Ελάχιστο ποσό, σημείο %1").arg(row);
    case 2:
        return QCoreApplication::translate("StakeLimits", "Μέγιστο ποσό, σημείο %1").arg(row);
    case 3:
        return QCoreApplication::translate("StakeLimits", "Κλειδωμένο ποσό, σημείο %1").arg(row);
    }
    return QString();
}

QString StakeLimitsInForce()
{
    //: On the main window's bottom strip while a stake limit is set; short.
    return QCoreApplication::translate("StakeLimits", "Όρια ποσών");
}

// The two-argument arg fills %1 and %2 in one pass.
QString OutcomeLoses(const QString &label, const QString &loss)
{
    //: %1 is a row's label (an outcome), %2 an amount of money.
    return QCoreApplication::translate("StakeLimits", "Αν έρθει το «%1», χάνετε %2.").arg(label, loss);
}

// Used for a row without a label: the row's number goes in first, then the loss.
QString RowOutcomeLoses(int row, const QString &loss)
{
    //: %1 is the number of a row without a label, %2 an amount of money.
    return QCoreApplication::translate("StakeLimits", "Αν έρθει το σημείο %1, χάνετε %2.").arg(row).arg(loss);
}

QString NotStakeLimitsFile(int line)
{
    return QCoreApplication::translate("StakeLimits", "η γραμμή %1 δεν είναι του αρχείου ορίων ποσών").arg(line);
}

// The rows are joined with ", ", so rows {2, 5} give "2, 5". The flag several is true from two
// rows on.
QString StakeLimitNote(int problem, int field, const QList<int> &rows, const QString &amount)
{
    QStringList numbers;
    for (int row : rows)
        numbers << QString::number(row);
    const QString named = numbers.join(QStringLiteral(", "));
    const bool several = rows.size() > 1;
    switch (problem) {
    // Field 1 and field 2 get their own names; any other field is named as the locked amount.
    case 1: {
        const QString fieldName = field == 1 ? QCoreApplication::translate("StakeLimits", "ελάχιστο ποσό")
            : field == 2                     ? QCoreApplication::translate("StakeLimits", "μέγιστο ποσό")
                         : QCoreApplication::translate("StakeLimits", "κλειδωμένο ποσό");
        return QCoreApplication::translate("StakeLimits", "Σημείο %1, %2: δεν είναι αριθμός ή είναι αρνητικό.")
            .arg(named, fieldName);
    }
    case 2:
        return QCoreApplication::translate("StakeLimits",
                                           "Σημείο %1: κανένα ποσό σε βήματα δεν χωρά από το ελάχιστο ως το μέγιστο "
                                           "(το ελάχιστο ξεπερνά το μέγιστο κατά %2).")
            .arg(named, amount);
    // Only problems 3 and 4 choose between the singular and plural sentence by several; problems 2
    // and 5 always use the singular sentence, whatever the number of rows.
    case 3:
        return (several ? QCoreApplication::translate("StakeLimits",
                                                      "Σημεία %1: τα ελάχιστα ποσά ξεπερνούν το κεφάλαιο κατά %2.")
                        : QCoreApplication::translate("StakeLimits",
                                                      "Σημείο %1: το ελάχιστο ποσό ξεπερνά το κεφάλαιο κατά %2."))
            .arg(named, amount);
    case 4:
        return (several ? QCoreApplication::translate("StakeLimits",
                                                      "Σημεία %1: τα κλειδωμένα ποσά ξεπερνούν το κεφάλαιο κατά %2.")
                        : QCoreApplication::translate("StakeLimits",
                                                      "Σημείο %1: το κλειδωμένο ποσό ξεπερνά το κεφάλαιο κατά %2."))
            .arg(named, amount);
    case 5:
        return QCoreApplication::translate("StakeLimits",
                                           "Σημείο %1: η ζητούμενη επιστροφή θέλει ποσό πάνω από το μέγιστο κατά %2.")
            .arg(named, amount);
    }
    // A problem outside 1 to 5 gives an empty string.
    return QString();
}

QString AboutTitle()
{
    return QCoreApplication::translate("About", "About");
}

// Lines in display order, each empty QString a blank line. The first line is the translated
// product name, three blanks and VersionText. The name, address and credit lines built with
// QStringLiteral are never translated.
QStringList AboutCredits()
{
    return {
        QCoreApplication::translate("About", "Betting Calculator") + QString(3, u' ') + VersionText,
        QString(),
        QStringLiteral("Brellix Technologies™"),
        QCoreApplication::translate("About", "Copyright © 2016. All rights reserved."),
        QString(),
        QString(),
        QCoreApplication::translate("About", "Support"),
        QCoreApplication::translate("About", "If there are any problems with this"),
        QCoreApplication::translate("About", "product, please don't hesitate to "),
        QCoreApplication::translate("About", "contact us."),
        QString(),
        QString(),
        QCoreApplication::translate("About", "E-mail"),
        QStringLiteral("support@example.com"),
        QString(),
        QCoreApplication::translate("About", "Web Site"),
        MakerWebAddress,
        QCoreApplication::translate("About", "Chat"),
        QStringLiteral("chat.example.com"),
        QString(),
        QString(),
        QCoreApplication::translate("About", "Programmer"),
        QStringLiteral("Brellix™"),
        QString(),
    };
}

QString HelpTitle()
{
    return QCoreApplication::translate("Help", "Help");
}

QString HelpNextCaption()
{
    return QCoreApplication::translate("Help", "Next");
}

// The path's separators become the platform's own before going into %1. The reason arrives already
// in words from inWords.
QString FileNotSaved(const QString &path, const QString &reason)
{
    return QCoreApplication::translate("SavedGrid", "Το αρχείο %1 δεν αποθηκεύτηκε: %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

// Takes no path, because no data folder was found to name.
QString GridNotSavedNoDataFolder()
{
    return QCoreApplication::translate(
        "SavedGrid", "Ο πίνακας δεν αποθηκεύτηκε: δεν βρέθηκε φάκελος δεδομένων (ούτε HOME ούτε χρήστης)");
}

QString FileNotSavedOldKept(const QString &path)
{
    return QCoreApplication::translate("SavedGrid",
                                       "Το αρχείο %1 δεν αποθηκεύτηκε: το παλιό αρχείο δεν διαβάστηκε "
                                       "και δεν μετακινήθηκε, οπότε μένει όπως ήταν")
        .arg(QDir::toNativeSeparators(path));
}

QString FileNotRead(const QString &path, const QString &reason)
{
    return QCoreApplication::translate("SavedGrid", "Το αρχείο %1 δεν διαβάστηκε: %2.")
        .arg(QDir::toNativeSeparators(path), reason);
}

// Both the unread file's path and the path it was kept under get native separators.
QString FileNotReadMovedAside(const QString &path, const QString &reason, const QString &aside)
{
    return QCoreApplication::translate(
               "SavedGrid",
               "Το αρχείο %1 δεν διαβάστηκε: %2. Φυλάχτηκε ως %3 και ο πίνακας ξεκινά με τις αρχικές τιμές.")
        .arg(QDir::toNativeSeparators(path), reason, QDir::toNativeSeparators(aside));
}

QString FileNotReadLeftInPlace(const QString &path, const QString &reason)
{
    return QCoreApplication::translate(
               "SavedGrid",
               "Το αρχείο %1 δεν διαβάστηκε: %2. Δεν μετακινήθηκε, και ο πίνακας δεν θα αποθηκευτεί πάνω του.")
        .arg(QDir::toNativeSeparators(path), reason);
}

QString FileNotReadKeptElsewhere(const QString &path, const QString &reason, const QString &keptAt)
{
    return QCoreApplication::translate(
               "SavedGrid", "Το αρχείο %1 δεν διαβάστηκε και δεν θα αντικατασταθεί: %2. Ο πίνακας φυλάσσεται στο %3.")
        .arg(QDir::toNativeSeparators(path), reason, QDir::toNativeSeparators(keptAt));
}

namespace {

// Special, and any kind the switch does not list, reach the generic word after the switch.
QString fileKindInWords(FileKind kind)
{
    switch (kind) {
    case FileKind::Folder:
        return QCoreApplication::translate("SavedGrid", "φάκελος");
    case FileKind::Device:
        return QCoreApplication::translate("SavedGrid", "συσκευή");
    case FileKind::Fifo:
        return QCoreApplication::translate("SavedGrid", "σωλήνωση (fifo)");
    case FileKind::Socket:
        return QCoreApplication::translate("SavedGrid", "υποδοχή (socket)");
    case FileKind::Special:
        break;
    }
    return QCoreApplication::translate("SavedGrid", "ειδικό αρχείο");
}

} // namespace

QString NotRegularFile(FileKind kind)
{
    return QCoreApplication::translate("SavedGrid", "δεν είναι κανονικό αρχείο αλλά %1").arg(fileKindInWords(kind));
}

QString LinkToNotRegularFile(const QString &target, FileKind kind)
{
    return QCoreApplication::translate("SavedGrid", "οδηγεί στο %1, που δεν είναι κανονικό αρχείο αλλά %2")
        .arg(QDir::toNativeSeparators(target), fileKindInWords(kind));
}

// The uid is unsigned and fills %1 as a plain number.
QString OtherUsersLink(unsigned uid)
{
    return QCoreApplication::translate("SavedGrid",
                                       "είναι συμβολικός σύνδεσμος άλλου χρήστη (uid %1), που δεν ακολουθείται")
        .arg(uid);
}

// The limit is in bytes and fills %1 as a qint64.
QString FileTooLarge(qint64 limit)
{
    return QCoreApplication::translate("SavedGrid", "είναι μεγαλύτερο από %1 byte").arg(limit);
}

QString FileUnreadable(const QString &reason)
{
    return QCoreApplication::translate("SavedGrid", "δεν διαβάζεται (%1)").arg(reason);
}

QString LineTooLong(int line, qint64 limit)
{
    return QCoreApplication::translate("SavedGrid", "η γραμμή %1 έχει περισσότερους από %2 χαρακτήρες")
        .arg(line)
        .arg(limit);
}

// Three chained args fill the other user's folder, its owner's uid and the user's own folder.
QString UserFolderNotOwn(const QString &folder, unsigned owner, const QString &home)
{
    return QCoreApplication::translate("SavedGrid",
                                       "Ο φάκελος %1 ανήκει σε άλλον χρήστη (uid %2) και δεν χρησιμοποιείται. Ο "
                                       "πίνακας και οι ρυθμίσεις φυλάσσονται στον φάκελο του χρήστη, %3.")
        .arg(QDir::toNativeSeparators(folder))
        .arg(owner)
        .arg(QDir::toNativeSeparators(home));
}

// Settings texts use their own Settings context, apart from the SavedGrid texts for the grid file.
QString SettingsNotReadMovedAside(const QString &path, const QString &reason, const QString &aside)
{
    return QCoreApplication::translate(
               "Settings",
               "Το αρχείο ρυθμίσεων %1 δεν διαβάστηκε: %2. Φυλάχτηκε ως %3 και ισχύουν οι αρχικές ρυθμίσεις.")
        .arg(QDir::toNativeSeparators(path), reason, QDir::toNativeSeparators(aside));
}

QString SettingsNotReadLeftInPlace(const QString &path, const QString &reason)
{
    return QCoreApplication::translate("Settings",
                                       "Το αρχείο ρυθμίσεων %1 δεν διαβάστηκε: %2. Ισχύουν οι αρχικές ρυθμίσεις, "
                                       "που δεν θα αποθηκευτούν πάνω του.")
        .arg(QDir::toNativeSeparators(path), reason);
}

QString SettingsNotSaved(const QString &path, const QString &reason)
{
    return QCoreApplication::translate("Settings", "Οι ρυθμίσεις δεν αποθηκεύτηκαν στο %1: %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

namespace {

// A line on the terminal starts with the command's name.
QString CommandPrefix()
{
    // build::CommandName is read as Latin-1 and followed by ": ", so every terminal line below
    // starts with the command's name.
    return QLatin1String(build::CommandName) + QStringLiteral(": ");
}

} // namespace

// An empty DISPLAY is shown as a translated word rather than empty parentheses. Each line ends in
// a newline of its own.
QString NoDisplayLine(const QString &display)
{
    return CommandPrefix()
        + QCoreApplication::translate("DisplayStart",
                                      "δεν ανοίγει καμία γραφική οθόνη (DISPLAY=%1): το "
                                      "πρόγραμμα χρειάζεται γραφικό περιβάλλον.\n")
              //: Stands for DISPLAY's value when the variable is not set.
              .arg(display.isEmpty() ? QCoreApplication::translate("DisplayStart", "κενό") : display);
}

// Unlike the DISPLAY line, an empty value here is put in as it is.
QString NoDisplayArgumentLine(const QString &display)
{
    return CommandPrefix()
        + QCoreApplication::translate("DisplayStart",
                                      "δεν ανοίγει καμία γραφική οθόνη (-display %1): το "
                                      "πρόγραμμα χρειάζεται γραφικό περιβάλλον.\n")
              .arg(display);
}

QString NoWaylandDisplayLine(const QString &display)
{
    return CommandPrefix()
        + QCoreApplication::translate("DisplayStart",
                                      "δεν ανοίγει καμία γραφική οθόνη (WAYLAND_DISPLAY=%1): το "
                                      "πρόγραμμα χρειάζεται γραφικό περιβάλλον.\n")
              .arg(display);
}

// An empty list of available platforms is shown as a translated word for none.
QString UnknownPlatformLine(const QString &platform, const QString &source, const QString &available)
{
    return CommandPrefix()
        + QCoreApplication::translate("DisplayStart",
                                      "δεν υπάρχει πρόσθετο γραφικής πλατφόρμας «%1» (%2): το "
                                      "πρόγραμμα ανοίγει με ένα από τα %3.\n")
              .arg(platform, source,
                   available.isEmpty() ? QCoreApplication::translate("DisplayStart", "κανένα") : available);
}

QString ChosenOutcomesWin()
{
    return QCoreApplication::translate("Analysis", "όλα τα επιλεγμένα αποτελέσματα κερδίζουν");
}

// With no staked amount the sentence ends without the colon and the amount.
QString OtherOutcomesLose(const QString &staked)
{
    if (staked.isEmpty())
        return QCoreApplication::translate("Analysis", "κάθε άλλο αποτέλεσμα χάνει όλα τα ποσά");
    return QCoreApplication::translate("Analysis", "κάθε άλλο αποτέλεσμα χάνει όλα τα ποσά: %1").arg(staked);
}

// tableHeadings takes this for the copied table's FixedReturn slot.
QString FixedReturnHeading()
{
    return QCoreApplication::translate("MainWindow", "Σταθερή επιστροφή");
}

} // namespace quorvane

namespace quorvane {

// The ledger's path goes in as given, without native separators.
QString LedgerNotOpened(const QString &path, const QString &reason)
{
    return QCoreApplication::translate("Ledger", "Το βιβλίο στοιχημάτων %1 δεν ανοίγει: %2").arg(path, reason);
}

QString LedgerMovedAside(const QString &path, const QString &reason, const QString &aside)
{
    return QCoreApplication::translate("Ledger",
                                       "Το βιβλίο στοιχημάτων %1 δεν διαβάζεται (%2)· φυλάχτηκε ως %3 και "
                                       "ξεκινά νέο βιβλίο.")
        .arg(path, reason, aside);
}

// The layout number found in the file fills %1.
QString LedgerLaterLayout(int version)
{
    return QCoreApplication::translate("Ledger", "γράφτηκε από νεότερη έκδοση του προγράμματος (μορφή %1)")
        .arg(version);
}

} // namespace quorvane

namespace quorvane {

QString LedgerTitle()
{
    return QCoreApplication::translate("Ledger", "Βιβλίο στοιχημάτων");
}

QString LedgerFromLabel()
{
    return QCoreApplication::translate("Ledger", "Από");
}

QString LedgerToLabel()
{
    return QCoreApplication::translate("Ledger", "Έως");
}

QString LedgerSearchLabel()
{
    return QCoreApplication::translate("Ledger", "Αναζήτηση");
}

QString LedgerExportButton()
{
    return QCoreApplication::translate("Ledger", "Εξαγωγή CSV…");
}

QString LedgerImportButton()
{
    return QCoreApplication::translate("Ledger", "Εισαγωγή CSV…");
}

QString LedgerTableName()
{
    return QCoreApplication::translate("Ledger", "Στοιχήματα");
}

// One heading for each LedgerColumn; a value outside them gives an empty string.
QString LedgerColumnHeading(LedgerColumn column)
{
    switch (column) {
    case LedgerColumn::Placed:
        return QCoreApplication::translate("Ledger", "Ημερομηνία");
    case LedgerColumn::Event:
        return QCoreApplication::translate("Ledger", "Γεγονός");
    case LedgerColumn::Mode:
        return QCoreApplication::translate("Ledger", "Υπολογισμός");
    case LedgerColumn::Staked:
        return QCoreApplication::translate("Ledger", "Ποντάρισμα");
    case LedgerColumn::Settlement:
        return QCoreApplication::translate("Ledger", "Έκβαση");
    case LedgerColumn::Profit:
        return QCoreApplication::translate("Ledger", "Κέρδος");
    case LedgerColumn::Commission:
        return QCoreApplication::translate("Ledger", "Προμήθεια");
    case LedgerColumn::Balance:
        return QCoreApplication::translate("Ledger", "Υπόλοιπο");
    }
    return QString();
}

QString LedgerOpen()
{
    return QCoreApplication::translate("Ledger", "Ανοιχτό");
}

QString LedgerVoid()
{
    return QCoreApplication::translate("Ledger", "Άκυρο");
}

QString LedgerNoneWins()
{
    return QCoreApplication::translate("Ledger", "Κανένα δεν κερδίζει");
}

QString LedgerWins(const QString &label)
{
    return QCoreApplication::translate("Ledger", "Κερδίζει: %1").arg(label);
}

// The names "alternative", "dutch" and "tolvan" map to the button captions. The four exchange
// names map to ExchangeModeName by position, so "back-lay" at index 3 gives mode 3's text. An
// unknown name comes back unchanged.
QString LedgerModeName(const QString &mode)
{
    if (mode == QLatin1String("alternative"))
        return AlternativeCaption();
    if (mode == QLatin1String("dutch"))
        return DutchCaption();
    if (mode == QLatin1String("tolvan"))
        return TolvanCaption();
    static const char *const exchangeModes[] = {"lay-liability", "lay-stake", "exchange-dutch", "back-lay"};
    for (int i = 0; i < 4; ++i)
        if (mode == QLatin1String(exchangeModes[i]))
            return ExchangeModeName(i);
    return mode;
}

// An empty roi shows "-"; any other roi gets " %" added, for example "12,5" gives "12,5 %". All
// six values fill %1 to %6 in one multi-argument arg call.
QString LedgerTotals(const QString &staked, const QString &returned, const QString &profit, const QString &roi,
                     const QString &commission, const QString &drawdown)
{
    return QCoreApplication::translate("Ledger",
                                       "Ποντάρισμα %1 · Επιστροφές %2 · Κέρδος %3 · Απόδοση επένδυσης "
                                       "%4 · Προμήθεια %5 · Μέγιστη πτώση %6")
        .arg(staked, returned, profit, roi.isEmpty() ? QStringLiteral("-") : roi + QStringLiteral(" %"), commission,
             drawdown);
}

QString LedgerCumulativeTitle()
{
    return QCoreApplication::translate("Ledger", "Σωρευτικό κέρδος");
}

QString LedgerMonthlyTitle()
{
    return QCoreApplication::translate("Ledger", "Κέρδος ανά μήνα");
}

// translate replaces %n with the count and picks its plural form; %1 is left for arg to fill with
// the path.
QString LedgerExported(int bets, const QString &path)
{
    //: %n is how many bets were written, %1 the file.
    return QCoreApplication::translate("Ledger", "Γράφτηκαν %n στοιχήματα στο %1.", nullptr, bets).arg(path);
}

QString LedgerImported(int bets)
{
    return QCoreApplication::translate("Ledger", "Εισήχθησαν %n στοιχήματα.", nullptr, bets);
}

// The lines arrive as one ready string, put into %1 as they are.
QString LedgerImportRefused(const QString &lines)
{
    return QCoreApplication::translate("Ledger", "Δεν εισήχθη τίποτα: δεν διαβάζονται οι γραμμές %1 του αρχείου.")
        .arg(lines);
}

QString LedgerFileFailed(const QString &path, const QString &reason)
{
    return QCoreApplication::translate("Ledger", "Το αρχείο %1: %2").arg(path, reason);
}

// Qt's file dialogs read a filter as a name followed by patterns in parentheses, so a translation
// has to keep "(*.csv)" intact.
QString LedgerCsvFilter()
{
    return QCoreApplication::translate("Ledger", "Αρχεία CSV (*.csv)");
}

QString LedgerNotWritten(const QString &reason)
{
    return QCoreApplication::translate("Ledger", "Το βιβλίο στοιχημάτων δεν γράφτηκε: %1").arg(reason);
}

QString RecordInLedgerAction()
{
    return QCoreApplication::translate("Ledger", "Καταγραφή στο βιβλίο");
}

QString LedgerAction()
{
    return QCoreApplication::translate("Ledger", "Βιβλίο στοιχημάτων…");
}

QString LedgerRecorded(const QString &event)
{
    return QCoreApplication::translate("Ledger", "Καταγράφηκε: %1").arg(event);
}

// Said when no row has a stake to record.
QString LedgerNothingToRecord()
{
    return QCoreApplication::translate("Ledger", "Δεν υπάρχουν ποσά στοιχημάτων για καταγραφή.");
}

} // namespace quorvane
