// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>

namespace quorvane {

// The language the program's texts are shown in, as the start chose it and
// installed its translations: Greek, the program's own, until then. What is
// drawn rather than written (the Help pages) follows it.
QLocale::Language textsLanguage();
void setTextsLanguage(QLocale::Language language);

} // namespace quorvane
