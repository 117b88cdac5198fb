#include "ApplicationLook.h"
#include "Form1.h"
#include "SessionEnd.h"
#include "StandardTexts.h"

#include <QApplication>

int main(int argc, char **argv)
{
    // A file-size limit must make saving fail with a message, not end the
    // program silently before the grid is written.
    quorvane::ignoreFileSizeSignal();
    QApplication app(argc, argv);
    quorvane::applyApplicationLook(app);
    const auto standardTexts = quorvane::installStandardTexts();

    quorvane::Form1 form;
    quorvane::watchSessionEnd([&form] { form.close(); });
    form.show();
    return app.exec();
}
