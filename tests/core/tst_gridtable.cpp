// The grid copied as a table and pasted blocks spread over the input cells.

#include "GridTable.h"
#include "GridText.h"

#include <QTest>

using namespace quorvane;
using namespace quorvane::testing;

Q_DECLARE_METATYPE(quorvane::InputCell)

namespace {

// "Odds 2", "Return 0", "Commission 7", "Capital" for a piece's cell.
QString cellName(InputCell cell)
{
    switch (cell.column) {
    case InputColumn::Capital:
        break;
    case InputColumn::Odds:
        return QStringLiteral("Odds %1").arg(cell.row);
    case InputColumn::WantedReturn:
        return QStringLiteral("Return %1").arg(cell.row);
    case InputColumn::Commission:
        return QStringLiteral("Commission %1").arg(cell.row);
    }
    return QStringLiteral("Capital");
}

} // namespace

class TestGridTable : public QObject {
    Q_OBJECT

private slots:
    void copiedTableHoldsTheFilledRows()
    {
        CalculatorGrid grid = gridFrom({"11,5|54,5|5", "", "16|25|", "3|"}, "");
        grid.Text8[0] = QStringLiteral("3-1");
        grid.Text8[2] = QStringLiteral("Χ");
        grid.Text6[0] = inLocale(QStringLiteral("4,96"));
        grid.Text7[0] = inLocale(QStringLiteral("-5,59"));
        grid.Text6[2] = inLocale(QStringLiteral("1,56"));
        grid.Text7[2] = inLocale(QStringLiteral("570,24"));
        grid.Text5 = inLocale(QStringLiteral("6,52"));
        const QByteArray expected
            = "Σημείο\tΑπόδοση\tΖητούμενη Επιστροφή\tΠρομήθεια\tΠοσον Στοιχηματος\tΚερδος Ζημια (%)\n"
              "3-1\t11,5\t54,5\t5\t4,96\t-5,59\n"
              "Χ\t16\t25\t\t1,56\t570,24\n"
              "Απαιτούμενο Κεφάλαιο\t6,52\n"
              "Ποσοστό βιβλίου\t15,36\n";
        QCOMPARE(gridAsTable(grid).toUtf8(), inLocale(QString::fromUtf8(expected)).toUtf8());
        // A chosen step follows, as the user reads it.
        QCOMPARE(gridAsTable(grid, *StakeStep::fromSetting(QStringLiteral("0.5"))).toUtf8(),
                 inLocale(QString::fromUtf8(expected + "Βήμα ποσού\t0,50\n")).toUtf8());
    }

    void copiedTableOfAnEmptyGrid()
    {
        CalculatorGrid grid;
        QCOMPARE(gridAsTable(grid).count(u'\n'), 3);
        QVERIFY(gridAsTable(grid).endsWith(QStringLiteral("Απαιτούμενο Κεφάλαιο\t\nΠοσοστό βιβλίου\t\n")));
    }

    void pasteSpreads_data()
    {
        QTest::addColumn<InputCell>("target");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("pieces"); // "cell=text"

        const InputCell odds2{InputColumn::Odds, 2};
        QTest::newRow("a column of three odds") << odds2 << "2,1\n3,4\n3,6\n"
                                                << QStringList{"Odds 2=2,1", "Odds 3=3,4", "Odds 4=3,6"};
        QTest::newRow("CR LF and a lone CR") << odds2 << "2\r\n3\r4" << QStringList{"Odds 2=2", "Odds 3=3", "Odds 4=4"};
        QTest::newRow("a block of 2 x 3 fields") << odds2 << "2,1\t10\t5\n3,4\t20\t0\n"
                                                 << QStringList{"Odds 2=2,1", "Return 2=10", "Commission 2=5",
                                                                "Odds 3=3,4", "Return 3=20", "Commission 3=0"};
        QTest::newRow("fields beyond the commission are dropped")
            << InputCell{InputColumn::WantedReturn, 0} << "10\t5\t99\t98"
            << QStringList{"Return 0=10", "Commission 0=5"};
        QTest::newRow("lines beyond the last row are dropped")
            << InputCell{InputColumn::Commission, 6} << "1\n2\n3\n4" << QStringList{"Commission 6=1", "Commission 7=2"};
        QTest::newRow("an empty field empties its cell")
            << odds2 << "2\t\t5" << QStringList{"Odds 2=2", "Return 2=", "Commission 2=5"};
        QTest::newRow("the capital keeps the first line")
            << InputCell{InputColumn::Capital, 0} << "100\n200" << QStringList{"Capital=100"};
        QTest::newRow("one line, one field") << odds2 << "2,5" << QStringList{"Odds 2=2,5"};
    }

    void pasteSpreads()
    {
        QFETCH(InputCell, target);
        QFETCH(QString, text);
        QFETCH(QStringList, pieces);
        QStringList spread;
        for (const PastePiece &piece : spreadPaste(target, text))
            spread << cellName(piece.cell) + u'=' + piece.text;
        QCOMPARE(spread, pieces);
    }
};

QTEST_GUILESS_MAIN(TestGridTable)
#include "tst_gridtable.moc"
