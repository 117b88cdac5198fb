// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/StandardTexts.h"

#include <QCoreApplication>
#include <QTranslator>

namespace quorvane {

namespace {

// Loads name_<language> from the embedded :/translations. QTranslator::load tries the locale's UI
// languages in turn. On failure it returns null and installs nothing.
std::unique_ptr<QTranslator> installTranslation(const QLocale &locale, const QString &name)
{
    // Compiled from resources/translations at build time and embedded.
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, name, QStringLiteral("_"), QStringLiteral(":/translations")))
        return nullptr;
    // Qt keeps only a pointer. The caller owns the translator, and it stays in force only while it
    // lives.
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

} // namespace

std::unique_ptr<QTranslator> installStandardTexts(const QLocale &locale)
{
    return installTranslation(locale, QStringLiteral("standard_texts"));
}

std::unique_ptr<QTranslator> installProgramTexts(const QLocale &locale)
{
    return installTranslation(locale, QStringLiteral("quorvane"));
}

} // namespace quorvane
