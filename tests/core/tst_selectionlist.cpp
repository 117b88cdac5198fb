#include "SelectionList.h"

#include <QTest>

using namespace quorvane;

class TestSelectionList : public QObject
{
    Q_OBJECT

private slots:
    void steps_data();
    void steps();
    void listRunsThroughEveryEntryOnce();
};

void TestSelectionList::steps_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("back");
    QTest::addColumn<QString>("forward");

    QTest::newRow("first entry") << "0-0" << "0-0" << "1-1";
    QTest::newRow("last entry") << "u4,5" << "o4,5" << "u4,5";
    QTest::newRow("draws to wins of the first side") << "3-3" << "2-2" << "1-0";
    QTest::newRow("wins of the first side to the second") << "5-4" << "5-3" << "0-1";
    QTest::newRow("scores to results") << "4-5" << "3-5" << "1";
    QTest::newRow("results to results") << "X" << "1" << "2";
    QTest::newRow("results to goal lines") << "2" << "X" << "o0,5";
    QTest::newRow("back from the results") << "1" << "4-5" << "X";
    QTest::newRow("a team's name") << "Olympiakos" << "" << "";
    QTest::newRow("lower-case x") << "x" << "" << "";
    QTest::newRow("trailing blank") << "0-0 " << "" << "";
    QTest::newRow("Greek capital chi") << "Χ" << "" << "";
    QTest::newRow("empty") << "" << "" << "";
}

void TestSelectionList::steps()
{
    QFETCH(QString, label);
    QFETCH(QString, back);
    QFETCH(QString, forward);
    QCOMPARE(selectionStepBack(label), back);
    QCOMPARE(selectionStepForward(label), forward);
}

void TestSelectionList::listRunsThroughEveryEntryOnce()
{
    // Forward from the first entry visits 47 distinct labels and stops.
    QStringList seen{QStringLiteral("0-0")};
    for (QString label = seen.front();;) {
        const QString next = selectionStepForward(label);
        if (next == label)
            break;
        QVERIFY2(!seen.contains(next), qPrintable(next));
        seen << next;
        label = next;
    }
    QCOMPARE(seen.size(), 47);
    QCOMPARE(seen.back(), QStringLiteral("u4,5"));
    // And back again lands on the first entry.
    QString label = seen.back();
    for (int k = 0; k < 46; ++k)
        label = selectionStepBack(label);
    QCOMPARE(label, QStringLiteral("0-0"));
}

QTEST_GUILESS_MAIN(TestSelectionList)
#include "tst_selectionlist.moc"
