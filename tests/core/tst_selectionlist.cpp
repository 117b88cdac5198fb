// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/core/SelectionList.h"

#include <QTest>

using namespace quorvane;

// Every label in the selection list has one step back and one step forward; the table checks
// single steps and the last slot walks the whole list.
class TestSelectionList : public QObject {
    Q_OBJECT

private slots:
    void steps_data();
    void steps();
    void listRunsThroughEveryEntryOnce();
};

void TestSelectionList::steps_data()
{
    // clang-format off
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("back");
    QTest::addColumn<QString>("forward");

    // The ends do not wrap: the first entry steps back to itself and the last steps forward to
    // itself.
    QTest::newRow("first entry") << "0-0" << "0-0" << "1-1";
    QTest::newRow("last entry") << "u4,5" << "o4,5" << "u4,5";
    QTest::newRow("draws to wins of the first side") << "3-3" << "2-2" << "1-0";
    QTest::newRow("wins of the first side to the second") << "5-4" << "5-3" << "0-1";
    QTest::newRow("scores to results") << "4-5" << "3-5" << "1";
    QTest::newRow("results to results") << "X" << "1" << "2";
    QTest::newRow("results to goal lines") << "2" << "X" << "o0,5";
    QTest::newRow("back from the results") << "1" << "4-5" << "X";
    // A label not in the list gives an empty text both ways; matching is exact, so a lower-case x,
    // a trailing blank or a Greek chi is not a label.
    QTest::newRow("a team's name") << "Olympiakos" << "" << "";
    QTest::newRow("lower-case x") << "x" << "" << "";
    QTest::newRow("trailing blank") << "0-0 " << "" << "";
    QTest::newRow("Greek capital chi") << "Χ" << "" << "";
    QTest::newRow("empty") << "" << "" << "";
    // clang-format on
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
    // The whole list, written out: forward from the first entry visits these
    // 47 labels in this order and stops; back from the last visits them in
    // reverse.
    const QStringList expected = {
        "0-0", "1-1",  "2-2",  "3-3",  "1-0",  "2-0",  "2-1",  "3-0",  "3-1",  "3-2",  "4-0",  "4-1",
        "4-2", "4-3",  "5-0",  "5-1",  "5-2",  "5-3",  "5-4",  "0-1",  "0-2",  "1-2",  "0-3",  "1-3",
        "2-3", "0-4",  "1-4",  "2-4",  "3-4",  "0-5",  "1-5",  "2-5",  "3-5",  "4-5",  "1",    "X",
        "2",   "o0,5", "u0,5", "o1,5", "u1,5", "o2,5", "u2,5", "o3,5", "u3,5", "o4,5", "u4,5",
    };
    QStringList forward{expected.front()};
    // The walk ends when a step returns the same label, which only an end does; the bound of 60,
    // above the 47 entries, stops it anyway if that never happens.
    for (int k = 0; k < 60; ++k) {
        const QString next = selectionStepForward(forward.back());
        if (next == forward.back())
            break;
        forward << next;
    }
    QCOMPARE(forward, expected);

    QStringList back{expected.back()};
    for (int k = 0; k < 60; ++k) {
        const QString previous = selectionStepBack(back.back());
        if (previous == back.back())
            break;
        back << previous;
    }
    // Walking back from the last entry must give the same list in reverse.
    QCOMPARE(back, QStringList(expected.rbegin(), expected.rend()));
}

QTEST_GUILESS_MAIN(TestSelectionList)
#include "tst_selectionlist.moc"
