// SPDX-License-Identifier: GPL-3.0-or-later
#include <QGuiApplication>
#include <QProcess>
#include <QtTest>

// Qt's own texts on the program's message boxes and in its cells' context
// menu, as the user's settings make them: Greek under Greek settings, Qt's
// English under any other. Each case runs the probe under its own LANG.
class TestStandardTexts : public QObject {
    Q_OBJECT

private slots:
    void underSettings_data();
    void underSettings();
};

namespace {

// The entries are in the order the probe prints them: undo, redo, cut, copy, paste, delete, select
// all. Each & marks the mnemonic letter.
const QStringList GreekMenu = {
    QStringLiteral("&Αναίρεση"),    QStringLiteral("&Επανάληψη"),  QStringLiteral("Απο&κοπή"),
    QStringLiteral("Αντι&γραφή"),   QStringLiteral("Επικό&λληση"), QStringLiteral("Διαγραφή"),
    QStringLiteral("Επιλογή όλων"),
};
const QStringList EnglishMenu = {
    QStringLiteral("&Undo"),  QStringLiteral("&Redo"),  QStringLiteral("Cu&t"),       QStringLiteral("&Copy"),
    QStringLiteral("&Paste"), QStringLiteral("Delete"), QStringLiteral("Select All"),
};

// Builds the probe's expected output: an OK line, a Cancel line, then one line per menu entry. For
// English with no theme, that is nine lines, starting "button OK", "button Cancel", "menu &Undo".
QStringList expectedLines(const QString &ok, const QString &cancel, const QStringList &menu)
{
    QStringList lines{QStringLiteral("button ") + ok, QStringLiteral("button ") + cancel};
    for (const QString &text : menu)
        lines << QStringLiteral("menu ") + text;
    return lines;
}

} // namespace

void TestStandardTexts::underSettings_data()
{
    // clang-format off
    // The desktop's theme chooses the button texts; GNOME's carry mnemonics.
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("theme");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("Greek") << "el_GR.UTF-8" << "" << expectedLines("OK", "Άκυρο", GreekMenu);
    QTest::newRow("Greek on a GNOME desktop") << "el_GR.UTF-8" << "gnome" << expectedLines("&OK", "&Άκυρο", GreekMenu);
    QTest::newRow("English") << "en_US.UTF-8" << "" << expectedLines("OK", "Cancel", EnglishMenu);
    QTest::newRow("English on a GNOME desktop") << "en_US.UTF-8" << "gnome"
                                                << expectedLines("&OK", "&Cancel", EnglishMenu);
    // A language without the program's texts must fall back to Qt's English, as C does.
    QTest::newRow("German, which the program does not carry")
        << "de_DE.UTF-8" << "" << expectedLines("OK", "Cancel", EnglishMenu);
    QTest::newRow("C") << "C.UTF-8" << "" << expectedLines("OK", "Cancel", EnglishMenu);
    // clang-format on
}

void TestStandardTexts::underSettings()
{
    // On other platforms the theme variable would not select these texts, so the row is skipped
    // rather than failed.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server: the desktop themes come with the X platform");
    QFETCH(QString, lang);
    QFETCH(QString, theme);
    QFETCH(QStringList, lines);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // LANGUAGE, LC_ALL and LC_MESSAGES take precedence over LANG, and the desktop variables can
    // choose a theme. Removing them leaves LANG and the theme variable in control.
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION"})
        env.remove(QLatin1String(name));
    env.insert(QStringLiteral("LANG"), lang);
    env.insert(QStringLiteral("QT_QPA_PLATFORMTHEME"), theme);
    QProcess probe;
    probe.setProcessEnvironment(env);
    probe.start(QStringLiteral(STANDARD_TEXTS_PROBE), QStringList());
    // Fails if the probe has not finished within 60 seconds.
    QVERIFY(probe.waitForFinished(60000));
    QCOMPARE(probe.exitCode(), 0);
    // Skipping empty parts drops the entry the trailing newline would add. The comparison then
    // checks both content and order.
    const QStringList printed = QString::fromUtf8(probe.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(printed, lines);
}

QTEST_MAIN(TestStandardTexts)
#include "tst_standard_texts.moc"
