// SPDX-License-Identifier: GPL-3.0-or-later
// The language of the program's texts: the settings file's choice first,
// then the first of the desktop's languages that the program carries, and
// English when it carries none of them.

#include "calculator/ProgramLanguage.h"

#include <QtTest>

using namespace quorvane;

class TestProgramLanguage : public QObject {
    Q_OBJECT

private slots:
    void chosen_data()
    {
        QTest::addColumn<QVariant>("setting");
        QTest::addColumn<QStringList>("desktop");
        QTest::addColumn<QLocale::Language>("language");
        const QVariant none;
        const auto el = QLocale::Greek;
        const auto en = QLocale::English;
        // clang-format off
        QTest::newRow("a Greek desktop") << none << QStringList{"el-GR"} << el;
        QTest::newRow("Greek of Cyprus") << none << QStringList{"el-CY", "el"} << el;
        QTest::newRow("an English desktop") << none << QStringList{"en-US"} << en;
        QTest::newRow("a German desktop") << none << QStringList{"de-DE", "de"} << en;
        QTest::newRow("C") << none << QStringList{"C"} << en;
        QTest::newRow("no language") << none << QStringList{} << en;
        QTest::newRow("LANGUAGE: German, then Greek") << none << QStringList{"de-DE", "el-GR"} << el;
        QTest::newRow("LANGUAGE: English, then Greek") << none << QStringList{"en-GB", "el-GR"} << en;
        QTest::newRow("English asked on a Greek desktop") << QVariant("en") << QStringList{"el-GR"} << en;
        QTest::newRow("Greek asked on a German desktop") << QVariant("el") << QStringList{"de-DE"} << el;
        QTest::newRow("a language not carried asked") << QVariant("fr") << QStringList{"el-GR"} << el;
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
        const QByteArray lang = qgetenv("LANG");
        QCOMPARE(textLanguage(), lang.startsWith("el_") ? QLocale::Greek : QLocale::English);
    }
};

QTEST_MAIN(TestProgramLanguage)
#include "tst_program_language.moc"
