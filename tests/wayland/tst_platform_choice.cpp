// SPDX-License-Identifier: GPL-3.0-or-later
// Which Qt platforms the program asks for in which session.
#include "calculator/session/PlatformChoice.h"

#include <QTest>

using namespace quorvane;

class TestPlatformChoice : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the user's own platform choice, whether a -platform argument was given, the
    // session type, the Wayland and X display names, and the platform list expected back.
    void choice_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("argument");
        QTest::addColumn<QString>("sessionType");
        QTest::addColumn<QString>("waylandDisplay");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("platforms"); // empty: Qt's own choice
        // With both a Wayland and an X display, xcb leads and wayland stays as the second try.
        QTest::newRow("Wayland session with XWayland") << "" << false << "wayland"
                                                       << "wayland-0"
                                                       << ":0"
                                                       << "xcb;wayland";
        // A Wayland display name is enough to be treated as a Wayland session, even when no
        // session type is given.
        QTest::newRow("Wayland display and X display, no session type") << "" << false << ""
                                                                        << "wayland-0"
                                                                        << ":0"
                                                                        << "xcb;wayland";
        // Without an X display, wayland leads and xcb remains as the fallback.
        QTest::newRow("Wayland alone") << "" << false << "wayland"
                                       << "wayland-0"
                                       << ""
                                       << "wayland;xcb";
        QTest::newRow("Wayland display alone, no session type") << "" << false << ""
                                                                << "wayland-1"
                                                                << ""
                                                                << "wayland;xcb";
        // Any choice made by the user, through the platform variable or the argument, yields no
        // list, so that choice is left to stand.
        QTest::newRow("user's QT_QPA_PLATFORM") << "wayland" << false << "wayland"
                                                << "wayland-0"
                                                << ":0"
                                                << "";
        QTest::newRow("user's -platform") << "" << true << "wayland"
                                          << "wayland-0"
                                          << ":0"
                                          << "";
        // An X11 session, or an X display with no Wayland display, yields no list, so Qt's default
        // selection applies.
        QTest::newRow("X11 session") << "" << false << "x11"
                                     << ""
                                     << ":0"
                                     << "";
        QTest::newRow("no session type, X display") << "" << false << ""
                                                    << ""
                                                    << ":0"
                                                    << "";
        QTest::newRow("nothing") << "" << false << ""
                                 << ""
                                 << ""
                                 << "";
    }

    void choice()
    {
        QFETCH(QString, chosen);
        QFETCH(bool, argument);
        QFETCH(QString, sessionType);
        QFETCH(QString, waylandDisplay);
        QFETCH(QString, display);
        QFETCH(QString, platforms);
        // The braced list passes the columns in the order they were added: chosen platform,
        // argument flag, session type, Wayland display, X display.
        const std::optional<QByteArray> choice = platformForSession(
            {chosen.toUtf8(), argument, sessionType.toUtf8(), waylandDisplay.toUtf8(), display.toUtf8()});
        // An absent result reads as an empty string here, so it compares equal to a row whose
        // platforms column is empty.
        QCOMPARE(QString::fromUtf8(choice.value_or(QByteArray())), platforms);
    }
};

QTEST_MAIN(TestPlatformChoice)
#include "tst_platform_choice.moc"
