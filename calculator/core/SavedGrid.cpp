// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/core/SavedGrid.h"

#include "calculator/core/SettingsFile.h"
#include "calculator/core/StartNotices.h"
#include "ui/UiTexts.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace quorvane {

namespace {

bool renameNoReplaceUnsupported = false;

// Where the file system has no rename that refuses to replace: a hard link
// under the new name, which fails when the name is taken, then the old name
// removed. A folder cannot be linked: an empty folder is made under the new
// name, which fails when the name is taken, and the folder renamed over it.
bool moveWithoutReplacing(const QByteArray &from, const QByteArray &to)
{
    if (::link(from.constData(), to.constData()) == 0) {
        if (::unlink(from.constData()) == 0)
            return true;
        const int error = errno;
        ::unlink(to.constData());
        errno = error;
        return false;
    }
    if (errno != EPERM)
        return false;
    struct stat entry { };
    if (::lstat(from.constData(), &entry) != 0 || !S_ISDIR(entry.st_mode)) {
        errno = EPERM;
        return false;
    }
    if (::mkdir(to.constData(), 0700) != 0)
        return false;
    if (::rename(from.constData(), to.constData()) == 0)
        return true;
    const int error = errno;
    ::rmdir(to.constData());
    errno = error;
    return false;
}

// Renames without replacing: two files moved aside in the same second, or a
// name the user made, are both kept. Fails with EEXIST when `to` is taken.
bool renameWithoutReplacing(const QByteArray &from, const QByteArray &to)
{
    if (renameNoReplaceUnsupported)
        errno = EINVAL;
    else if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // File systems without that rename (some network file systems).
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    return moveWithoutReplacing(from, to);
}

} // namespace

void pretendRenameNoReplaceUnsupported(bool unsupported)
{
    renameNoReplaceUnsupported = unsupported;
}

std::optional<QString> moveAside(const QString &path)
{
    const QString stem
        = path + QStringLiteral(".damaged-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString aside = attempt == 0 ? stem : QStringLiteral("%1-%2").arg(stem).arg(attempt);
        if (renameWithoutReplacing(QFile::encodeName(path), QFile::encodeName(aside)))
            return aside;
        if (errno != EEXIST)
            return std::nullopt;
    }
    return std::nullopt;
}

SavedGrid::SavedGrid(StateLocation location)
    : m_location(std::move(location))
{
    checkSettingsFile();
    m_notices = takeStartNotices();
    if (m_location.notice)
        m_notices.append(*m_location.notice);
}

CalculatorGrid SavedGrid::restore(const CalculatorGrid &grid)
{
    if (m_location.readPath.isEmpty())
        return grid;
    StateFileReading reading = readStateFileChecked(m_location.readPath, grid);
    if (!reading.refusal)
        return reading.grid;

    if (m_location.readPath != m_location.filePath) {
        // Read from elsewhere (beside a read-only program): no save touches it.
        m_notices.append(FileNotRead(m_location.readPath, *reading.refusal));
        return reading.grid;
    }
    if (const std::optional<QString> aside = moveAside(m_location.filePath)) {
        m_notices.append(FileNotReadMovedAside(m_location.readPath, *reading.refusal, *aside));
    } else {
        m_refusedInPlace = true;
        m_notices.append(FileNotReadLeftInPlace(m_location.readPath, *reading.refusal));
    }
    return reading.grid;
}

std::optional<QString> SavedGrid::save(const CalculatorGrid &grid)
{
    const QString &path = m_location.filePath;
    // The user's data folder may not exist before the first save; a failure
    // to make it shows as the file's failure.
    if (m_location.inUserDataFolder && !path.isEmpty())
        makePrivateFolder(QFileInfo(path).path());
    if (m_refusedInPlace) {
        const QFileInfo refused(path);
        if (!moveAside(path) && (refused.exists() || refused.isSymLink())) {
            return FileNotSavedOldKept(path);
        }
        m_refusedInPlace = false;
    }
    return writeStateFile(path, grid);
}

} // namespace quorvane
