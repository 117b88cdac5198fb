// SPDX-License-Identifier: GPL-3.0-or-later
// When a changing grid is written: every change on disk within a second,
// two writes at least a second apart, no write while nothing changes. The
// clock is the test's own: the writes are those a timer firing exactly when
// a write is due would make.
#include "calculator/core/SaveSchedule.h"

#include <QList>
#include <QTest>

using namespace quorvane;

namespace {

using Times = QList<qint64>;

// The write times for changes at `changes` (sorted), the clock run on to
// `end`.
Times writesFor(const Times &changes, qint64 end)
{
    SaveSchedule schedule;
    Times writes;
    qsizetype next = 0;
    for (;;) {
        const std::optional<qint64> due = schedule.dueAt();
        const bool changeFirst = next < changes.size() && (!due || changes[next] < *due);
        if (changeFirst) {
            schedule.changed(changes[next++]);
            continue;
        }
        if (!due || *due > end)
            break;
        if (!schedule.isDue(*due) || schedule.isDue(*due - 1))
            return {-1}; // isDue disagrees with dueAt
        schedule.written(*due);
        writes.append(*due);
    }
    return writes;
}

Times typing(qint64 from, qint64 every, int count)
{
    Times times;
    for (int i = 0; i < count; ++i)
        times.append(from + every * i);
    return times;
}

} // namespace

class TestSaveSchedule : public QObject {
    Q_OBJECT
private slots:
    void writes_data()
    {
        QTest::addColumn<Times>("changes");
        QTest::addColumn<qint64>("end");
        QTest::addColumn<Times>("writes");
        QTest::newRow("nothing changes for a minute") << Times{} << qint64(60000) << Times{};
        QTest::newRow("one change, written after the pause") << Times{5000} << qint64(60000) << Times{5300};
        QTest::newRow("a burst, written once after its end") << Times{0, 50, 120, 200} << qint64(60000) << Times{500};
        QTest::newRow("a change soon after a write waits a second from it")
            << Times{0, 500} << qint64(60000) << Times{300, 1300};
        // Ten keys a second: the pause never comes, the longest wait and the
        // second between writes decide.
        QTest::newRow("typing ten keys a second for three seconds")
            << typing(0, 100, 30) << qint64(60000) << Times{800, 1800, 2800, 3800};
        QTest::newRow("typing, then quiet, then one change")
            << (typing(0, 100, 5) + Times{20000}) << qint64(60000) << Times{700, 20300};
    }

    void writes()
    {
        QFETCH(Times, changes);
        QFETCH(qint64, end);
        QFETCH(Times, writes);
        QCOMPARE(writesFor(changes, end), writes);
    }

    // The promises, for typing at any pace: every change is written within a
    // second, writes are a second apart or more, and the last change is
    // written once, with nothing after it.
    void promises_data()
    {
        QTest::addColumn<qint64>("every");
        for (const qint64 every : {1, 10, 99, 100, 250, 299, 300, 301, 700, 999, 1000, 1500})
            QTest::newRow(qPrintable(QStringLiteral("a key every %1 ms").arg(every))) << every;
    }

    void promises()
    {
        QFETCH(qint64, every);
        const Times changes = typing(1000, every, int(30000 / every) + 1);
        const Times writes = writesFor(changes, 120000);
        QVERIFY(!writes.isEmpty());
        for (qsizetype k = 1; k < writes.size(); ++k)
            QVERIFY2(writes[k] - writes[k - 1] >= 1000, qPrintable(QString::number(writes[k])));
        for (const qint64 change : changes) {
            const auto written = std::find_if(writes.begin(), writes.end(), [&](qint64 w) { return w >= change; });
            QVERIFY2(written != writes.end() && *written - change <= 1000, qPrintable(QString::number(change)));
        }
        QVERIFY(writes.last() >= changes.last());
        QVERIFY(writes.size() < 2 || writes[writes.size() - 2] < changes.last());
    }
};

QTEST_GUILESS_MAIN(TestSaveSchedule)
#include "tst_save_schedule.moc"
