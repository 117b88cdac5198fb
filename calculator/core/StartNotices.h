// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace quorvane {

// What the user is told once at start about the folders and files the
// program keeps, beyond the grid's own notices: a folder of another user not
// used, a settings file moved aside. Gathered before the window (or even the
// application's translations) exists, so each is kept as what makes its
// words, and put into words when taken.
void addStartNotice(std::function<QString()> words);
// The notices gathered so far, in words; each is taken once.
QStringList takeStartNotices();

} // namespace quorvane
