// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculator/core/FileProblem.h"

#include <QList>

namespace quorvane {

// What the user is told once at start about the folders and files the
// program keeps, beyond the grid's own notices: a folder of another user not
// used, a settings file moved aside. Gathered before the window (or even the
// application's translations) exists; the window puts them into words.
void addStartNotice(const FileProblem &notice);
// The notices gathered so far; each is taken once.
QList<FileProblem> takeStartNotices();

} // namespace quorvane
