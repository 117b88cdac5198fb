// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include <optional>

namespace quorvane {

// What decides the window platform at start.
struct SessionPlatform {
    QByteArray chosenPlatform; // QT_QPA_PLATFORM, the user's choice
    bool platformArgument;     // -platform on the command line, also the user's
    QByteArray sessionType;    // XDG_SESSION_TYPE
    QByteArray waylandDisplay; // WAYLAND_DISPLAY
    QByteArray x11Display;     // DISPLAY
};

// The Qt platforms to try, in order, where the program chooses rather than
// Qt: in a Wayland session with an X display beside it (XWayland), X11
// first, where the window can be kept on top, placed and held at its size;
// with Wayland alone, Wayland. Nothing where the user chose a platform or
// the session is not Wayland.
std::optional<QByteArray> platformForSession(const SessionPlatform &session);

// The window platforms the application object will try and the X display,
// as Qt takes them: the command line before the environment.
struct PlatformTried {
    QByteArray platforms; // -platform's value, else QT_QPA_PLATFORM; empty: Qt's own choice
    bool platformArgument = false;
    QByteArray display; // -display's value, else DISPLAY
    bool displayArgument = false;
};
PlatformTried platformTried(int argc, char **argv);

// Applies platformForSession to this process (before the application
// object exists), reading the environment and the arguments.
void choosePlatformForSession(int argc, char **argv);

} // namespace quorvane
