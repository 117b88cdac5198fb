// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/core/FilePlaces.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QTest>

#include <pwd.h>
#include <unistd.h>

using namespace quorvane;

// The data folder, where an installed program keeps the grid, follows the
// XDG rules even where the environment is incomplete.
class TestUserFolders : public QObject {
    Q_OBJECT

private slots:
    // The application name is set once before all rows, and every expected path ends with it.
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Quorvane")); }

    // An empty dataHome means XDG_DATA_HOME is removed; relative or dot-prefixed values are
    // expected to be passed over, e.g. HOME "/tmp/someone" with XDG_DATA_HOME "data" still gives
    // "/tmp/someone/.local/share/Quorvane".
    void dataFolder_data()
    {
        QTest::addColumn<QByteArray>("home"); // "<unset>": no HOME at all
        QTest::addColumn<QByteArray>("dataHome");
        QTest::addColumn<QString>("expected"); // "<user database>/..." for the account's home
        // Unset and empty HOME both fall back to the account's home from the user database.
        QTest::newRow("HOME unset") << QByteArray("<unset>") << QByteArray() << "<user database>/.local/share/Quorvane";
        QTest::newRow("HOME empty") << QByteArray("") << QByteArray() << "<user database>/.local/share/Quorvane";
        QTest::newRow("HOME set") << QByteArray("/tmp/someone") << QByteArray() << "/tmp/someone/.local/share/Quorvane";
        QTest::newRow("relative HOME ignored")
            << QByteArray("relhome") << QByteArray() << "<user database>/.local/share/Quorvane";
        QTest::newRow("dot HOME ignored")
            << QByteArray("./relhome") << QByteArray() << "<user database>/.local/share/Quorvane";
        QTest::newRow("relative XDG_DATA_HOME ignored")
            << QByteArray("/tmp/someone") << QByteArray("data") << "/tmp/someone/.local/share/Quorvane";
        QTest::newRow("dot XDG_DATA_HOME ignored")
            << QByteArray("/tmp/someone") << QByteArray("./x") << "/tmp/someone/.local/share/Quorvane";
        // Only an absolute XDG_DATA_HOME replaces HOME/.local/share, giving "/tmp/data/Quorvane".
        QTest::newRow("absolute XDG_DATA_HOME kept")
            << QByteArray("/tmp/someone") << QByteArray("/tmp/data") << "/tmp/data/Quorvane";
    }

    void dataFolder()
    {
        QFETCH(QByteArray, home);
        QFETCH(QByteArray, dataHome);
        QFETCH(QString, expected);
        // Both variables are set or removed on every row, so nothing carries over from the
        // previous row.
        if (home == "<unset>")
            qunsetenv("HOME");
        else
            qputenv("HOME", home);
        if (dataHome.isEmpty())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", dataHome);
        // The placeholder is resolved from the effective user's passwd entry, and the row fails if
        // that lookup returns null.
        const passwd *user = ::getpwuid(::geteuid());
        QVERIFY(user);
        expected.replace(QStringLiteral("<user database>"), QFile::decodeName(user->pw_dir));

        // This runs after the environment changes and before the query, since the comparison
        // checks its effect.
        settleUserFolders();
        QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation), expected);
    }
};

// The tests run under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestUserFolders)
#include "tst_user_folders.moc"
