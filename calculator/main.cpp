// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/ApplicationLook.h"
#include "calculator/MainWindow.h"
#include "calculator/ProgramLanguage.h"
#include "calculator/StandardTexts.h"
#include "calculator/core/FilePlaces.h"
#include "calculator/session/CommandLine.h"
#include "calculator/session/DisplayStart.h"
#include "calculator/session/HeadlessCalculation.h"
#include "calculator/session/PlatformChoice.h"
#include "calculator/session/SessionEnd.h"
#include "calculator/session/SingleCopy.h"
#include "quorvane_version.h"

#include <QApplication>

#include <optional>

int main(int argc, char **argv)
{
    // A file-size limit must make saving fail with a message, not end the
    // program silently before the grid is written.
    quorvane::ignoreFileSizeSignal();
    // The folders' rules hold for a calculation on the command line too: it
    // reads the settings.
    quorvane::settleUserFolders();
    quorvane::answerCommandLineOrContinue(argc, argv, quorvane::calculateWithoutDisplay);
    quorvane::choosePlatformForSession(argc, argv);
    // The user's data folder, where an installed program keeps the grid, is
    // named after the application: ~/.local/share/Quorvane.
    QApplication::setApplicationName(QLatin1String(quorvane::build::ApplicationName));
    std::optional<QApplication> application;
    quorvane::createApplicationOrExit(quorvane::platformTried(argc, argv), [&] { application.emplace(argc, argv); });
    QApplication &app = *application;
    QGuiApplication::setDesktopFileName(QLatin1String(quorvane::build::ApplicationId));
    quorvane::applyApplicationLook(app);
    const auto texts = quorvane::installTexts(quorvane::textLanguage());

    // One running copy per grid: a second start brings the first forward.
    const quorvane::StateLocation location = quorvane::stateLocation(quorvane::programFolderPath());
    quorvane::SingleCopy singleCopy(location.filePath.isEmpty() ? location.readPath : location.filePath);
    if (singleCopy.claim() == quorvane::SingleCopy::Claim::Forwarded)
        return 0;

    quorvane::MainWindow form;
    singleCopy.onComeForward([&form] { form.comeForward(); });
    quorvane::watchSessionEnd([&form] { form.close(); });
    // Losing the display ends the process without a close: the grid is
    // saved all the same.
    const quorvane::SaveAtAbruptEnd abruptEnd([&form] { form.saveWithoutWindow(); });
    form.show();
    return app.exec();
}
