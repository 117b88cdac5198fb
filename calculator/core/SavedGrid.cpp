// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/core/SavedGrid.h"

#include "ui/UiTexts.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <utility>

namespace quorvane {

namespace {

// Renames without replacing: two files moved aside in the same second, or a
// name the user made, are both kept.
bool renameWithoutReplacing(const QByteArray &from, const QByteArray &to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // File systems without that rename (some network file systems).
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    return !QFileInfo::exists(QFile::decodeName(to)) && !QFileInfo(QFile::decodeName(to)).isSymLink()
        && std::rename(from.constData(), to.constData()) == 0;
}

} // namespace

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
        QDir().mkpath(QFileInfo(path).path());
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
