// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TextsLanguage.h"

#include <atomic>

namespace quorvane {

namespace {

// Atomic, so any thread reads or sets the language without a lock; it stays Greek until
// setTextsLanguage stores another.
std::atomic<QLocale::Language> ShownLanguage{QLocale::Greek};

} // namespace

QLocale::Language textsLanguage()
{
    return ShownLanguage.load();
}

void setTextsLanguage(QLocale::Language language)
{
    ShownLanguage.store(language);
}

} // namespace quorvane
