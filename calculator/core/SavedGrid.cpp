// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/core/SavedGrid.h"

#include "calculator/core/SettingsFile.h"
#include "calculator/core/StartNotices.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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

StateFileReading readStateFileChecked(const QString &path, const CalculatorGrid &grid)
{
    if (const std::optional<FileReason> reason = untrustedLinkReason(path))
        return {grid, reason};
    // A file that is no link is opened as no link, so one put in its place
    // since the look above is not followed; nor does a fifo block the start.
    const QByteArray name = QFile::encodeName(path);
    struct stat entry { };
    if (::lstat(name.constData(), &entry) != 0)
        return {grid, std::nullopt};
    // A folder, a device or a fifo of that name is refused unopened: opening
    // a device may act on it, and a save does not replace any of them.
    if (const std::optional<FileReason> reason = notRegularFileReason(path))
        return {grid, reason};
    const int noFollow = S_ISLNK(entry.st_mode) ? 0 : O_NOFOLLOW;
    const int descriptor = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | noFollow);
    if (descriptor < 0) {
        const int error = errno;
        // Gone, or a link to nothing: no file, as at a first start.
        if (error == ENOENT)
            return {grid, std::nullopt};
        return {grid, unreadableReason(qt_error_string(error))};
    }
    QFile file;
    struct stat target { };
    // Only a plain file is read (one put in place since the look above
    // included): a folder, a device or a pipe would fail or block the start.
    if (::fstat(descriptor, &target) != 0 || !S_ISREG(target.st_mode)) {
        ::close(descriptor);
        return {grid, notRegularFileReason(path).value_or(unreadableReason(qt_error_string(EINVAL)))};
    }
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return {grid, unreadableReason(file.errorString())};
    }
    return readStateFromChecked(file, grid);
}

KeptFileOpening openKeptFile(const QString &path, QFile &file)
{
    using Result = KeptFileOpening::Result;
    const QByteArray name = QFile::encodeName(path);
    struct stat entry { };
    if (path.isEmpty() || ::lstat(name.constData(), &entry) != 0)
        return {};
    if (untrustedLinkReason(path))
        return {Result::UntrustedLink, unsigned(entry.st_uid), QString()};
    // Opened as no link when it is none, so one put in its place since the
    // look above is not followed; nor does a fifo block the start.
    const int noFollow = S_ISLNK(entry.st_mode) ? 0 : O_NOFOLLOW;
    const int descriptor = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | noFollow);
    if (descriptor < 0) {
        const int error = errno;
        if (error == ENOENT)
            return {};
        return {Result::Unreadable, 0, qt_error_string(error)};
    }
    struct stat target { };
    // Only a plain file is read; a save does not replace anything else either.
    if (::fstat(descriptor, &target) != 0 || !S_ISREG(target.st_mode)
        || !file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return {};
    }
    return {Result::Open, 0, QString()};
}

std::optional<KeptFileBlock> keptFileWriteBlock(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat entry { };
    if (::lstat(name.constData(), &entry) != 0)
        return std::nullopt;
    if (untrustedLinkReason(path))
        return KeptFileBlock{KeptFileBlock::Kind::UntrustedLink, unsigned(entry.st_uid)};
    struct stat target { };
    const bool reached = ::stat(name.constData(), &target) == 0;
    if ((reached && !S_ISREG(target.st_mode)) || (!reached && !S_ISLNK(entry.st_mode)))
        return KeptFileBlock{KeptFileBlock::Kind::NotRegularFile};
    return std::nullopt;
}

std::optional<QString> writeAtomically(const QString &path, const QByteArray &content, bool keepMode)
{
    // Unbuffered, so that a failing byte (full disk, file-size limit) is seen
    // here and not lost in a final flush that would still let the rename
    // happen. An existing file's mode is copied by the temporary file.
    struct stat existing { };
    const bool isNew = ::lstat(QFile::encodeName(path).constData(), &existing) != 0 && errno == ENOENT;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (!keepMode) {
        file.setPermissions(ownerOnly);
    } else if (isNew && !file.setPermissions(ownerOnly)) {
        const QString reason = file.errorString();
        file.cancelWriting();
        file.commit();
        return reason;
    }

    qsizetype written = 0;
    while (written < content.size()) {
        const qint64 n = file.write(content.constData() + written, content.size() - written);
        if (n <= 0)
            break;
        written += qsizetype(n);
    }
    if (written < content.size() || !file.flush() || file.error() != QFileDevice::NoError) {
        const QString reason = file.errorString();
        file.cancelWriting();
        file.commit(); // removes the temporary file; the old file stays
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

std::optional<FileProblem> writeStateFile(const QString &path, const CalculatorGrid &grid)
{
    if (path.isEmpty())
        return FileProblem{.kind = FileProblem::Kind::NotSavedNoDataFolder};
    std::optional<FileReason> reason = untrustedLinkReason(path);
    if (!reason)
        reason = notRegularFileReason(path);
    if (!reason) {
        if (const std::optional<QString> failure = writeAtomically(path, encodeStateFile(grid), true))
            reason = systemReason(*failure);
    }
    if (!reason)
        return std::nullopt;
    return FileProblem{FileProblem::Kind::NotSaved, *reason, path, QString()};
}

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

    FileProblem notice{FileProblem::Kind::NotRead, *reading.refusal, m_location.readPath, QString()};
    if (m_location.readPath == m_location.filePath) {
        // Read from elsewhere (beside a read-only program), no save touches
        // it; here the save would, so it is moved aside first.
        if (const std::optional<QString> aside = moveAside(m_location.filePath)) {
            notice.kind = FileProblem::Kind::NotReadMovedAside;
            notice.movedTo = *aside;
        } else {
            m_refusedInPlace = true;
            notice.kind = FileProblem::Kind::NotReadLeftInPlace;
        }
    }
    m_notices.append(notice);
    return reading.grid;
}

std::optional<FileProblem> SavedGrid::save(const CalculatorGrid &grid)
{
    const QString &path = m_location.filePath;
    // The user's data folder may not exist before the first save; a failure
    // to make it shows as the file's failure.
    if (m_location.inUserDataFolder && !path.isEmpty())
        makePrivateFolder(QFileInfo(path).path());
    if (m_refusedInPlace) {
        const QFileInfo refused(path);
        if (!moveAside(path) && (refused.exists() || refused.isSymLink())) {
            return FileProblem{.kind = FileProblem::Kind::NotSavedOldKept, .path = path};
        }
        m_refusedInPlace = false;
    }
    return writeStateFile(path, grid);
}

} // namespace quorvane
