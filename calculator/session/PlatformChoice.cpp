// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/session/PlatformChoice.h"

#include <QtGlobal>

#include <cstring>

namespace quorvane {

std::optional<QByteArray> platformForSession(const SessionPlatform &session)
{
    if (!session.chosenPlatform.isEmpty() || session.platformArgument)
        return std::nullopt;
    const bool wayland = session.sessionType == "wayland" || !session.waylandDisplay.isEmpty();
    if (!wayland)
        return std::nullopt;
    // Each with the other as a fallback, should its display not answer.
    if (!session.x11Display.isEmpty())
        return QByteArray("xcb;wayland");
    return QByteArray("wayland;xcb");
}

namespace {

// A window option of Qt's, written with one dash or two.
bool isOption(const char *argument, const char *name)
{
    if (argument[0] != '-')
        return false;
    const char *word = argument[1] == '-' ? argument + 2 : argument + 1;
    return std::strcmp(word, name) == 0;
}

} // namespace

PlatformTried platformTried(int argc, char **argv)
{
    PlatformTried tried{qgetenv("QT_QPA_PLATFORM"), false, qgetenv("DISPLAY"), false};
    // As Qt reads them: an option without its value is left alone, the
    // last of several counts.
    for (int i = 1; i + 1 < argc; ++i) {
        if (isOption(argv[i], "platform")) {
            tried.platforms = argv[++i];
            tried.platformArgument = true;
        } else if (isOption(argv[i], "display")) {
            tried.display = argv[++i];
            tried.displayArgument = true;
        }
    }
    return tried;
}

void choosePlatformForSession(int argc, char **argv)
{
    const PlatformTried tried = platformTried(argc, argv);
    const SessionPlatform session{qgetenv("QT_QPA_PLATFORM"), tried.platformArgument, qgetenv("XDG_SESSION_TYPE"),
                                  qgetenv("WAYLAND_DISPLAY"), qgetenv("DISPLAY")};
    if (const std::optional<QByteArray> platforms = platformForSession(session))
        qputenv("QT_QPA_PLATFORM", *platforms);
}

} // namespace quorvane
