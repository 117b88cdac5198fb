#include "ApplicationLook.h"
#include "Form1.h"
#include "SessionEnd.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    quorvane::applyApplicationLook(app);

    quorvane::Form1 form;
    quorvane::watchSessionEnd([&form] { form.close(); });
    form.show();
    return app.exec();
}
