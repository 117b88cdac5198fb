// SPDX-License-Identifier: GPL-3.0-or-later
// The stake limits' file: what is written reads back the same and is its
// owner's alone; a damaged file is refused whole and says why; no place, no file.

#include "calculator/core/StakeLimitsFile.h"
#include "tests/statefile/TestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace quorvane;
using namespace quorvane::testing;

// These declarations let StakeLimits and StakeLimitsRefusal travel as QTest data columns and
// through QFETCH.
Q_DECLARE_METATYPE(quorvane::StakeLimits)
Q_DECLARE_METATYPE(quorvane::StakeLimitsRefusal)

namespace {

// A limits set that touches all three kinds of entry and both ends of the rows: index 0 is written
// as row1, and index RowCount - 1 as row8, as theFileItself shows.
StakeLimits sample()
{
    StakeLimits limits;
    limits.minimum[0] = QStringLiteral("1");
    limits.maximum[0] = QStringLiteral("250,5");
    limits.locked[2] = QStringLiteral("20");
    // The value is written out unescaped, so the reader must split each line at its first '=' only
    // for this cell to come back as "x=1\tb".
    limits.minimum[RowCount - 1] = QStringLiteral("x=1\tb"); // kept as typed, a key's mark and all
    return limits;
}

} // namespace

// Checks the stake limits' file on disk and in memory: its exact bytes, what the reader skips,
// what it refuses, and where the file goes.
class TestStakeLimitsFile : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data()
    {
        QTest::addColumn<StakeLimits>("limits");
        QTest::newRow("none") << StakeLimits();
        QTest::newRow("bounds, a stake placed, the last row") << sample();
    }

    // One written file reads back equal, is readable and writable by its owner only, and leaves no
    // second file behind.
    void roundTrip()
    {
        QFETCH(StakeLimits, limits);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("limits.txt"));
        // An empty optional from writeStakeLimitsFile means the write went through.
        QVERIFY(!writeStakeLimitsFile(path, limits));
        const StakeLimitsReading reading = readStakeLimitsFile(path);
        QCOMPARE(reading.refusal, StakeLimitsRefusal::None);
        QCOMPARE(reading.limits, limits);
        struct stat info { };
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
        // Masking with 0777 drops the file-type bits, leaving owner read and write only.
        QCOMPARE(info.st_mode & 0777, 0600u);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("limits.txt")});
    }

    // Only filled entries get a line, which is why row 2, with nothing set, has none; keys are
    // 1-based rows.
    void theFileItself()
    {
        QCOMPARE(encodeStakeLimits(sample()),
                 QByteArray("Quorvane limits 1\nrow1.minimum=1\nrow1.maximum=250,5\nrow3.locked=20\n"
                            "row8.minimum=x=1\tb\n"));
    }

    // Unknown keys and rows out of range are left out.
    void partsLeftOut()
    {
        // The format line may end in CR LF. Rows 9 and 0 fall outside 1 to 8, "rowx" is no number,
        // "least" is no key, and a line without '=' is skipped, so only row2.maximum survives.
        QBuffer file;
        file.setData("Quorvane limits 1\r\nrow9.minimum=3\nrow0.minimum=3\nrowx.minimum=3\nrow2.least=3\n"
                     "no equals sign\nrow2.maximum=7\n");
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The reader takes any open QIODevice, so the bytes can come from memory.
        const StakeLimitsReading reading = readStakeLimitsFrom(file);
        QCOMPARE(reading.refusal, StakeLimitsRefusal::None);
        StakeLimits expected;
        // Key row2 lands at index 1.
        expected.maximum[1] = QStringLiteral("7");
        QCOMPARE(reading.limits, expected);
    }

    void damaged_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<StakeLimitsRefusal>("refusal");
        // The 1-based line the refusal points at, or 0 where it is about the whole file.
        QTest::addColumn<int>("line");
        const QByteArray head = "Quorvane limits 1\n";
        QTest::newRow("no format line") << QByteArray("row1.minimum=1\n") << StakeLimitsRefusal::NotOurFormat << 1;
        QTest::newRow("another format") << QByteArray("Quorvane exchange 1\nrow1.minimum=1\n")
                                        << StakeLimitsRefusal::NotOurFormat << 1;
        QTest::newRow("not UTF-8") << head + "row1.minimum=1\nrow2.locked=\xe1\xf1\n"
                                   << StakeLimitsRefusal::NotOurFormat << 3;
        // Under the line bound of 64 given below, the 113-byte second line is too long.
        QTest::newRow("a line too long") << head + "row1.minimum=" + QByteArray(100, '1') + '\n'
                                         << StakeLimitsRefusal::LineTooLong << 2;
        QTest::newRow("too large") << head + QByteArray(5000, '\n') << StakeLimitsRefusal::TooLarge << 0;
    }

    void damaged()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(StakeLimitsRefusal, refusal);
        QFETCH(int, line);
        QBuffer file;
        file.setData(bytes);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Small bounds, line bytes first and file bytes second, keep the damaged rows short. The
        // swapped order would report the long-line row as TooLarge.
        const StakeLimitsReading reading = readStakeLimitsFrom(file, StakeLimitsFileBounds{64, 4096});
        QCOMPARE(reading.refusal, refusal);
        QCOMPARE(reading.line, line);
        QVERIFY(!reading.limits.any()); // nothing of it is taken
    }

    // A file over the real bound is refused before it is read; a missing
    // one is no limit.
    void boundsOnDisk()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("limits.txt"));
        // A missing file is no refusal: it simply holds no limits.
        QCOMPARE(readStakeLimitsFile(path).refusal, StakeLimitsRefusal::None);
        // The format line plus fileBytes line feeds goes just past the default bound.
        QVERIFY(putFile(path, "Quorvane limits 1\n" + QByteArray(StakeLimitsFileBounds{}.fileBytes, '\n')));
        QCOMPARE(readStakeLimitsFile(path).refusal, StakeLimitsRefusal::TooLarge);
    }

    // A folder where the file would go: nothing written; with no place for
    // the grid there is none for the file.
    void writeRefused()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("limits.txt"));
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("limits.txt")));
        const std::optional<StakeLimitsWriteProblem> problem = writeStakeLimitsFile(path, sample());
        QVERIFY(problem);
        QCOMPARE(problem->failure, StakeLimitsWriteFailure::NotRegularFile);
        QVERIFY(QFileInfo(path).isDir());
        // Dereferencing at once also requires that an empty path gives a problem at all.
        QCOMPARE(writeStakeLimitsFile(QString(), sample())->failure, StakeLimitsWriteFailure::NoPlace);
        QCOMPARE(stakeLimitsFilePath(StateLocation{}), QString());
        // The limits file sits in the grid's own folder.
        QCOMPARE(stakeLimitsFilePath(StateLocation{QStringLiteral("/d/xKelt9.txt"), QStringLiteral("/d/xKelt9.txt"),
                                                   true, std::nullopt}),
                 QStringLiteral("/d/limits.txt"));
    }
};

QTEST_GUILESS_MAIN(TestStakeLimitsFile)
#include "tst_stakelimitsfile.moc"
