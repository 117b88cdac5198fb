#pragma once

#include <QString>

namespace quorvane {

// Texts of the program's message boxes; prompts carry 25 blanks either side.
QString paddedPrompt(const QString &text);

inline const QString ErrorTitle = QStringLiteral(" ΛΑΘΟΣ");
inline const QString ClearTitle = QStringLiteral(" ΚΑΘΑΡΙΣΜΑ ΔΕΔΟΜΕΝΩΝ");
QString promptA();
QString promptB();
QString promptNoResult();
QString promptClear();

} // namespace quorvane
