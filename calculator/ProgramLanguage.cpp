// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/ProgramLanguage.h"

#include "calculator/StandardTexts.h"
#include "calculator/core/SettingsFile.h"
#include "ui/TextsLanguage.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>

namespace quorvane {

namespace {

// The setting key that holds an explicitly chosen language code.
const QString LanguageKey = QStringLiteral("Interface/language");

// The languages the program's texts come in: its own Greek, and each whose
// translation is embedded (resources/translations/quorvane_<code>.ts).
QLocale::Language carriedLanguage(const QString &code)
{
    // QLocale reduces a code to its language; for example, "de-DE" gives German.
    const QLocale::Language language = QLocale(code).language();
    // Greek and English are always carried, with no file check.
    if (language == QLocale::Greek || language == QLocale::English)
        return language;
    // C and AnyLanguage are refused. Any other language is carried only when its compiled
    // translation is in the resources; for example, French needs ":/translations/quorvane_fr.qm".
    if (language != QLocale::C && language != QLocale::AnyLanguage
        && QFile::exists(QStringLiteral(":/translations/quorvane_%1.qm").arg(QLocale::languageToCode(language))))
        return language;
    return QLocale::AnyLanguage;
}

} // namespace

QLocale::Language chooseTextLanguage(const QVariant &setting, const QStringList &desktopLanguages)
{
    // Only the string settings "el" and "en" are honoured. Anything else falls through to the
    // desktop's languages in order; the first one carried wins, and English is the fallback.
    if (setting.typeId() == QMetaType::QString) {
        const QString code = setting.toString();
        if (code == QLatin1String("el"))
            return QLocale::Greek;
        if (code == QLatin1String("en"))
            return QLocale::English;
    }
    for (const QString &code : desktopLanguages) {
        const QLocale::Language language = carriedLanguage(code);
        if (language != QLocale::AnyLanguage)
            return language;
    }
    return QLocale::English;
}

QLocale::Language textLanguage()
{
    return chooseTextLanguage(readSetting(LanguageKey), QLocale::system().uiLanguages());
}

std::vector<std::unique_ptr<QTranslator>> installTexts(QLocale::Language language)
{
    const QLocale locale(language);
    std::vector<std::unique_ptr<QTranslator>> translators;
    // No Qt base translation is loaded for Greek.
    if (language != QLocale::Greek) {
        // Qt's own translation of its texts, where the system has it (Debian's
        // qt6-translations-l10n); Qt's texts are English without it.
        auto qtTexts = std::make_unique<QTranslator>();
        // Looks for qtbase_<language> in Qt's translations folder; a failed load is skipped
        // without notice.
        if (qtTexts->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qtTexts.get());
            translators.push_back(std::move(qtTexts));
        }
    }
    if (auto standardTexts = installStandardTexts(locale))
        translators.push_back(std::move(standardTexts));
    if (auto programTexts = installProgramTexts(locale))
        translators.push_back(std::move(programTexts));
    // QCoreApplication does not own installed translators, so the caller must keep the returned
    // ones alive for as long as the texts are used.
    setTextsLanguage(language);
    return translators;
}

} // namespace quorvane
