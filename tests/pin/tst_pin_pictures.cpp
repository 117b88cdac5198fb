// SPDX-License-Identifier: GPL-3.0-or-later
// The embedded pin pictures against their shapes and colours, and the
// transparent copy that carries them onto the control.

#include "pin/OnTop.h"
#include "pin/TransparentCopy.h"

#include <QtTest>

#include <span>

using namespace quorvane;

namespace {

// Clear must be fully transparent and Main one of the row's main colours; Edge and Needle must
// both equal the row's edge colour.
enum Part { Clear, Main, Edge, Needle };

struct Probe {
    int x, y;
    Part part;
};

// Pixels of the pin pointing down; the left pin is checked with its own list.
const Probe DownProbes[] = {
    {0, 0, Clear},  {0, 1, Clear},   {1, 1, Edge},   {2, 1, Main},    {7, 1, Main},    {13, 1, Edge},  {14, 1, Clear},
    {7, 0, Clear},  {1, 2, Clear},   {2, 2, Edge},   {12, 2, Edge},   {3, 3, Edge},    {4, 3, Main},   {11, 3, Edge},
    {3, 4, Clear},  {4, 4, Main},    {10, 4, Main},  {11, 4, Clear},  {4, 9, Main},    {10, 9, Main},  {7, 9, Main},
    {6, 10, Clear}, {7, 10, Needle}, {8, 10, Clear}, {7, 15, Needle}, {15, 15, Clear}, {15, 1, Clear}, {4, 10, Clear},
};
// The left-pointing pin has its head on the right and its needle running to x = 0 along row 7.
const Probe LeftProbes[] = {
    {14, 0, Clear}, {14, 1, Edge},  {14, 2, Main},  {14, 13, Edge}, {14, 14, Clear}, {15, 7, Clear}, {13, 1, Clear},
    {13, 2, Edge},  {13, 12, Edge}, {12, 3, Edge},  {12, 11, Edge}, {12, 2, Clear},  {11, 3, Clear}, {11, 4, Main},
    {6, 4, Main},   {6, 10, Main},  {11, 10, Main}, {5, 4, Clear},  {6, 11, Clear},  {5, 7, Needle}, {0, 7, Needle},
    {0, 6, Clear},  {0, 8, Clear},  {3, 6, Clear},  {14, 7, Main},  {13, 7, Main},
};

} // namespace

class PinPictures : public QObject {
    Q_OBJECT

private slots:
    void shapesAndColours_data()
    {
        QTest::addColumn<bool>("display");
        QTest::addColumn<uint>("colour");
        QTest::addColumn<QList<QRgb>>("mains");
        QTest::addColumn<QRgb>("edge");

        // The black left picture uses three near-black main colours, while the others use one
        // each.
        const QRgb nearBlack[] = {qRgb(0, 0, 0), qRgb(5, 5, 5), qRgb(4, 4, 4)};
        // Each row gives the main colours and the single edge colour expected in that picture.
        QTest::newRow("black down") << true << 0u << QList<QRgb>{qRgb(5, 5, 5)} << qRgb(67, 67, 67);
        QTest::newRow("black left") << false << 0u << QList<QRgb>(std::begin(nearBlack), std::end(nearBlack))
                                    << qRgb(67, 67, 67);
        QTest::newRow("red down") << true << 0xFFu << QList<QRgb>{qRgb(250, 2, 2)} << qRgb(158, 82, 82);
        QTest::newRow("red left") << false << 0xFFu << QList<QRgb>{qRgb(255, 0, 0)} << qRgb(140, 74, 74);
        QTest::newRow("blue down") << true << 0xFFFF00u << QList<QRgb>{qRgb(0, 158, 250)} << qRgb(79, 110, 128);
        QTest::newRow("blue left") << false << 0xFFFF00u << QList<QRgb>{qRgb(0, 158, 250)} << qRgb(71, 110, 128);
        QTest::newRow("green down") << true << 0xFF00u << QList<QRgb>{qRgb(0, 255, 60)} << qRgb(62, 128, 78);
        QTest::newRow("green left") << false << 0xFF00u << QList<QRgb>{qRgb(0, 255, 60)} << qRgb(53, 99, 64);
    }

    void shapesAndColours()
    {
        QFETCH(bool, display);
        QFETCH(uint, colour);
        QFETCH(QList<QRgb>, mains);
        QFETCH(QRgb, edge);

        // Loads the picture by the path the control uses; the pictures are 16 x 16, one pixel
        // wider and taller than the control shows.
        const QImage picture = QImage(OnTop::picturePath(display, colour)).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(picture.size(), QSize(16, 16));

        const auto probes = display ? std::span<const Probe>(DownProbes) : std::span<const Probe>(LeftProbes);
        for (const Probe &probe : probes) {
            const QRgb pixel = picture.pixel(probe.x, probe.y);
            const QByteArray where = QByteArray::number(probe.x) + ',' + QByteArray::number(probe.y);
            switch (probe.part) {
            case Clear:
                QVERIFY2(qAlpha(pixel) == 0, where.constData());
                break;
            case Main:
                // Setting alpha to 255 in the probe makes the lookup match qRgb values, which are
                // already fully opaque.
                QVERIFY2(qAlpha(pixel) == 255 && mains.contains(pixel | 0xFF000000), where.constData());
                break;
            case Edge:
            case Needle:
                QVERIFY2(pixel == (edge | 0xFF000000), where.constData());
                break;
            }
        }
        // A pin has only fully opaque or fully transparent pixels, in its own colours.
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const QRgb pixel = picture.pixel(x, y);
                // Every pixel is checked, not only the probes, so stray colours or partial
                // transparency anywhere fail the test.
                QVERIFY(qAlpha(pixel) == 0
                        || (qAlpha(pixel) == 255 && (pixel == (edge | 0xFF000000) || mains.contains(pixel))));
            }
    }

    void transparentCopy_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QRect>("from");
        QTest::addColumn<QRgb>("transparent");
        // For example, "RWGW/WBWW/WWWW" is three destination rows of four pixels each.
        QTest::addColumn<QString>("expected"); // destination rows, one letter per pixel

        // Source: row 0 "RMG", row 1 "MBM" (R red, G green, B blue, M magenta);
        // destination starts all white (W).
        QTest::newRow("magenta left out") << QPoint(0, 0) << QRect(0, 0, 3, 2) << qRgb(255, 0, 255) << "RWGW/WBWW/WWWW";
        // With red as the key, red is skipped and the magenta pixels are copied.
        QTest::newRow("other key colour") << QPoint(0, 0) << QRect(0, 0, 3, 2) << qRgb(255, 0, 0) << "WMGW/MBMW/WWWW";
        QTest::newRow("offset target") << QPoint(1, 1) << QRect(0, 0, 3, 2) << qRgb(255, 0, 255) << "WWWW/WRWG/WWBW";
        // The rectangle holds source row 1, columns 1 and 2 ("BM"); B lands at 0,0 and M is the
        // key, so it is skipped.
        QTest::newRow("part of the source")
            << QPoint(0, 0) << QRect(1, 1, 2, 1) << qRgb(255, 0, 255) << "BWWW/WWWW/WWWW";
        // Only source row 0 fits at y = 2: R lands at 2,2 and M at 3,2 is skipped. Row 1 would
        // fall at y = 3, outside the image.
        QTest::newRow("clipped at the edge")
            << QPoint(2, 2) << QRect(0, 0, 3, 2) << qRgb(255, 0, 255) << "WWWW/WWWW/WWRW";
        // The rectangle is clipped to source column 2: G lands at 0,0 and M below it is skipped.
        QTest::newRow("source rect past the source")
            << QPoint(0, 0) << QRect(2, 0, 5, 5) << qRgb(255, 0, 255) << "GWWW/WWWW/WWWW";
    }

    void transparentCopy()
    {
        QFETCH(QPoint, at);
        QFETCH(QRect, from);
        QFETCH(QRgb, transparent);
        QFETCH(QString, expected);

        const QHash<QChar, QRgb> colours{{'R', qRgb(255, 0, 0)},
                                         {'G', qRgb(0, 255, 0)},
                                         {'B', qRgb(0, 0, 255)},
                                         {'M', qRgb(255, 0, 255)},
                                         {'W', qRgb(255, 255, 255)}};
        QImage source(3, 2, QImage::Format_RGB32);
        const QString sourceRows[] = {"RMG", "MBM"};
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                source.setPixel(x, y, colours[sourceRows[y][x]]);
        // The call below is written ::transparentCopy because this slot has the same name and
        // would hide the free function.
        QImage destination(4, 3, QImage::Format_RGB32);
        destination.fill(Qt::white);

        ::transparentCopy(destination, at, source, from, transparent);

        QString got;
        for (int y = 0; y < 3; ++y) {
            if (y)
                got += '/';
            // A pixel that matches none of the known colours shows as '?', so the mismatch is
            // visible in the compared text.
            for (int x = 0; x < 4; ++x)
                got += colours.key(destination.pixel(x, y), '?');
        }
        QCOMPARE(got, expected);
    }
};

QTEST_MAIN(PinPictures)
#include "tst_pin_pictures.moc"
