// SPDX-License-Identifier: GPL-3.0-or-later
// The language of the program's texts: the settings file's choice first,
// then the first of the desktop's languages that the program carries, and
// English when it carries none of them.

#include "calculator/ProgramLanguage.h"
#include "ui/UiTexts.h"

#include <QtTest>

using namespace quorvane;

// Each row checks chooseTextLanguage alone, without the environment; fromTheEnvironment checks
// what the program reads from the process.
class TestProgramLanguage : public QObject {
    Q_OBJECT

private slots:
    void chosen_data()
    {
        // An invalid QVariant stands for no choice in the settings file; the desktop list is in
        // the desktop's order of preference.
        QTest::addColumn<QVariant>("setting");
        QTest::addColumn<QStringList>("desktop");
        QTest::addColumn<QLocale::Language>("language");
        const QVariant none;
        const auto el = QLocale::Greek;
        const auto en = QLocale::English;
        // clang-format off
        QTest::newRow("a Greek desktop") << none << QStringList{"el-GR"} << el;
        // Any Greek region gives Greek, not only Greece.
        QTest::newRow("Greek of Cyprus") << none << QStringList{"el-CY", "el"} << el;
        QTest::newRow("an English desktop") << none << QStringList{"en-US"} << en;
        // German is not carried, so the fallback is English.
        QTest::newRow("a German desktop") << none << QStringList{"de-DE", "de"} << en;
        QTest::newRow("C") << none << QStringList{"C"} << en;
        QTest::newRow("no language") << none << QStringList{} << en;
        // The list is read in order: German is skipped as not carried and the next entry, Greek,
        // is taken.
        QTest::newRow("LANGUAGE: German, then Greek") << none << QStringList{"de-DE", "el-GR"} << el;
        // English is carried and comes first, so the later Greek is never reached.
        QTest::newRow("LANGUAGE: English, then Greek") << none << QStringList{"en-GB", "el-GR"} << en;
        // The setting wins over the desktop when it names a carried language.
        QTest::newRow("English asked on a Greek desktop") << QVariant("en") << QStringList{"el-GR"} << en;
        QTest::newRow("Greek asked on a German desktop") << QVariant("el") << QStringList{"de-DE"} << el;
        // A setting naming a language not carried is passed over and the desktop's Greek decides.
        QTest::newRow("a language not carried asked") << QVariant("fr") << QStringList{"el-GR"} << el;
        // An empty string counts as no setting, so the desktop's English decides.
        QTest::newRow("an empty setting") << QVariant("") << QStringList{"en-US"} << en;
        // clang-format on
    }

    void chosen()
    {
        QFETCH(QVariant, setting);
        QFETCH(QStringList, desktop);
        QFETCH(QLocale::Language, language);
        QCOMPARE(chooseTextLanguage(setting, desktop), language);
    }

    // As the program reads the environment the test runs in (LANG alone).
    void fromTheEnvironment()
    {
        // Only LANG is looked at here, as ctest sets it: a value starting with "el_" must give
        // Greek and any other English.
        const QByteArray lang = qgetenv("LANG");
        QCOMPARE(textLanguage(), lang.startsWith("el_") ? QLocale::Greek : QLocale::English);
    }

    // A text that counts takes the form of its number in each language, the
    // program's Greek included.
    void countedTexts_data()
    {
        // The rows come in pairs across the two languages with the same counts, so any difference
        // between the Greek and English forms shows as one failed row.
        QTest::addColumn<QLocale::Language>("language");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");
        const auto el = QLocale::Greek;
        const auto en = QLocale::English;
        // clang-format off
        QTest::newRow("el, one line") << el << "lines" << 1 << "Δεν χώρεσαν και έμειναν έξω: 1 γραμμή";
        QTest::newRow("el, two lines") << el << "lines" << 2 << "Δεν χώρεσαν και έμειναν έξω: 2 γραμμές";
        QTest::newRow("el, one field") << el << "fields" << 1 << "Δεν χώρεσαν και έμειναν έξω: 1 πεδίο";
        QTest::newRow("el, eleven fields") << el << "fields" << 11 << "Δεν χώρεσαν και έμειναν έξω: 11 πεδία";
        QTest::newRow("el, one of each") << el << "both" << 1 << "Δεν χώρεσαν και έμειναν έξω: 1 γραμμή, 1 πεδίο";
        // With "both" the same count goes to lines and fields, so both words take the same number
        // form.
        QTest::newRow("el, three of each") << el << "both" << 3 << "Δεν χώρεσαν και έμειναν έξω: 3 γραμμές, 3 πεδία";
        QTest::newRow("el, one bet written") << el << "written" << 1 << "Γράφτηκε 1 στοίχημα στο /x/bets.csv.";
        QTest::newRow("el, bets written") << el << "written" << 12 << "Γράφτηκαν 12 στοιχήματα στο /x/bets.csv.";
        QTest::newRow("el, one bet imported") << el << "imported" << 1 << "Εισήχθη 1 στοίχημα.";
        // Zero takes the plural form in Greek and in English alike.
        QTest::newRow("el, no bet imported") << el << "imported" << 0 << "Εισήχθησαν 0 στοιχήματα.";
        QTest::newRow("en, one line") << en << "lines" << 1 << "Left out, as it did not fit: 1 line";
        // English changes "it" to "they" as well as the noun once the count passes one.
        QTest::newRow("en, two lines") << en << "lines" << 2 << "Left out, as they did not fit: 2 lines";
        QTest::newRow("en, one field") << en << "fields" << 1 << "Left out, as it did not fit: 1 field";
        QTest::newRow("en, eleven fields") << en << "fields" << 11 << "Left out, as they did not fit: 11 fields";
        // With two kinds left out the sentence says "they" even at a count of one.
        QTest::newRow("en, one of each") << en << "both" << 1 << "Left out, as they did not fit: 1 line, 1 field";
        QTest::newRow("en, three of each") << en << "both" << 3 << "Left out, as they did not fit: 3 lines, 3 fields";
        QTest::newRow("en, one bet written") << en << "written" << 1 << "1 bet written to /x/bets.csv.";
        QTest::newRow("en, bets written") << en << "written" << 12 << "12 bets written to /x/bets.csv.";
        QTest::newRow("en, one bet imported") << en << "imported" << 1 << "1 bet imported.";
        QTest::newRow("en, no bet imported") << en << "imported" << 0 << "0 bets imported.";
        // clang-format on
    }

    void countedTexts()
    {
        QFETCH(QLocale::Language, language);
        QFETCH(QString, text);
        QFETCH(int, count);
        QFETCH(QString, expected);
        // The translators are kept in this local, so they stay installed until the row ends and
        // the next row installs its own language.
        const auto translators = installTexts(language);
        // "lines" passes the count as lines with no fields, "fields" the reverse, "both" the same
        // count to each; "written" and any other text pick the ledger's export and import
        // messages.
        const QString shown = text == u"lines" ? PasteLeftOutNote(count, 0)
            : text == u"fields"                ? PasteLeftOutNote(0, count)
            : text == u"both"                  ? PasteLeftOutNote(count, count)
            : text == u"written"               ? LedgerExported(count, QStringLiteral("/x/bets.csv"))
                                               : LedgerImported(count);
        QCOMPARE(shown, expected);
    }
};

QTEST_MAIN(TestProgramLanguage)
#include "tst_program_language.moc"
