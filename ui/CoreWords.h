// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The core's values in the user's words (the texts of UiTexts.h): its file
// problems and the copied table's headings.

#include "calculator/core/FileProblem.h"
#include "calculator/core/TableHeading.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace quorvane {

QString inWords(const FileReason &reason);
QString inWords(const FileProblem &problem);
QStringList inWords(const QList<FileProblem> &problems);

// The copied table's headings, as the grid's headings read.
TableHeadings tableHeadings();
// The same in the program's own Greek, whatever language is shown: a table
// copied in Greek pastes back under another language too.
TableHeadings sourceTableHeadings();

} // namespace quorvane
