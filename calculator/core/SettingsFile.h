// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculator/core/FileProblem.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace quorvane {

// The settings file, $XDG_CONFIG_HOME/Quorvane/Quorvane.conf, kept by the
// rules of every file the program keeps. It is looked at once a run, before
// anything reads it: a file over the bound is moved aside, beside itself, as
// "Quorvane.conf.damaged-YYYYMMDD-HHMMSS", and the defaults are used (one
// notice at start); a link of another user, a folder, a fifo or a device of
// that name is neither read nor written. Its folder is made 0700 and a new
// file 0600; an existing file keeps its mode.
inline constexpr qint64 SettingsFileByteLimit = 64 * 1024;

QString settingsFilePath();
// The look at the file; only the first call in a run does anything. Its
// notice, if any, waits among the start notices.
void checkSettingsFile();
// An invalid value when the key is missing or the file is not read.
QVariant readSetting(const QString &key);
// Writes the setting to disk at once. The problem when it could not be
// written, the first time only in a run (said once).
std::optional<FileProblem> writeSetting(const QString &key, const QVariant &value);

// For tests: the next use looks at the file again and may speak again.
void forgetSettingsFileCheck();

} // namespace quorvane
