// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/StandardTexts.h"

#include <QCoreApplication>
#include <QTranslator>

namespace quorvane {

std::unique_ptr<QTranslator> installStandardTexts(const QLocale &locale)
{
    // Compiled from resources/translations at build time and embedded.
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, QStringLiteral("standard_texts"), QStringLiteral("_"),
                          QStringLiteral(":/translations")))
        return nullptr;
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

} // namespace quorvane
