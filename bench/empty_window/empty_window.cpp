// SPDX-License-Identifier: GPL-3.0-or-later
// Plain windows of the main window's outer size with the same style and
// font, so startup.sh can tell what the calculator adds to a bare Qt window:
// empty; with --text one line of Greek, so the font database is loaded as in
// any window with text; with --widgets 80 widgets with text, about as many
// and of the kinds the main window has.

#include <QApplication>
#include <QCheckBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleFactory>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    app.setFont(font);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Empty window"));
    window.resize(522, 286);
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (mode == "--text") {
        window.setWindowTitle(QStringLiteral("Text window"));
        auto *label = new QLabel(QStringLiteral("Σημείο Απόδοση"), &window);
        label->move(30, 30);
    } else if (mode == "--widgets") {
        window.setWindowTitle(QStringLiteral("Widgets window"));
        // 50 boxes with numbers, 8 tick boxes, 22 buttons.
        for (int row = 0; row < 8; ++row) {
            for (int column = 0; column < 6; ++column) {
                auto *box = new QLineEdit(QString::number(row * 6 + column + 1), &window);
                box->setGeometry(64 + column * 70, 32 + row * 24, 49, 19);
                box->setAlignment(Qt::AlignCenter);
            }
            (new QCheckBox(&window))->setGeometry(480, 32 + row * 24, 17, 17);
        }
        for (int i = 0; i < 2; ++i)
            (new QLineEdit(QStringLiteral("100"), &window))->setGeometry(380 + i * 60, 232, 41, 19);
        for (int i = 0; i < 22; ++i) {
            auto *button = new QPushButton(i < 16 ? QString() : QStringLiteral("Απόδοση"), &window);
            button->setGeometry(i < 16 ? 16 + (i % 2) * 24 : 16 + (i - 16) * 58, i < 16 ? 32 + (i / 2) * 24 : 232,
                                i < 16 ? 17 : 49, 17);
        }
    }
    window.show();
    return app.exec();
}
