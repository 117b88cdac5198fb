#include "ApplicationLook.h"
#include "Form1.h"
#include "SessionEnd.h"

#include <QApplication>

int main(int argc, char **argv)
{
    // A file-size limit must make saving fail with a message, not end the
    // program silently before the grid is written.
    quorvane::ignoreFileSizeSignal();
    QApplication app(argc, argv);
    quorvane::applyApplicationLook(app);

    quorvane::Form1 form;
    quorvane::watchSessionEnd([&form] { form.close(); });
    // Losing the display ends the process without a close: the grid is
    // saved all the same.
    const quorvane::SaveAtAbruptEnd abruptEnd([&form] { form.saveWithoutWindow(); });
    form.show();
    return app.exec();
}
