// SPDX-License-Identifier: GPL-3.0-or-later
// A table copied under one language pastes back under the other: with the
// English texts in force, the copied tables' headings are skipped whether
// they are English or the program's own Greek, and so are the back bets'
// kinds read in both.

#include "calculator/ExchangeTable.h"
#include "calculator/ProgramLanguage.h"
#include "calculator/core/GridTable.h"
#include "ui/CoreWords.h"
#include "ui/UiTexts.h"

#include <QtTest>

using namespace quorvane;

namespace {

// Shown stands for the headings of the texts in force, which initTestCase makes English; Greek
// stands for the program's own headings, read whatever language is in force.
enum class Written { Shown, Greek };

// Each heading is simplified so that a heading with a line break or doubled spaces stays on the
// single heading line of the pasted text, then joined with tabs as a copied row is.
QString joinedHeadings(const QStringList &headings)
{
    QStringList line;
    for (QString heading : headings)
        line << heading.simplified();
    return line.join(u'\t');
}

} // namespace

class TestPastedHeadings : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The translators live in m_texts for the whole run; the check proves English is in force,
        // for otherwise the Shown rows would only test the Greek headings again.
        m_texts = installTexts(QLocale::English);
        QCOMPARE(OddsHeading(), QStringLiteral("Odds"));
    }

    void mainTable_data()
    {
        QTest::addColumn<Written>("written");
        QTest::newRow("English") << Written::Shown;
        QTest::newRow("Greek") << Written::Greek;
    }

    void mainTable()
    {
        QFETCH(Written, written);
        const QString heading = joinedHeadings(written == Written::Shown
                                                   ? QStringList{LabelHeading(), OddsHeading(), WantedReturnHeading(),
                                                                 CommissionHeading(), StakeHeading(), ProfitHeading()}
                                                   : SourceColumnHeadings());
        // A heading line, one data row starting with label "a", and the required capital line, as
        // a copy of the main table gives them.
        const QString text
            = heading + QStringLiteral("\na\t2\t10\t0\t5\t1\n") + RequiredCapitalHeading() + QStringLiteral("\t5\n");
        const TableHeadings greek = sourceTableHeadings();
        // Both the headings in force and the Greek ones are passed, so either written form counts
        // as a heading; the four pieces with "a" first at row 2 show that the heading line was not
        // pasted as a row.
        const PastePlan plan = spreadPaste({InputColumn::Label, 2}, text, tableHeadings(), &greek);
        QCOMPARE(plan.pieces.size(), std::size_t(4));
        QCOMPARE(plan.pieces[0].cell, (InputCell{InputColumn::Label, 2}));
        QCOMPARE(plan.pieces[0].text, QStringLiteral("a"));
    }

    void exchangeTable_data()
    {
        QTest::addColumn<Written>("written");
        QTest::newRow("English") << Written::Shown;
        QTest::newRow("Greek") << Written::Greek;
    }

    // A matched pair's table pasted in the lay mode: its heading tells it.
    void exchangeTable()
    {
        QFETCH(Written, written);
        // The same list is built from either the shown or the Greek exchange headings, picked by
        // this function pointer.
        QString (*heading)(ExchangeHeading)
            = written == Written::Shown ? ExchangeColumnHeading : SourceExchangeColumnHeading;
        using H = ExchangeHeading;
        QStringList headings;
        // AfterCommission comes twice, after the back side's wins and after the lay side's.
        for (H h : {H::Label, H::BackOdds, H::BackStake, H::BackKind, H::LayOdds, H::LayStake, H::Liability,
                    H::BackWins, H::AfterCommission, H::LayWins, H::AfterCommission})
            headings << heading(h);
        const QString kind = written == Written::Shown ? ExchangeBackKindName(2) : SourceExchangeBackKindName(2);
        // One row "x" with back odds 3, back stake 10, the kind and lay odds 3,2, then the totals
        // line, whose caption should keep it from being read as a bet.
        const QString text = headings.join(u'\t') + QStringLiteral("\nx\t3\t10\t") + kind
            + QStringLiteral("\t3,2\t\t\t\t\t\t\n") + ExchangeTotalCaption() + QStringLiteral("\t\t\t\t\t9\n");
        const ExchangePaste paste = readExchangePaste(text, 0, ExchangeMode::LayToLiability);
        // Exactly one row means that both the heading line and the totals line were skipped.
        QCOMPARE(paste.rows.size(), std::size_t(1));
        QCOMPARE(paste.rows[0].label, QStringLiteral("x"));
        QCOMPARE(paste.rows[0].backStake, QStringLiteral("10"));
        // The kind written with index 2 reads back as a free stake returned, whichever language
        // wrote it.
        QCOMPARE(paste.rows[0].backKind, BackBetKind::FreeStakeReturned);
    }

private:
    std::vector<std::unique_ptr<QTranslator>> m_texts;
};

QTEST_MAIN(TestPastedHeadings)
#include "tst_pasted_headings.moc"
