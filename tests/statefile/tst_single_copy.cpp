// SPDX-License-Identifier: GPL-3.0-or-later
// One running copy per grid: the lock's name follows the grid's resolved
// path, and a lock left behind never blocks a start, also where its process
// id now belongs to another program (a power cut, then a new boot). The
// running copies themselves are the end-to-end test's (single_copy.sh).
#include "calculator/session/SingleCopy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace quorvane;

class TestSingleCopy : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("Quorvane"));
        QVERIFY(m_root.isValid());
        QVERIFY(QDir(m_root.path()).mkpath(QStringLiteral("a/b")));
        QVERIFY(QDir(m_root.path()).mkpath(QStringLiteral("c")));
        QVERIFY(QFile::link(m_root.filePath(QStringLiteral("a/b")), m_root.filePath(QStringLiteral("link"))));
        QVERIFY(QDir(m_root.path()).mkpath(QStringLiteral("runtime")));
        QVERIFY(QFile::setPermissions(m_root.filePath(QStringLiteral("runtime")),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_root.filePath(QStringLiteral("runtime"))));
    }

    void names_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("same");
        QTest::newRow("the same grid") << "a/b/xKelt9.txt"
                                       << "a/b/xKelt9.txt" << true;
        QTest::newRow("through a link to its folder") << "a/b/xKelt9.txt"
                                                      << "link/xKelt9.txt" << true;
        QTest::newRow("through ..") << "a/b/xKelt9.txt"
                                    << "c/../a/b/xKelt9.txt" << true;
        QTest::newRow("two folders") << "a/b/xKelt9.txt"
                                     << "c/xKelt9.txt" << false;
    }

    void names()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, same);
        QCOMPARE(SingleCopy::nameFor(m_root.filePath(first)) == SingleCopy::nameFor(m_root.filePath(second)), same);
    }

    void runtimeFolderIsPrivate()
    {
        QCOMPARE(SingleCopy::runtimeFolder(), m_root.filePath(QStringLiteral("runtime")));
        // Open to others: not a place for the lock; the user's own folder in
        // the temporary folder is used instead.
        QVERIFY(QFile::setPermissions(m_root.filePath(QStringLiteral("runtime")),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeOther));
        const QString fallback = SingleCopy::runtimeFolder();
        QVERIFY(QFile::setPermissions(m_root.filePath(QStringLiteral("runtime")),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QCOMPARE(fallback, QDir::tempPath() + QStringLiteral("/quorvane-runtime-%1").arg(::geteuid()));
    }

    // Lock files left behind: by a process that has ended, and by one whose
    // process id is now another program's.
    void leftLockTakenOver_data()
    {
        QTest::addColumn<bool>("holderRuns");
        QTest::newRow("holder ended") << false;
        QTest::newRow("process id now another program's") << true;
    }

    void leftLockTakenOver()
    {
        QFETCH(bool, holderRuns);
        QProcess other;
        other.start(QStringLiteral("sleep"), {QStringLiteral("60")});
        QVERIFY(other.waitForStarted());
        const qint64 otherPid = other.processId();
        if (!holderRuns) {
            other.kill();
            QVERIFY(other.waitForFinished());
        }
        const QString grid = m_root.filePath(QStringLiteral("c/xKelt9.txt"));
        const QString lockPath
            = SingleCopy::runtimeFolder() + u'/' + SingleCopy::nameFor(grid) + QStringLiteral(".lock");
        QFile lock(lockPath);
        QVERIFY(lock.open(QIODevice::WriteOnly | QIODevice::Truncate));
        lock.write(QByteArray::number(otherPid) + "\nquorvane\n" + QSysInfo::machineHostName().toUtf8() + '\n');
        lock.close();

        SingleCopy copy(grid);
        QCOMPARE(copy.claim(), SingleCopy::Claim::First);
        other.kill();
        other.waitForFinished();
    }

private:
    QTemporaryDir m_root;
};

QTEST_GUILESS_MAIN(TestSingleCopy)
#include "tst_single_copy.moc"
