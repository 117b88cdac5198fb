// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QTranslator>

#include <memory>

namespace quorvane {

// Qt's own texts that the program shows (the standard buttons of its message
// boxes, the context menu of its text cells) in the language of `locale`,
// where the program carries them: Greek. Installs the translator and returns
// it; it stays in force while it lives. Returns nothing, and leaves Qt's own
// English, for any other language.
std::unique_ptr<QTranslator> installStandardTexts(const QLocale &locale = QLocale());

// The program's own texts (ui/UiTexts.h) in the language of `locale`, where a
// translation quorvane_<language> is embedded; the same terms as above. For
// Greek, whose texts are the program's own, it gives only the singular and
// plural forms of the texts that count things.
std::unique_ptr<QTranslator> installProgramTexts(const QLocale &locale = QLocale());

} // namespace quorvane
