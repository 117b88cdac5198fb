// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the main window's pictures as PNG files into the folder given on the
// command line: icon.png, panel.png, arrow-left.png and arrow-right.png; and,
// given a second folder, the desktop icon at the sizes of the hicolor theme:
// hicolor/NxN/apps/icon.png, which the installation names after the
// application id.

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>

#include <array>
#include <cstdio>

namespace {

// The classic 16-colour palette, so the icon looks the same on any display.
const std::array<QRgb, 16> VgaColours = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};

// A pocket calculator: grey case, green display with a figure, a keypad with
// a red and a yellow key. One letter per pixel, '.' transparent; the letters index
// VgaColours as hexadecimal digits.
const char *const IconPixels[16] = {
    "................", "..000000000000..", "..077777777770..", "..072222222270..",
    "..072aa2a2a270..", "..072222222270..", "..077777777770..", "..07ff7ff79970..",
    "..078878871170..", "..077777777770..", "..07ff7ff7ff70..", "..078878878870..",
    "..077777777770..", "..07ff7ff7bb70..", "..078878873370..", "..000000000000..",
};

QImage drawIcon()
{
    QImage image(16, 16, QImage::Format_Indexed8);
    QList<QRgb> table(VgaColours.begin(), VgaColours.end());
    table.append(qRgba(0, 0, 0, 0)); // transparent, outside the case
    image.setColorTable(table);
    const int transparent = 16;
    for (int y = 0; y < 16; ++y) {
        const char *row = IconPixels[y];
        for (int x = 0; x < 16; ++x) {
            const char c = row[x];
            int index = transparent;
            if (c >= '0' && c <= '9')
                index = c - '0';
            else if (c >= 'a' && c <= 'f')
                index = c - 'a' + 10;
            image.setPixel(x, y, uint(index));
        }
    }
    return image;
}

// Steel blue, darkest at the top-left corner. The panel shows only the
// top-left 73 x 185 pixels, where the colour barely changes; the lighter end
// lies beyond the panel's edges.
QImage drawPanel()
{
    QImage image(174, 404, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 174, 404);
    gradient.setColorAt(0.0, QColor(70, 130, 180));
    gradient.setColorAt(0.4, QColor(76, 136, 186));
    gradient.setColorAt(1.0, QColor(150, 186, 222));
    painter.fillRect(image.rect(), gradient);
    painter.end();
    // Its 131 colours fit a palette, and the program unpacks a third of the
    // bytes at every start.
    return image.convertToFormat(QImage::Format_Indexed8);
}

// Dark-blue disc, a thin near-white ring just inside its rim and a near-white
// arrow across its middle; transparent outside the disc.
QImage drawArrow(bool pointsLeft)
{
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor disc(0, 69, 133);
    const QColor nearWhite(242, 246, 250);

    painter.setPen(Qt::NoPen);
    painter.setBrush(disc);
    painter.drawEllipse(QRectF(0, 0, 16, 16));
    painter.setPen(QPen(nearWhite, 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(1.5, 1.5, 13, 13)); // one pixel wide, one pixel in

    // Drawn pointing right, mirrored for the left arrow.
    QPolygonF arrow({{4.0, 7.0}, {8.0, 7.0}, {8.0, 4.0}, {12.0, 8.0}, {8.0, 12.0}, {8.0, 9.0}, {4.0, 9.0}});
    if (pointsLeft) {
        for (QPointF &p : arrow)
            p.setX(16.0 - p.x());
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(nearWhite);
    painter.drawPolygon(arrow);
    return image;
}

// The window icon for the desktop's menus and task lists: each of its pixels
// a square block, so the larger sizes keep its crisp look.
QImage scaledIcon(int size)
{
    return drawIcon()
        .convertToFormat(QImage::Format_ARGB32)
        .scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

bool save(const QImage &image, const QDir &folder, const QString &name)
{
    const QString path = folder.filePath(name);
    if (!QDir().mkpath(QFileInfo(path).path()) || !image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: window-pictures OUTPUT_FOLDER [ICON_THEME_FOLDER]\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    bool ok = save(drawIcon(), folder, QStringLiteral("icon.png"));
    ok = save(drawPanel(), folder, QStringLiteral("panel.png")) && ok;
    ok = save(drawArrow(true), folder, QStringLiteral("arrow-left.png")) && ok;
    ok = save(drawArrow(false), folder, QStringLiteral("arrow-right.png")) && ok;
    if (argc == 3) {
        const QDir themes(QString::fromLocal8Bit(argv[2]));
        for (int size : {16, 32, 48, 64, 128, 256}) {
            const QString name = QStringLiteral("hicolor/%1x%1/apps/icon.png").arg(size);
            ok = save(scaledIcon(size), themes, name) && ok;
        }
    }
    return ok ? 0 : 1;
}
