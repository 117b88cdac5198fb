// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/core/FilePlaces.h"

#include "calculator/core/StartNotices.h"
#include "quorvane_version.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtGlobal>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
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
    addStartNotice({FileProblem::Kind::FolderNotOwn, FileReason{.uid = unsigned(foreign.owner)},
                    QFile::decodeName(foreign.path), QFile::decodeName(qgetenv("HOME"))});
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

std::optional<FileReason> notRegularFileReason(const QString &path)
{
    struct stat target { };
    if (::stat(QFile::encodeName(path).constData(), &target) != 0 || S_ISREG(target.st_mode))
        return std::nullopt;
    FileKind kind = FileKind::Special;
    if (S_ISDIR(target.st_mode))
        kind = FileKind::Folder;
    else if (S_ISCHR(target.st_mode) || S_ISBLK(target.st_mode))
        kind = FileKind::Device;
    else if (S_ISFIFO(target.st_mode))
        kind = FileKind::Fifo;
    else if (S_ISSOCK(target.st_mode))
        kind = FileKind::Socket;
    const QFileInfo link(path);
    if (link.isSymLink())
        return FileReason{
            .kind = FileReason::Kind::LinkToNotRegularFile, .fileKind = kind, .target = link.canonicalFilePath()};
    return FileReason{.kind = FileReason::Kind::NotRegularFile, .fileKind = kind};
}

bool makePrivateFolder(const QString &folder)
{
    const QString absolute = QDir::cleanPath(QDir(folder).absolutePath());
    qsizetype end = 0;
    while (end >= 0) {
        end = absolute.indexOf(u'/', end + 1);
        const QByteArray part = QFile::encodeName(end < 0 ? absolute : absolute.left(end));
        if (::mkdir(part.constData(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    struct stat made { };
    return ::stat(QFile::encodeName(absolute).constData(), &made) == 0 && S_ISDIR(made.st_mode);
}

QString asFolderPath(const QString &folder)
{
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

QString programFolderPath()
{
    // On Linux this is the folder of /proc/self/exe, so a symbolic link to
    // the program still saves beside the program itself.
    return asFolderPath(QCoreApplication::applicationDirPath());
}

QString stateFilePath(const QString &programFolder)
{
    return asFolderPath(programFolder) + QStringLiteral("xKelt9.txt");
}

QStringList installedProgramFolders()
{
    return {QStringLiteral("/usr/bin"), QStringLiteral(QUORVANE_INSTALLED_BINDIR)};
}

StateLocation stateLocation(const QString &programFolder, const QStringList &installedFolders)
{
    const QString besideProgram = stateFilePath(programFolder);
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString inDataFolder = dataFolder.isEmpty() ? QString() : stateFilePath(dataFolder);
    const QByteArray folderName = QFile::encodeName(programFolder);

    const QString folder = QFileInfo(programFolder).canonicalFilePath();
    const bool installed = std::any_of(installedFolders.begin(), installedFolders.end(), [&](const QString &bin) {
        const QString canonical = QFileInfo(bin).canonicalFilePath();
        return !canonical.isEmpty() && canonical == folder;
    });
    // Root may write /usr/bin, and a folder of another user may be open to
    // all: neither makes the grid there the user's own.
    const bool mayWrite = ::faccessat(AT_FDCWD, folderName.constData(), W_OK, AT_EACCESS) == 0;
    struct stat folderInfo { };
    const bool ownsFolder = ::stat(folderName.constData(), &folderInfo) == 0 && folderInfo.st_uid == ::geteuid();
    const std::optional<FileReason> untrustedLink = untrustedLinkReason(besideProgram);
    // A folder, a fifo or a device under the grid's name is neither read nor
    // replaced: the grid is kept in the data folder instead.
    const std::optional<FileReason> notRegular = untrustedLink ? std::nullopt : notRegularFileReason(besideProgram);
    const bool besideIsOwn = !installed && ownsFolder && mayWrite;

    if (besideIsOwn && !untrustedLink && !notRegular)
        return {besideProgram, besideProgram, false, std::nullopt};

    StateLocation location{inDataFolder, inDataFolder, true, std::nullopt};
    if (untrustedLink || (besideIsOwn && notRegular)) {
        location.notice = FileProblem{FileProblem::Kind::NotReadKeptElsewhere,
                                      untrustedLink ? *untrustedLink : *notRegular, besideProgram, inDataFolder};
        return location;
    }
    const QFileInfo ownGrid(inDataFolder);
    if (!mayWrite && !ownGrid.exists() && !ownGrid.isSymLink() && QFileInfo(besideProgram).isFile())
        location.readPath = besideProgram;
    return location;
}
std::optional<FileReason> untrustedLinkReason(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat link { };
    if (::lstat(name.constData(), &link) != 0 || !S_ISLNK(link.st_mode) || link.st_uid == ::geteuid())
        return std::nullopt;
    struct stat folder { };
    const QByteArray folderName = QFile::encodeName(QFileInfo(path).absolutePath());
    if (::stat(folderName.constData(), &folder) == 0 && folder.st_uid == link.st_uid)
        return std::nullopt;
    return FileReason{.kind = FileReason::Kind::UntrustedLink, .uid = unsigned(link.st_uid)};
}

} // namespace quorvane
