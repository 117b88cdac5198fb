// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/core/SettingsFile.h"
#include "calculator/core/StartNotices.h"
#include "tests/statefile/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace quorvane;
using namespace quorvane::testing;

namespace {
QString modeOf(const QString &path)
{
    struct stat entry { };
    if (::stat(QFile::encodeName(path).constData(), &entry) != 0)
        return QStringLiteral("<none>");
    return QString::number(entry.st_mode & 0777, 8);
}
} // namespace

// The settings file kept by the rules of the files the program keeps: its
// folder and a new file the user's alone, bounded when read, never read or
// written through another user's link or anything but a regular file, and a
// failed write said once.
class TestSettingsFile : public QObject {
    Q_OBJECT

private slots:
    // Clears the settings check and any start notices left by the test before, then points
    // XDG_CONFIG_HOME at the temporary folder, so the settings live at
    // <config>/Quorvane/Quorvane.conf.
    void init()
    {
        forgetSettingsFileCheck();
        takeStartNotices();
        QVERIFY(m_config.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
        m_folder = m_config.filePath(QStringLiteral("Quorvane"));
        m_path = m_folder + QStringLiteral("/Quorvane.conf");
    }
    void cleanup()
    {
        forgetSettingsFileCheck();
        // m_config lasts for the whole object, so each row starts with no Quorvane folder.
        QDir(m_folder).removeRecursively();
    }

    void settingsFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("read");      // the step read before any write
        QTest::addColumn<QString>("notice");    // at start; empty: none
        QTest::addColumn<QString>("failure");   // of the first write; empty: written
        QTest::addColumn<QString>("modeAfter"); // of the file after the write
        // No file: the write makes both the folder (700) and the file (600).
        QTest::newRow("no file yet") << "none"
                                     << ""
                                     << ""
                                     << ""
                                     << "600";
        // The mode of an existing file is kept as it was: still 644 after the write.
        QTest::newRow("a file of mode 644") << "644"
                                            << "1"
                                            << ""
                                            << ""
                                            << "644";
        // A file of exactly SettingsFileByteLimit bytes is still read.
        QTest::newRow("at the bound") << "at bound"
                                      << "1"
                                      << ""
                                      << ""
                                      << "600";
        // One byte over the limit: not read, set aside and reported at start; the write then makes
        // a new 600 file.
        QTest::newRow("a byte over the bound") << "over bound"
                                               << ""
                                               << "δεν διαβάστηκε: είναι μεγαλύτερο από 65536 byte"
                                               << ""
                                               << "600";
        // A folder or a fifo is neither read nor written; the first write reports it.
        QTest::newRow("a folder of that name") << "folder"
                                               << ""
                                               << ""
                                               << "φάκελος"
                                               << "";
        QTest::newRow("a fifo of that name") << "fifo"
                                             << ""
                                             << ""
                                             << "σωλήνωση (fifo)"
                                             << "";
        // The user's own link is read and written through; the 600 is its target's mode, since
        // modeOf follows the link.
        QTest::newRow("a link of the user's own") << "own link"
                                                  << "1"
                                                  << ""
                                                  << ""
                                                  << "600";
        // A link owned by another user is refused, and its target keeps its bytes.
        QTest::newRow("a link of another user") << "foreign link"
                                                << ""
                                                << ""
                                                << "άλλου χρήστη"
                                                << "";
    }

    void settingsFile()
    {
        QFETCH(QString, kind);
        QFETCH(QString, read);
        QFETCH(QString, notice);
        QFETCH(QString, failure);
        QFETCH(QString, modeAfter);
        // Changing the owner of a link with lchown needs root.
        if (kind == u"foreign link" && ::geteuid() != 0)
            QSKIP("giving a link to another user needs root");
        const QByteArray content = "[Stakes]\nstep=1\n";
        const QString target = m_config.filePath(QStringLiteral("elsewhere.conf"));
        if (kind != u"none")
            QVERIFY(QDir().mkpath(m_folder));
        if (kind == u"644" || kind == u"at bound" || kind == u"over bound") {
            QByteArray bytes = content;
            // The content is 16 bytes, so adding limit - 16 newlines, plus one for "over bound",
            // makes the file exactly the limit or one byte past it.
            if (kind != u"644")
                bytes += QByteArray(SettingsFileByteLimit - bytes.size() + (kind == u"over bound"), '\n');
            QVERIFY(putFile(m_path, bytes));
            // Every file first gets 644; the bound cases are then narrowed to 600, so their
            // modeAfter shows the owner-only mode.
            QVERIFY(QFile::setPermissions(m_path,
                                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                              | QFileDevice::ReadOther));
            if (kind != u"644")
                QVERIFY(QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        } else if (kind == u"folder") {
            QVERIFY(QDir().mkdir(m_path));
        } else if (kind == u"fifo") {
            QCOMPARE(::mkfifo(QFile::encodeName(m_path).constData(), 0600), 0);
        } else if (kind.endsWith(u"link")) {
            QVERIFY(putFile(target, content));
            QVERIFY(QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
            // The target sits outside the Quorvane folder, so the link points elsewhere.
            QVERIFY(QFile::link(target, m_path));
            if (kind == u"foreign link")
                QCOMPARE(::lchown(QFile::encodeName(m_path).constData(), 65534, 65534), 0);
        }
        // The check runs before any read, as at start, and it is what leaves any notices.
        checkSettingsFile();
        QCOMPARE(readSetting(QStringLiteral("Stakes/step")).toString(), read);
        const QStringList notices = inWords(takeStartNotices());
        if (notice.isEmpty()) {
            QVERIFY2(notices.isEmpty(), qPrintable(notices.join(u'\n')));
        } else {
            // Only the over-bound row expects a notice: one notice naming the path and why.
            QCOMPARE(notices.size(), 1);
            QVERIFY2(notices.front().contains(m_path) && notices.front().contains(notice), qPrintable(notices.front()));
            const QStringList aside = QDir(m_folder).entryList({QStringLiteral("Quorvane.conf.damaged-*")});
            QCOMPARE(aside.size(), 1);
            QVERIFY(notices.front().contains(aside.front()));
            // The file was moved aside under a Quorvane.conf.damaged-* name, which the notice
            // names, and it keeps all of its limit-plus-one bytes.
            QCOMPARE(QFileInfo(m_folder + u'/' + aside.front()).size(), SettingsFileByteLimit + 1);
        }

        const std::optional<QString> first
            = wordsOf(writeSetting(QStringLiteral("Analysis/open"), QStringLiteral("true")));
        const std::optional<QString> second
            = wordsOf(writeSetting(QStringLiteral("Analysis/open"), QStringLiteral("false")));
        // Even after a failed first write the second says nothing, since a failure is reported
        // once a run.
        QVERIFY(!second); // said once a run at most
        if (kind == u"none")
            QCOMPARE(modeOf(m_folder), QStringLiteral("700")); // the folder made for the settings
        if (!failure.isEmpty()) {
            QVERIFY(first);
            QVERIFY2(first->contains(m_path) && first->contains(failure), qPrintable(*first));
            // A refused link leaves its target's bytes as they were.
            if (kind.endsWith(u"link"))
                QCOMPARE(fileBytes(target), content);
            // The link or folder in the file's place is left where it is.
            QCOMPARE(QFileInfo(m_path).isSymLink(), kind.endsWith(u"link"));
            QCOMPARE(QFileInfo(m_path).isDir(), kind == u"folder");
            return;
        }
        QVERIFY2(!first, qPrintable(first.value_or(QString())));
        // The check is forgotten before reading back, so the read starts as it would at a new
        // start.
        forgetSettingsFileCheck();
        QCOMPARE(readSetting(QStringLiteral("Analysis/open")).toString(), QStringLiteral("false"));
        QCOMPARE(modeOf(m_path), modeAfter);
    }

    // A write the system refuses (here past the file-size limit, as on a
    // full disk) is said with the system's reason.
    void refusedWriteSaysWhy()
    {
        ::signal(SIGXFSZ, SIG_IGN);
        // The file-size limit is cut to 8 bytes with SIGXFSZ ignored, so the write fails with
        // EFBIG.
        rlimit old{};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &old), 0);
        rlimit small = old;
        small.rlim_cur = 8;
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
        const std::optional<QString> failure
            = wordsOf(writeSetting(QStringLiteral("Analysis/open"), QStringLiteral("true")));
        ::setrlimit(RLIMIT_FSIZE, &old);
        QVERIFY(failure);
        // The message names the file and ends with the system's own text for EFBIG.
        QVERIFY2(failure->contains(m_path) && failure->endsWith(qt_error_string(EFBIG)), qPrintable(*failure));
    }

private:
    // One temporary config folder serves every row; cleanup() empties its Quorvane folder between
    // them.
    QTemporaryDir m_config;
    QString m_folder;
    QString m_path;
};

QTEST_GUILESS_MAIN(TestSettingsFile)
#include "tst_settings_file.moc"
