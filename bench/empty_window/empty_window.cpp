// An empty window of the main window's outer size with the same style and
// font, so startup.sh can tell what the calculator adds to a bare Qt window.

#include <QApplication>
#include <QFont>
#include <QLabel>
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
    // With --text the window shows one line of Greek, so the font database
    // is loaded as in any window with text: a floor for a window with labels.
    if (argc > 1 && QByteArray(argv[1]) == "--text") {
        window.setWindowTitle(QStringLiteral("Text window"));
        auto *label = new QLabel(QStringLiteral("Σημείο Απόδοση"), &window);
        label->move(30, 30);
    }
    window.show();
    return app.exec();
}
