// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/session/UserFolders.h"

#include "calculator/core/StartNotices.h"
#include "quorvane_version.h"
#include "ui/UiTexts.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvane {

namespace {

QByteArray databaseHome()
{
    if (const passwd *user = ::getpwuid(::geteuid()); user && user->pw_dir && user->pw_dir[0] == '/')
        return QByteArray(user->pw_dir);
    return {};
}

bool isAbsolute(const char *variable)
{
    return qgetenv(variable).startsWith('/');
}

struct ForeignFolder {
    QByteArray path;
    uid_t owner;
};

// Whether another user may change what `path` holds: a link is the user's
// own or root's; a folder is the user's own, or root's with no one else
// allowed to write it.
std::optional<uid_t> foreignOwner(const QByteArray &path)
{
    struct stat entry { };
    if (::lstat(path.constData(), &entry) != 0)
        return std::nullopt;
    if (S_ISLNK(entry.st_mode)) {
        if (entry.st_uid != ::geteuid() && entry.st_uid != 0)
            return entry.st_uid;
        if (::stat(path.constData(), &entry) != 0)
            return std::nullopt;
    }
    if (entry.st_uid == ::geteuid() || (entry.st_uid == 0 && (entry.st_mode & (S_IWGRP | S_IWOTH)) == 0))
        return std::nullopt;
    return entry.st_uid;
}

// The first folder, from `base` down through `below` (folders separated by
// "/"), that another user controls; the folders past the first missing one
// are the program's to make.
std::optional<ForeignFolder> firstForeignFolder(const QByteArray &base, const QByteArray &below)
{
    QByteArray path = base;
    while (path.size() > 1 && path.endsWith('/'))
        path.chop(1);
    const QList<QByteArray> parts = below.split('/');
    for (qsizetype i = -1; i < parts.size(); ++i) {
        if (i >= 0)
            path += '/' + parts[i];
        struct stat entry { };
        if (::lstat(path.constData(), &entry) != 0)
            return std::nullopt;
        if (const std::optional<uid_t> owner = foreignOwner(path))
            return ForeignFolder{path, *owner};
    }
    return std::nullopt;
}

void sayNotOwn(const ForeignFolder &foreign)
{
    addStartNotice([folder = QFile::decodeName(foreign.path), owner = unsigned(foreign.owner),
                    home = QFile::decodeName(qgetenv("HOME"))] { return UserFolderNotOwn(folder, owner, home); });
}

// The data or the settings folder: $VARIABLE/Quorvane, or
// $HOME/BELOW_HOME/Quorvane without it. A folder of another user on the way
// from the variable leaves the variable unset; on the way from HOME, the
// user database's home is the home.
void keepOwnFolder(const char *variable, const QByteArray &belowHome)
{
    const QByteArray name = build::ApplicationName;
    if (!qEnvironmentVariableIsEmpty(variable)) {
        const std::optional<ForeignFolder> foreign = firstForeignFolder(qgetenv(variable), name);
        if (!foreign)
            return;
        qunsetenv(variable);
        if (!firstForeignFolder(qgetenv("HOME"), belowHome + '/' + name)) {
            sayNotOwn(*foreign);
            return;
        }
    }
    const std::optional<ForeignFolder> foreign = firstForeignFolder(qgetenv("HOME"), belowHome + '/' + name);
    if (!foreign)
        return;
    if (const QByteArray home = databaseHome(); !home.isEmpty())
        qputenv("HOME", home);
    sayNotOwn(*foreign);
}

} // namespace

void settleUserFolders()
{
    if (qEnvironmentVariableIsEmpty("HOME") || !isAbsolute("HOME")) {
        if (const QByteArray home = databaseHome(); !home.isEmpty())
            qputenv("HOME", home);
    }
    for (const char *name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"}) {
        if (!qEnvironmentVariableIsEmpty(name) && !isAbsolute(name))
            qunsetenv(name);
    }
    keepOwnFolder("XDG_DATA_HOME", ".local/share");
    keepOwnFolder("XDG_CONFIG_HOME", ".config");
}

} // namespace quorvane
