// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace quorvane {

// Texts of the program's message boxes; prompts carry 25 blanks either side.
QString paddedPrompt(const QString &text);

inline const QString ErrorTitle = QStringLiteral(" ΛΑΘΟΣ");
inline const QString ClearTitle = QStringLiteral(" ΚΑΘΑΡΙΣΜΑ ΔΕΔΟΜΕΝΩΝ");
// A cell of odds, wanted return or commission that is no number or negative.
QString promptA();
// The same, or a capital that is empty, no number or negative.
QString promptB();
// The fixed rows leave no result.
QString promptNoResult();
// The question before "Clear" empties the grid.
QString promptClear();

} // namespace quorvane
