// SPDX-License-Identifier: GPL-3.0-or-later
// The fuzz target's promises, checked on every corpus file and on damaged
// copies of them, in every ordinary build.
#include "tests/fuzz/StateFileProperties.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTest>

using namespace quorvane::testing;

class TestStateFileFuzzCorpus : public QObject {
    Q_OBJECT

private slots:
    void keepsItsPromises_data();
    void keepsItsPromises();
};

void TestStateFileFuzzCorpus::keepsItsPromises_data()
{
    QTest::addColumn<QByteArray>("input");
    // The corpus directory comes from the STATEFILE_CORPUS macro given to the build.
    const QDir corpus(QStringLiteral(STATEFILE_CORPUS));
    const QStringList names = corpus.entryList(QDir::Files, QDir::Name);
    // An empty corpus would give no rows and pass silently.
    QVERIFY(!names.isEmpty());
    // A fixed seed, so the damaged copies are the same in every run.
    QRandomGenerator random(1021);
    for (const QString &name : names) {
        QFile file(corpus.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray original = file.readAll();
        QTest::newRow(qPrintable(name)) << original;
        // Damaged copies: bytes overwritten, line ends among them.
        for (int copy = 0; copy < 25; ++copy) {
            QByteArray damaged = original;
            const int changes = 1 + int(random.bounded(8));
            // The isEmpty guard stops an empty corpus file from being indexed.
            for (int c = 0; c < changes && !damaged.isEmpty(); ++c) {
                // Line ends, NUL, blank, minus, comma and a digit, plus bytes with the high bit
                // set.
                static const char interesting[] = {'\r', '\n', '\0', ' ', '-', ',', '1', '\xd2', '\xff', '\x80'};
                // Half of the overwrites take one of these bytes, the other half any byte at all.
                damaged[random.bounded(damaged.size())] = random.bounded(2)
                    ? interesting[random.bounded(int(sizeof interesting))]
                    : char(random.bounded(256));
            }
            QTest::addRow("%s, damaged copy %d", qPrintable(name), copy) << damaged;
        }
    }
}

void TestStateFileFuzzCorpus::keepsItsPromises()
{
    QFETCH(QByteArray, input);
    // An empty text means every promise of stateFileFault held for this input.
    QCOMPARE(stateFileFault(input), QString());
}

QTEST_GUILESS_MAIN(TestStateFileFuzzCorpus)
#include "tst_statefile_fuzz_corpus.moc"
