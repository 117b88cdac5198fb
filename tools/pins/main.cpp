// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the pin pictures pixel by pixel: a pin pointing down (the window is
// kept on top) and one pointing left (normal stacking), each in four colours.
// Pixels that are not part of the pin stay fully transparent.

#include <QDir>
#include <QImage>

#include <array>
#include <cstdio>

namespace {

struct PinColours {
    const char *name;
    QRgb head;   // main colour of the head
    QRgb body;   // main colour of the body
    QRgb edge;   // the head's end pixels and the needle
    QRgb accent; // one body pixel next to the needle
};

enum class Direction { Down, Left };

QImage drawPin(Direction direction, const PinColours &colours)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);

    auto set = [&](int x, int y, QRgb colour) { image.setPixel(x, y, colour); };

    if (direction == Direction::Down) {
        // Head: three rows narrowing downwards, the end pixels in the edge colour.
        for (int row = 1; row <= 3; ++row) {
            const int first = row, last = 14 - row;
            for (int x = first; x <= last; ++x)
                set(x, row, (x == first || x == last) ? colours.edge : colours.head);
        }
        for (int y = 4; y <= 9; ++y)
            for (int x = 4; x <= 10; ++x)
                set(x, y, colours.body);
        set(7, 9, colours.accent);
        for (int y = 10; y <= 15; ++y)
            set(7, y, colours.edge);
    } else {
        // Head at the right: three columns narrowing leftwards.
        for (int column = 14; column >= 12; --column) {
            const int first = 15 - column, last = column - 1;
            for (int y = first; y <= last; ++y)
                set(column, y, (y == first || y == last) ? colours.edge : colours.head);
        }
        for (int y = 4; y <= 10; ++y)
            for (int x = 6; x <= 11; ++x)
                set(x, y, colours.body);
        set(6, 7, colours.accent);
        for (int x = 0; x <= 5; ++x)
            set(x, 7, colours.edge);
    }
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }

    const QRgb black0 = qRgb(0, 0, 0), black5 = qRgb(5, 5, 5), black4 = qRgb(4, 4, 4);
    // The black pin pointing left is near-black in three shades.
    const std::array<std::pair<PinColours, PinColours>, 4> pins{{
        {{"black", black5, black5, qRgb(67, 67, 67), black5}, {"black", black0, black5, qRgb(67, 67, 67), black4}},
        {{"red", qRgb(250, 2, 2), qRgb(250, 2, 2), qRgb(158, 82, 82), qRgb(250, 2, 2)},
         {"red", qRgb(255, 0, 0), qRgb(255, 0, 0), qRgb(140, 74, 74), qRgb(255, 0, 0)}},
        {{"blue", qRgb(0, 158, 250), qRgb(0, 158, 250), qRgb(79, 110, 128), qRgb(0, 158, 250)},
         {"blue", qRgb(0, 158, 250), qRgb(0, 158, 250), qRgb(71, 110, 128), qRgb(0, 158, 250)}},
        {{"green", qRgb(0, 255, 60), qRgb(0, 255, 60), qRgb(62, 128, 78), qRgb(0, 255, 60)},
         {"green", qRgb(0, 255, 60), qRgb(0, 255, 60), qRgb(53, 99, 64), qRgb(0, 255, 60)}},
    }};

    for (const auto &[down, left] : pins) {
        const QString downFile = folder.filePath(QStringLiteral("down_%1.png").arg(QLatin1String(down.name)));
        const QString leftFile = folder.filePath(QStringLiteral("left_%1.png").arg(QLatin1String(left.name)));
        if (!drawPin(Direction::Down, down).save(downFile, "PNG")
            || !drawPin(Direction::Left, left).save(leftFile, "PNG")) {
            std::fprintf(stderr, "cannot write the pictures into %s\n", argv[1]);
            return 1;
        }
    }
    return 0;
}
