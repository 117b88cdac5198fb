// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/core/SettingsFile.h"

#include "calculator/core/SavedGrid.h"
#include "calculator/core/StartNotices.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvane {

namespace {

struct SettingsFileState {
    bool checked = false;
    QString path;
    // Why nothing may be written at `path` (nor read from it); nothing when
    // the file may be used.
    std::optional<FileReason> refusal;
    // The refusal was said at start already, or a failed write was said.
    bool told = false;
};

SettingsFileState &state()
{
    static SettingsFileState settingsFile;
    return settingsFile;
}

const SettingsFileState &checkedState()
{
    checkSettingsFile();
    return state();
}

// Why the last write failed, as the system says it: QSettings tells only
// that it failed, so a small file is written beside the settings file.
QString writeFailureReason(const QString &folder)
{
    QTemporaryFile probe(folder + QStringLiteral("/.Quorvane.conf-XXXXXX"));
    if (!probe.open())
        return probe.errorString();
    const QByteArray block(4096, '\n');
    qsizetype written = 0;
    while (written < block.size()) {
        const ssize_t n = ::write(probe.handle(), block.constData() + written, size_t(block.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return qt_error_string(n < 0 ? errno : ENOSPC);
        written += n;
    }
    if (::fsync(probe.handle()) != 0)
        return qt_error_string(errno);
    return qt_error_string(EIO);
}

} // namespace

QString settingsFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Quorvane/Quorvane.conf");
}

void checkSettingsFile()
{
    SettingsFileState &file = state();
    if (file.checked)
        return;
    file.checked = true;
    file.path = settingsFilePath();
    const QByteArray name = QFile::encodeName(file.path);
    struct stat entry { };
    if (::lstat(name.constData(), &entry) != 0)
        return;
    if (const std::optional<FileReason> link = untrustedLinkReason(file.path)) {
        file.refusal = link;
        return;
    }
    if (const std::optional<FileReason> kind = notRegularFileReason(file.path)) {
        file.refusal = kind;
        return;
    }
    struct stat target { };
    if (::stat(name.constData(), &target) != 0)
        return; // a link of the user's own to nothing yet
    if (target.st_size <= SettingsFileByteLimit)
        return;
    // Read whole, a file of any size would hold up the start and fill the
    // memory: it is kept aside, and the defaults are used.
    const FileReason tooLarge = tooLargeReason(SettingsFileByteLimit);
    if (const std::optional<QString> aside = moveAside(file.path)) {
        addStartNotice({FileProblem::Kind::SettingsNotReadMovedAside, tooLarge, file.path, *aside});
        return;
    }
    file.refusal = tooLarge;
    file.told = true;
    addStartNotice({FileProblem::Kind::SettingsNotReadLeftInPlace, tooLarge, file.path, QString()});
}

QVariant readSetting(const QString &key)
{
    const SettingsFileState &file = checkedState();
    if (file.refusal)
        return {};
    return QSettings(file.path, QSettings::IniFormat).value(key);
}

std::optional<FileProblem> writeSetting(const QString &key, const QVariant &value)
{
    checkSettingsFile();
    SettingsFileState &file = state();
    std::optional<FileReason> reason = file.refusal;
    if (!reason) {
        const QString folder = QFileInfo(file.path).path();
        const QByteArray name = QFile::encodeName(file.path);
        if (!makePrivateFolder(folder)) {
            reason = systemReason(qt_error_string(errno));
        } else {
            // A new file is the user's alone; the save that QSettings makes
            // keeps the mode of the file it replaces.
            const int made = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
            if (made >= 0)
                ::close(made);
            QSettings settings(file.path, QSettings::IniFormat);
            settings.setValue(key, value);
            settings.sync();
            if (settings.status() != QSettings::NoError)
                reason = systemReason(writeFailureReason(folder));
        }
    }
    if (!reason || file.told)
        return std::nullopt;
    file.told = true;
    return FileProblem{FileProblem::Kind::SettingsNotSaved, *reason, file.path, QString()};
}

void forgetSettingsFileCheck()
{
    state() = {};
}

} // namespace quorvane
