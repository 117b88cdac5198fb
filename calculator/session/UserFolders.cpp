// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/session/UserFolders.h"

#include <QByteArray>
#include <QtGlobal>

#include <pwd.h>
#include <unistd.h>

namespace quorvane {

void settleUserFolders()
{
    if (qEnvironmentVariableIsEmpty("HOME")) {
        if (const passwd *user = ::getpwuid(::geteuid()); user && user->pw_dir && user->pw_dir[0] == '/')
            qputenv("HOME", QByteArray(user->pw_dir));
    }
    for (const char *name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"}) {
        if (!qEnvironmentVariableIsEmpty(name) && !qgetenv(name).startsWith('/'))
            qunsetenv(name);
    }
}

} // namespace quorvane
