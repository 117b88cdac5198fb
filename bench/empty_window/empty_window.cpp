// An empty window of the main window's outer size with the same style and
// font, so startup.sh can tell what the calculator adds to a bare Qt window.

#include <QApplication>
#include <QFont>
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
    window.show();
    return app.exec();
}
