// SPDX-License-Identifier: GPL-3.0-or-later
// The one conversion of twips to pixels: at the standard density of the
// layouts, and at a screen's own density as the About window uses it.

#include "ui/Twips.h"

#include <QTest>

using namespace quorvane;

class TestTwips : public QObject {
    Q_OBJECT

private slots:
    // Each row divides by 15 twips per pixel and rounds to the nearest pixel, since an inch is
    // both 1440 twips and 96 pixels: 8/15 ≈ 0.53 gives 1, 7/15 ≈ 0.47 gives 0, and −8 gives −1,
    // the mirror of 8.
    void wholePixels_data()
    {
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("pixels");
        QTest::newRow("nothing") << 0 << 0;
        QTest::newRow("one pixel") << 15 << 1;
        QTest::newRow("a half rounds up") << 8 << 1;
        QTest::newRow("less than a half") << 7 << 0;
        QTest::newRow("an inch") << 1440 << 96;
        QTest::newRow("left of the window") << -240 << -16;
        QTest::newRow("a negative half") << -8 << -1;
    }

    void wholePixels()
    {
        QFETCH(int, twips);
        QFETCH(int, pixels);
        QCOMPARE(twipsToPixels(twips), pixels);
    }

    // The expected value is 1440 divided by the density, so 192 gives 7.5 and 120 gives 12; a
    // density of zero or below falls back to the standard 15.
    void atScreenDensity_data()
    {
        QTest::addColumn<double>("dotsPerInch");
        QTest::addColumn<double>("twipsPerPixel");
        QTest::newRow("standard screen") << 96.0 << 15.0;
        QTest::newRow("twice as dense") << 192.0 << 7.5;
        QTest::newRow("120 dots per inch") << 120.0 << 12.0;
        QTest::newRow("a screen that tells none") << 0.0 << 15.0;
        QTest::newRow("a screen that tells nonsense") << -72.0 << 15.0;
    }

    void atScreenDensity()
    {
        QFETCH(double, dotsPerInch);
        QFETCH(double, twipsPerPixel);
        QCOMPARE(twipsPerPixelAt(dotsPerInch), twipsPerPixel);
    }
};

QTEST_GUILESS_MAIN(TestTwips)
#include "tst_twips.moc"
