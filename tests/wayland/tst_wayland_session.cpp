// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on Qt's Wayland platform (weston without XWayland): it
// calculates as anywhere, the pin says that keeping on top is not offered
// instead of turning, and opening and closing About and Help neither hangs
// nor loses the main window or cuts it short.
#include "about/AboutWindow.h"
#include "calculator/GridCell.h"
#include "help/HelpWindow.h"
#include "pin/OnTop.h"
#include "pin/OnTopOffer.h"
#include "tests/window/WindowFixture.h"
#include "ui/Twips.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTest>
#include <QToolTip>

using namespace quorvane;
using quorvane::testing::inLocale;

class TestWaylandSession : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        applyLookOnce();
        QVERIFY2(QGuiApplication::platformName().startsWith(QLatin1String("wayland")),
                 qPrintable(QGuiApplication::platformName()));
    }

    void calculates()
    {
        WindowUnderTest window;
        MainWindow &form = *window.form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.oddsCells[0]->setText(inLocale(QStringLiteral("11,5")));
        form.oddsCells[1]->setText(QStringLiteral("16"));
        form.wantedReturnCells[0]->setText(QStringLiteral("25"));
        form.wantedReturnCells[1]->setText(QStringLiteral("25"));
        form.alternativeButton->click();
        QCOMPARE(window.boxes.unexpected, 0);
        QCOMPARE(form.stakeCells[0]->text(), inLocale(QStringLiteral("2,17")));
        QCOMPARE(form.stakeCells[1]->text(), inLocale(QStringLiteral("1,56")));
        QCOMPARE(form.requiredCapitalCell->text(), inLocale(QStringLiteral("3,73")));
    }

    void pinSaysKeepingOnTopIsNotOffered()
    {
        WindowUnderTest window;
        MainWindow &form = *window.form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        OnTop *pin = form.pin;
        QCOMPARE(pin->toolTip(), QStringLiteral("On Top\n") + onTopNotOfferedNote());
        emit pin->Click();
        // The pin does not turn: it would claim what the desktop does not do.
        QVERIFY(!pin->Display());
        QVERIFY(!(form.windowFlags() & Qt::WindowStaysOnTopHint));
        QVERIFY(!QAccessible::queryAccessibleInterface(pin)->state().checked);
        QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 60000);
        QCOMPARE(QToolTip::text(), onTopNotOfferedNote());
        QToolTip::hideText();
    }

    void aboutAndHelpComeAndGo()
    {
        WindowUnderTest window;
        MainWindow &form = *window.form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        for (QPushButton *button : {form.aboutButton, form.helpButton}) {
            button->click();
            QWidget *opened = nullptr;
            for (QWidget *top : QApplication::topLevelWidgets()) {
                if ((qobject_cast<AboutWindow *>(top) || qobject_cast<HelpWindow *>(top)) && top->isVisible())
                    opened = top;
            }
            QVERIFY2(opened, qPrintable(button->text()));
            QVERIFY(QTest::qWaitForWindowExposed(opened));
            QVERIFY(form.isHidden());
            opened->close();
            QTRY_VERIFY_WITH_TIMEOUT(form.isVisible() && opened->isHidden(), 60000);
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            // Wayland tells the program no frame before its window is shown,
            // nor any place: the held size may leave the client larger than
            // laid out, never smaller, so nothing is cut off.
            const QSize laidOut = twipsToPixels(TwipSize{7830, 4290});
            QVERIFY2(form.width() >= laidOut.width() && form.height() >= laidOut.height(),
                     qPrintable(QStringLiteral("%1x%2").arg(form.width()).arg(form.height())));
        }
    }
};

QTEST_MAIN(TestWaylandSession)
#include "tst_wayland_session.moc"
