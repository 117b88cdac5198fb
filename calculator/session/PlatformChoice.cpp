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

void choosePlatformForSession(int argc, char **argv)
{
    SessionPlatform session{qgetenv("QT_QPA_PLATFORM"), false, qgetenv("XDG_SESSION_TYPE"), qgetenv("WAYLAND_DISPLAY"),
                            qgetenv("DISPLAY")};
    for (int i = 1; i < argc; ++i) {
        const char *argument = argv[i];
        if (std::strcmp(argument, "-platform") == 0 || std::strcmp(argument, "--platform") == 0)
            session.platformArgument = true;
    }
    if (const std::optional<QByteArray> platforms = platformForSession(session))
        qputenv("QT_QPA_PLATFORM", *platforms);
}

} // namespace quorvane
