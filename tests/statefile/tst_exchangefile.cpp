// SPDX-License-Identifier: GPL-3.0-or-later
// The exchange window's file: what is written reads back the same; a damaged
// file is refused whole and says why; a failed write leaves the old file.

#include "calculator/core/ExchangeFile.h"
#include "tests/statefile/TestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace quorvane;
using namespace quorvane::testing;

// The tests below fetch ExchangeInput and ExchangeFileRefusal as QTest data columns, which needs
// both registered as metatypes.
Q_DECLARE_METATYPE(quorvane::ExchangeInput)
Q_DECLARE_METATYPE(quorvane::ExchangeFileRefusal)

namespace {

// Builds one row from its five fields in declaration order; the back odds, back stake and kind
// default to empty and Qualifying, so row(label, odds) leaves every back field empty.
ExchangeRowInput row(const QString &label, const QString &odds, const QString &backOdds = QString(),
                     const QString &backStake = QString(), BackBetKind kind = BackBetKind::Qualifying)
{
    return {label, odds, backOdds, backStake, kind};
}

// Starts from firstExchangeInput(), so every field not set here keeps its first-start value and
// the round trip covers it too.
ExchangeInput sample()
{
    ExchangeInput input = firstExchangeInput();
    input.mode = ExchangeMode::BackAndLay;
    input.amount = QStringLiteral("100");
    input.commission = QStringLiteral("5");
    // The dereference takes for granted that "0.5" is an accepted step.
    input.step = *StakeStep::fromSetting(QStringLiteral("0.5"));
    // Three rows: Greek text with comma decimals, an all-empty row, and a label holding '=' and a
    // tab with point decimals, so the writer's key=value lines must carry such text and read back
    // unchanged.
    input.rows = {row(QStringLiteral("Άρης"), QStringLiteral("2,6"), QStringLiteral("2,5"), QStringLiteral("100")),
                  row(QString(), QString()),
                  row(QStringLiteral("x=1\tb"), QStringLiteral("5.2"), QStringLiteral("5"), QStringLiteral("10"),
                      BackBetKind::FreeStakeReturned)};
    return input;
}

} // namespace

class TestExchangeFile : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data()
    {
        QTest::addColumn<ExchangeInput>("input");
        QTest::newRow("first start") << firstExchangeInput();
        QTest::newRow("back and lay, Greek, a key's mark in a label") << sample();
        // Appends ExchangeRowCount rows whose odds are two above their index, e.g. label "0" with
        // odds "2", all of the free-stake-not-returned kind.
        ExchangeInput full = firstExchangeInput();
        full.mode = ExchangeMode::LayForStake;
        for (int i = 0; i < ExchangeRowCount; ++i)
            full.rows.push_back(row(QString::number(i), QString::number(i + 2), QString(), QString(),
                                    BackBetKind::FreeStakeNotReturned));
        QTest::newRow("eight rows") << full;
    }

    void roundTrip()
    {
        QFETCH(ExchangeInput, input);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("exchange.txt"));
        // An empty result means written; a failure would carry its reason.
        QVERIFY(!writeExchangeFile(path, input));
        // The fallback is firstExchangeInput(), so a refused read would show as defaults rather
        // than as the written input.
        const ExchangeFileReading reading = readExchangeFile(path, firstExchangeInput());
        QCOMPARE(reading.refusal, ExchangeFileRefusal::None);
        QCOMPARE(reading.input, input);
        // Its owner's alone.
        struct stat info { };
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
        // Only the permission bits are compared: exactly 0600, nothing for group or others.
        QCOMPARE(info.st_mode & 0777, 0600u);
        // No temporary file is left beside it.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("exchange.txt")});
    }

    void theFileItself()
    {
        // Keys come in a fixed order: the format line, mode, amount, commission and step, then
        // each row's label, odds, back-odds, back-stake and back-kind, numbered from 1; values are
        // written as typed, comma and all, and Qualifying is spelled "normal".
        const QByteArray expected = "Quorvane exchange 1\nmode=back-lay\namount=100\ncommission=5\nstep=0.5\n"
                                    "row1.label=Άρης\nrow1.odds=2,6\nrow1.back-odds=2,5\nrow1.back-stake=100\n"
                                    "row1.back-kind=normal\n";
        QVERIFY(encodeExchangeFile(sample()).startsWith(expected));
        // Only the head and the tail are pinned, so how the empty second row is written stays
        // open; FreeStakeReturned is spelled "free-sr".
        QVERIFY(encodeExchangeFile(sample()).endsWith("row3.back-kind=free-sr\n"));
    }

    // What the file does not hold keeps its value; what means nothing, or
    // is unknown, is left out.
    void partsLeftOut()
    {
        QBuffer file;
        // The CRLF on the format line is still accepted. Of these lines only two take effect:
        // row2.odds lands in rows[1], since rows count from 1, and commission=2,5. The unknown
        // mode, step 0.001, rows 9, 0 and x, the kind "gift", the unknown key and the line with no
        // '=' all leave their fields as they were.
        file.setData("Quorvane exchange 1\r\nmode=sideways\nstep=0.001\nrow9.odds=3\nrow0.odds=3\nrowx.odds=3\n"
                     "row2.odds=3\nrow2.back-kind=gift\nlater-key=1\nno equals sign\ncommission=2,5\n");
        QVERIFY(file.open(QIODevice::ReadOnly));
        ExchangeInput before = sample();
        const ExchangeFileReading reading = readExchangeFrom(file, before);
        QCOMPARE(reading.refusal, ExchangeFileRefusal::None);
        ExchangeInput expected = before;
        expected.rows[1].odds = QStringLiteral("3");
        expected.commission = QStringLiteral("2,5");
        QCOMPARE(reading.input, expected);
    }

    void damaged_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<ExchangeFileRefusal>("refusal");
        QTest::addColumn<int>("line");
        const QByteArray head = "Quorvane exchange 1\n";
        QTest::newRow("no format line") << QByteArray("mode=lay-stake\n") << ExchangeFileRefusal::NotOurFormat << 1;
        QTest::newRow("another format") << QByteArray("Quorvane exchange 2\nmode=lay-stake\n")
                                        << ExchangeFileRefusal::NotOurFormat << 1;
        // The third line holds bytes that are not valid UTF-8, and the refusal names that line.
        QTest::newRow("not UTF-8") << head + "mode=lay-stake\nrow1.label=\xe1\xf1\n"
                                   << ExchangeFileRefusal::NotOurFormat << 3;
        // "amount=" plus a hundred digits makes a 107-byte line, over the 64 that damaged()
        // passes.
        QTest::newRow("a line too long") << head + "amount=" + QByteArray(100, '1') + '\n'
                                         << ExchangeFileRefusal::LineTooLong << 2;
        // The 20-byte head plus 5000 newlines comes to 5020 bytes, over the 4096 passed; it is
        // refused as a whole, so no line is reported.
        QTest::newRow("too large") << head + QByteArray(5000, '\n') << ExchangeFileRefusal::TooLarge << 0;
    }

    void damaged()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(ExchangeFileRefusal, refusal);
        QFETCH(int, line);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("exchange.txt"));
        QVERIFY(putFile(path, bytes));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Small limits keep the damaged files short; the last check below uses the real ones.
        const ExchangeFileReading reading = readExchangeFrom(file, sample(), ExchangeFileLimits{64, 4096});
        QCOMPARE(reading.refusal, refusal);
        QCOMPARE(reading.line, line);
        // A refusal takes nothing from the file: the fallback comes back unchanged.
        QCOMPARE(reading.input, sample()); // nothing of it is taken
        // At the real limits, a file over them is refused before it is read.
        if (refusal == ExchangeFileRefusal::TooLarge) {
            // 20 header bytes plus fileBytes newlines puts the file 20 bytes over the default size
            // limit.
            QVERIFY(putFile(path, head() + QByteArray(ExchangeFileLimits{}.fileBytes, '\n')));
            QCOMPARE(readExchangeFile(path, sample()).refusal, ExchangeFileRefusal::TooLarge);
        }
    }

    void missingOrEmptyIsAFirstStart()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("exchange.txt"));
        // A missing file gives the fallback back; only its input is checked here, not its refusal.
        QCOMPARE(readExchangeFile(path, sample()).input, sample());
        // An empty file counts as a first start too, with no refusal.
        QVERIFY(putFile(path, QByteArray()));
        const ExchangeFileReading reading = readExchangeFile(path, sample());
        QCOMPARE(reading.refusal, ExchangeFileRefusal::None);
        QCOMPARE(reading.input, sample());
    }

    // A folder where the file would go: nothing written, nothing lost; and
    // with no place for the grid there is none for the file.
    void writeRefused()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("exchange.txt"));
        // A folder takes the file's name, so the write must refuse it and leave the folder in
        // place.
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("exchange.txt")));
        const std::optional<ExchangeFileWriteFailure> failure = writeExchangeFile(path, sample());
        QVERIFY(failure);
        QCOMPARE(failure->failure, ExchangeFileFailure::NotRegularFile);
        QVERIFY(QFileInfo(path).isDir());
        // An empty path means there is no place to write at all.
        QCOMPARE(writeExchangeFile(QString(), sample())->failure, ExchangeFileFailure::NoPlace);
        // A default StateLocation yields an empty exchange path, which is what leads to NoPlace.
        QCOMPARE(exchangeFilePath(StateLocation{}), QString());
        // The exchange file goes into the folder of the state file's path, and that file's own
        // name is dropped.
        QCOMPARE(exchangeFilePath(StateLocation{QStringLiteral("/d/xKelt9.txt"), QStringLiteral("/d/xKelt9.txt"), true,
                                                std::nullopt}),
                 QStringLiteral("/d/exchange.txt"));
    }

    // A write that cannot finish (a read-only folder) leaves the old file whole.
    void failedWriteKeepsTheOldFile()
    {
        // Folder permissions do not stop root, so the write would succeed and nothing would be
        // tested.
        if (::geteuid() == 0)
            QSKIP("root writes a read-only folder");
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("exchange.txt"));
        QVERIFY(!writeExchangeFile(path, sample()));
        const QByteArray old = fileBytes(path);
        // With only read and search on the folder, no new entry can be made in it.
        QVERIFY(QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        ExchangeInput changed = sample();
        changed.amount = QStringLiteral("7");
        const std::optional<ExchangeFileWriteFailure> failure = writeExchangeFile(path, changed);
        // Write permission is given back before any check, so a failed QVERIFY still leaves a
        // folder that QTemporaryDir can remove.
        QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY(failure);
        QCOMPARE(failure->failure, ExchangeFileFailure::System);
        QVERIFY(!failure->reason.isEmpty());
        // The old bytes, with amount 100, are all still there.
        QCOMPARE(fileBytes(path), old);
    }

private:
    // The same head as in damaged_data(), whose local copy damaged() cannot reach.
    static QByteArray head() { return "Quorvane exchange 1\n"; }
};

QTEST_GUILESS_MAIN(TestExchangeFile)
#include "tst_exchangefile.moc"
