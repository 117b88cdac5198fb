// SPDX-License-Identifier: GPL-3.0-or-later
// The pin control: which picture it draws, what it shows on screen, its
// events and its fixed size.

#include "pin/OnTop.h"
#include "resources/Pictures.h"

#include <QtTest>

using namespace quorvane;

namespace {

// The picture as a holder keeps it: drawn over the control's background, so
// the transparent pixels show the window behind the control, (224, 224, 224)
// until the control is shown.
QImage expectedPin(const QString &file, QColor background = QColor(224, 224, 224))
{
    // The pictures are 16 x 16, but only the top-left 15 x 15 is taken, the part the control
    // shows.
    const QImage picture = readPicture(QStringLiteral(":/pins/") + file).convertToFormat(QImage::Format_ARGB32);
    QImage expected(15, 15, QImage::Format_RGB32);
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 15; ++x) {
            const QRgb pixel = picture.pixel(x, y);
            // Only fully transparent pixels are replaced by the background; the pictures have no
            // partly transparent pixels (see tst_pin_pictures).
            expected.setPixel(x, y, qAlpha(pixel) == 0 ? background.rgb() : pixel);
        }
    return expected;
}

// Returns an empty string when the images match, so a QCOMPARE against QString() prints the first
// differing pixel on failure. RGB_MASK drops alpha, so images in different formats with equal
// colours still match.
QString firstDifference(const QImage &got, const QImage &expected)
{
    if (got.size() != expected.size())
        return QStringLiteral("size %1x%2").arg(got.width()).arg(got.height());
    for (int y = 0; y < got.height(); ++y)
        for (int x = 0; x < got.width(); ++x)
            if ((got.pixel(x, y) & RGB_MASK) != (expected.pixel(x, y) & RGB_MASK))
                return QStringLiteral("pixel %1,%2 is %3, expected %4")
                    .arg(x)
                    .arg(y)
                    .arg(got.pixel(x, y) & RGB_MASK, 6, 16, QChar('0'))
                    .arg(expected.pixel(x, y) & RGB_MASK, 6, 16, QChar('0'));
    return {};
}

// A host window with a background of its own and the pin in its corner.
struct Host {
    // Filled with its own palette colour, so the pin's background can be told apart from the
    // default (224, 224, 224).
    QWidget window;
    // Owned by window as its child and placed at the window's origin.
    OnTop *pin;
    explicit Host(QColor background = QColor(10, 90, 200))
    {
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, background);
        window.setPalette(palette);
        // Without auto-fill the window would not paint its palette colour, and the pin would have
        // no host background to show.
        window.setAutoFillBackground(true);
        window.resize(120, 80);
        pin = new OnTop(&window);
    }
};

} // namespace

class OnTopControl : public QObject {
    Q_OBJECT

private slots:
    void picture_data()
    {
        QTest::addColumn<bool>("display");
        QTest::addColumn<uint>("colour");
        QTest::addColumn<QString>("file");

        // As the rows pair them: 0 picks black, 0xFF red, 0xFF00 green and 0xFFFF00 blue; any
        // other value (grey, magenta) falls back to the red picture.
        QTest::newRow("on, black") << true << 0u << "down_black.png";
        QTest::newRow("on, red") << true << 0x000000FFu << "down_red.png";
        QTest::newRow("on, green") << true << 0x0000FF00u << "down_green.png";
        QTest::newRow("on, blue") << true << 0x00FFFF00u << "down_blue.png";
        QTest::newRow("on, grey takes red") << true << 0x00808080u << "down_red.png";
        QTest::newRow("off, black") << false << 0u << "left_black.png";
        QTest::newRow("off, red") << false << 0x000000FFu << "left_red.png";
        QTest::newRow("off, green") << false << 0x0000FF00u << "left_green.png";
        QTest::newRow("off, blue") << false << 0x00FFFF00u << "left_blue.png";
        QTest::newRow("off, grey takes red") << false << 0x00808080u << "left_red.png";
        QTest::newRow("off, magenta takes red") << false << 0x00FF00FFu << "left_red.png";
    }

    // What the screen shows is the picture's top-left 15 x 15 over the
    // control's background: (224, 224, 224) before the control is shown, the
    // host's own after.
    void picture()
    {
        QFETCH(bool, display);
        QFETCH(uint, colour);
        QFETCH(QString, file);

        Host host;
        host.pin->setDisplay(display);
        host.pin->setDisplayColor(colour);
        QCOMPARE(OnTop::picturePath(display, colour), ":/pins/" + file);
        // Before the control is shown, its surface uses the default (224, 224, 224) behind
        // transparent pixels.
        QCOMPARE(firstDifference(host.pin->surface(), expectedPin(file)), QString());

        host.window.show();
        const QImage expected = expectedPin(file, QColor(10, 90, 200));
        QVERIFY(QTest::qWaitForWindowExposed(&host.window));
        // grab() is converted to RGB32 so alpha plays no part in the comparison.
        const QImage onScreen = host.pin->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(firstDifference(onScreen, expected), QString());
        const QImage windowShot = host.window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The pin sits at the host's origin, so the host's top-left 15 x 15 must show the same
        // pixels as the pin's own grab.
        QCOMPARE(firstDifference(windowShot.copy(0, 0, 15, 15), expected), QString());
    }

    // The control's background is (224, 224, 224) until it is shown, then the host's.
    void background_data()
    {
        QTest::addColumn<QColor>("hostColour");
        QTest::newRow("blue host") << QColor(10, 90, 200);
        QTest::newRow("window grey host") << QColor(224, 224, 224);
    }

    void background()
    {
        QFETCH(QColor, hostColour);
        Host host(hostColour);
        // The "window grey host" row shows that the check after showing does not depend on the
        // host colour differing from the default.
        QCOMPARE(host.pin->backColor(), QColor(224, 224, 224));
        host.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host.window));
        QCOMPARE(host.pin->backColor(), hostColour);
    }

    void newControlIsRedPointingLeft()
    {
        OnTop pin;
        QCOMPARE(pin.Display(), false);
        // A new control is off and red (255), unlike a control loaded from empty stored
        // properties, which comes up on and green.
        QCOMPARE(pin.DisplayColor(), 255u);
        QCOMPARE(firstDifference(pin.surface(), expectedPin("left_red.png")), QString());
    }

    // Every write redraws and reports DisplayChange(true), changed or not.
    void writeRaisesDisplayChange_data()
    {
        QTest::addColumn<bool>("writeDisplay");
        QTest::addColumn<bool>("startDisplay");
        QTest::addColumn<uint>("startColour");
        QTest::addColumn<bool>("newDisplay");
        QTest::addColumn<uint>("newColour");

        // Rows that write an unchanged value still expect exactly one DisplayChange(true).
        QTest::newRow("Display same, off") << true << false << 255u << false << 255u;
        QTest::newRow("Display same, on") << true << true << 255u << true << 255u;
        QTest::newRow("Display turned on") << true << false << 255u << true << 255u;
        QTest::newRow("DisplayColor same") << false << true << 65280u << true << 65280u;
        QTest::newRow("DisplayColor changed") << false << true << 65280u << true << 0u;
    }

    void writeRaisesDisplayChange()
    {
        QFETCH(bool, writeDisplay);
        QFETCH(bool, startDisplay);
        QFETCH(uint, startColour);
        QFETCH(bool, newDisplay);
        QFETCH(uint, newColour);

        OnTop pin;
        pin.setDisplay(startDisplay);
        pin.setDisplayColor(startColour);
        QList<bool> reported;
        // DisplayChange passes its flag by reference; the lambda records the value it holds when
        // the signal is emitted.
        connect(&pin, &OnTop::DisplayChange, &pin, [&](bool &changed) { reported.append(changed); });

        // setProperty goes through the meta-object, so this also checks that Display and
        // DisplayColor are writable properties that raise the signal.
        if (writeDisplay)
            pin.setProperty("Display", newDisplay);
        else
            pin.setProperty("DisplayColor", newColour);

        QCOMPARE(reported, QList<bool>{true});
        QCOMPARE(pin.Display(), newDisplay);
        QCOMPARE(pin.DisplayColor(), quint32(newColour));
        // mid(7) drops the ":/pins/" prefix, which expectedPin adds back.
        QCOMPARE(firstDifference(pin.surface(), expectedPin(OnTop::picturePath(newDisplay, newColour).mid(7))),
                 QString());
    }

    // The mouse events report button codes 1 left, 2 right,
    // 4 middle; Shift 1, Ctrl 2, Alt 4; X and Y in the control's pixels.
    void mouseEvents_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<QStringList>("raised");

        // The numeric values of LeftButton (1), RightButton (2) and MiddleButton (4) match the
        // reported button codes. Alt with Shift reports 4 + 1 = 5.
        const int none = Qt::NoButton, left = Qt::LeftButton, right = Qt::RightButton, middle = Qt::MiddleButton;
        const int plain = Qt::NoModifier;
        QTest::newRow("left down with shift") << int(QEvent::MouseButtonPress) << left << left << int(Qt::ShiftModifier)
                                              << QPointF(3, 4) << QStringList{"MouseDown 1 1 3 4"};
        QTest::newRow("right down with ctrl")
            << int(QEvent::MouseButtonPress) << right << right << int(Qt::ControlModifier) << QPointF(14, 0)
            << QStringList{"MouseDown 2 2 14 0"};
        QTest::newRow("middle down with alt and shift")
            << int(QEvent::MouseButtonPress) << middle << middle << int(Qt::AltModifier | Qt::ShiftModifier)
            << QPointF(7.5, 2.25) << QStringList{"MouseDown 4 5 7.5 2.25"};
        QTest::newRow("move with no button")
            << int(QEvent::MouseMove) << none << none << plain << QPointF(5, 6) << QStringList{"MouseMove 0 0 5 6"};
        // Holding left and right gives a state code of 1 | 2 = 3, while the button argument stays
        // 0 for a move.
        QTest::newRow("move holding left and right") << int(QEvent::MouseMove) << none << (left | right) << plain
                                                     << QPointF(1, 2) << QStringList{"MouseMove 3 0 1 2"};
        // A left release inside the 15 x 15 control adds Click after MouseUp. A release at x = 20
        // lies outside it, and a right release never clicks.
        QTest::newRow("left up inside clicks") << int(QEvent::MouseButtonRelease) << left << none << plain
                                               << QPointF(7, 7) << QStringList{"MouseUp 1 0 7 7", "Click"};
        QTest::newRow("left up outside") << int(QEvent::MouseButtonRelease) << left << none << plain << QPointF(20, 7)
                                         << QStringList{"MouseUp 1 0 20 7"};
        QTest::newRow("right up inside") << int(QEvent::MouseButtonRelease) << right << none << int(Qt::ControlModifier)
                                         << QPointF(7, 7) << QStringList{"MouseUp 2 2 7 7"};
    }

    void mouseEvents()
    {
        QFETCH(int, type);
        QFETCH(int, button);
        QFETCH(int, buttons);
        QFETCH(int, modifiers);
        QFETCH(QPointF, at);
        QFETCH(QStringList, raised);

        Host host;
        host.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host.window));
        QStringList log;
        // Returns a slot taking the four event arguments. QString::arg on floats prints 7.5 and
        // 2.25 as written and whole values without decimals, e.g. "3".
        auto record = [&log](const char *name) {
            return [&log, name](short b, short s, float x, float y) {
                log << QStringLiteral("%1 %2 %3 %4 %5").arg(name).arg(b).arg(s).arg(x).arg(y);
            };
        };
        connect(host.pin, &OnTop::MouseDown, host.pin, record("MouseDown"));
        connect(host.pin, &OnTop::MouseMove, host.pin, record("MouseMove"));
        connect(host.pin, &OnTop::MouseUp, host.pin, record("MouseUp"));
        connect(host.pin, &OnTop::Click, host.pin, [&log] { log << "Click"; });

        QMouseEvent event(QEvent::Type(type), at, host.pin->mapToGlobal(at), Qt::MouseButton(button),
                          Qt::MouseButtons(buttons), Qt::KeyboardModifiers(modifiers));
        // sendEvent delivers synchronously, so the log is complete when it is compared.
        QApplication::sendEvent(host.pin, &event);
        QCOMPARE(log, raised);
    }

    // A click is only reported: the pin, its colour and its picture stay.
    void clickChangesNothing_data()
    {
        QTest::addColumn<bool>("display");
        QTest::addColumn<uint>("colour");
        QTest::newRow("pointing left") << false << 255u;
        QTest::newRow("pointing down") << true << 65280u;
    }

    void clickChangesNothing()
    {
        QFETCH(bool, display);
        QFETCH(uint, colour);
        Host host;
        host.pin->setDisplay(display);
        host.pin->setDisplayColor(colour);
        host.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host.window));
        const QImage before = host.pin->surface();
        QSignalSpy clicks(host.pin, &OnTop::Click);
        QSignalSpy redraws(host.pin, &OnTop::DisplayChange);

        // A press and release at the centre, which counts as a left click inside the control.
        QTest::mouseClick(host.pin, Qt::LeftButton, {}, QPoint(7, 7));

        QCOMPARE(clicks.count(), 1);
        // The click is only reported; no property is written, so no DisplayChange is raised.
        QCOMPARE(redraws.count(), 0);
        QCOMPARE(host.pin->Display(), display);
        QCOMPARE(host.pin->DisplayColor(), quint32(colour));
        QCOMPARE(host.pin->surface(), before);
    }

    void keepsItsSize_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QSize>("asked");
        QTest::newRow("resized larger") << "resize" << QSize(120, 90);
        QTest::newRow("resized smaller") << "resize" << QSize(3, 2);
        QTest::newRow("resized to nothing") << "resize" << QSize(0, 0);
        // 225 twips is 15 pixels at 15 twips per pixel, but the row hands 225 to setGeometry as
        // pixels; the size must still come out 15 x 15.
        QTest::newRow("geometry given in twips") << "geometry" << QSize(225, 225);
        QTest::newRow("fixed size") << "fixed" << QSize(40, 40);
        QTest::newRow("minimum size") << "minimum" << QSize(30, 20);
    }

    void keepsItsSize()
    {
        QFETCH(QString, how);
        QFETCH(QSize, asked);
        Host host;
        host.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host.window));

        if (how == "resize")
            host.pin->resize(asked);
        else if (how == "geometry")
            host.pin->setGeometry(QRect(QPoint(0, 0), asked));
        else if (how == "fixed")
            host.pin->setFixedSize(asked);
        else
            host.pin->setMinimumSize(asked);

        // Whatever the route (resize, geometry, fixed or minimum size), the control stays 15 x 15
        // and so does what it paints.
        QCOMPARE(host.pin->size(), QSize(15, 15));
        QCOMPARE(host.pin->grab().size(), QSize(15, 15));
    }
};

QTEST_MAIN(OnTopControl)
#include "tst_ontop.moc"
