// SPDX-License-Identifier: GPL-3.0-or-later
// The program's texts go through Qt's translation: a translator installed
// before the window is made gives its texts to the window and its messages,
// and the texts it does not translate stay the program's own.

#include "calculator/MessageBoxes.h"
#include "tests/window/WindowFixture.h"
#include "ui/UiTexts.h"

#include <QPushButton>
#include <QTranslator>

#include <optional>

using namespace quorvane;

class TestProgramTexts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        applyLookOnce();
        QVERIFY(m_translator.load(QStringLiteral(":/test-translations/program_texts_test.qm")));
    }

    void init()
    {
        QVERIFY(QCoreApplication::installTranslator(&m_translator));
        m_window.emplace();
    }

    void cleanup()
    {
        QCOMPARE(m_window->boxes.unexpected, 0);
        QVERIFY(m_window->boxes.allAnswered());
        m_window.reset();
        QCoreApplication::removeTranslator(&m_translator);
    }

    void textsReachTheWindow_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QString>("shown");
        // clang-format off
        QTest::newRow("a heading") << "oddsHeading" << QByteArray("text") << "Odds";
        QTest::newRow("a heading's tooltip") << "oddsHeading" << QByteArray("toolTip") << "the odds of the selection";
        QTest::newRow("a button's tooltip") << "clearButton" << QByteArray("toolTip") << "Clear everything";
        QTest::newRow("an untranslated heading") << "commissionHeading" << QByteArray("text") << CommissionHeading();
        QTest::newRow("an untranslated caption") << "clearButton" << QByteArray("text") << "Clear";
        // clang-format on
    }

    void textsReachTheWindow()
    {
        QFETCH(QString, control);
        QFETCH(QByteArray, property);
        QFETCH(QString, shown);
        const QWidget *widget = m_window->form->findChild<QWidget *>(control);
        QVERIFY(widget);
        QCOMPARE(widget->property(property.constData()).toString(), shown);
    }

    // Alternative on the grid of a first start: no odds, so the input error.
    void textsReachTheMessage()
    {
        m_window->boxes.expect(MessageAnswer::Ok);
        auto *alternative = m_window->form->findChild<QPushButton *>(QStringLiteral("alternativeButton"));
        QVERIFY(alternative);
        alternative->click();
        QCOMPARE(m_window->boxes.shown.size(), 1);
        const MessageBoxRequest &box = m_window->boxes.shown.first().request;
        QCOMPARE(box.title, QStringLiteral(" ERROR"));
        QCOMPARE(box.prompt,
                 paddedPrompt(QStringLiteral(
                     "Negative values or characters in cells of odds, return or commission.....Calculation stopped")));
    }

    // The same texts without the translator are the program's own.
    void withoutTranslatorTheTextsAreGreek()
    {
        QCoreApplication::removeTranslator(&m_translator);
        QCOMPARE(OddsHeading(), QStringLiteral("Απόδοση"));
        QCOMPARE(ErrorTitle(), QStringLiteral(" ΛΑΘΟΣ"));
        QCOMPARE(ClearTip(), QStringLiteral("Καθάρισμα ολων"));
    }

private:
    QTranslator m_translator;
    std::optional<WindowUnderTest> m_window;
};

QTEST_MAIN(TestProgramTexts)
#include "tst_program_texts.moc"
