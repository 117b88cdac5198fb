// A main window of the program's outer size with only the About button, at
// the button's place (16, 232) px, 49 x 17 px. Closing it ends the program.
#include "frmNFScroll.h"

#include <QApplication>
#include <QPushButton>

#include <memory>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget main;
    main.setWindowTitle(QStringLiteral("Quorvane about host"));
    main.resize(520, 290);
    main.move(100, 100);
    auto *about = new QPushButton(QStringLiteral("About"), &main);
    about->setGeometry(16, 232, 49, 17);

    std::unique_ptr<quorvane::frmNFScroll> window;
    QObject::connect(about, &QPushButton::clicked, &main, [&] {
        if (!window)
            window = std::make_unique<quorvane::frmNFScroll>();
        window->openFrom(&main);
    });
    main.show();
    const int result = app.exec();
    window.reset();
    return result;
}
