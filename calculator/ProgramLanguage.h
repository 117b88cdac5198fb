// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The language of the program's texts: Greek, the program's own, when the
// desktop's language is Greek, English for any other (or the desktop's own,
// where a translator has added it). The desktop's
// languages are those Qt reads (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG);
// the first of them the program carries decides, and none carried means
// English. The settings file's key language in the group Interface, "el" or
// "en", decides before the desktop. The decimal mark is no part of this: it
// follows the regional settings whatever the language.

#include <QLocale>
#include <QStringList>
#include <QTranslator>
#include <QVariant>

#include <memory>
#include <vector>

namespace quorvane {

// `setting` as read from the settings file (invalid when missing),
// `desktopLanguages` as QLocale::uiLanguages() gives them.
QLocale::Language chooseTextLanguage(const QVariant &setting, const QStringList &desktopLanguages);

// The choice for this run, from the settings file and the system's locale.
QLocale::Language textLanguage();

// Installs every translation of `language`: Qt's own texts (the program's
// Greek ones, or Qt's for another language where the system has them) and
// the program's. They are in force while the returned translators live;
// the Help window shows the pages of `language` from then on.
std::vector<std::unique_ptr<QTranslator>> installTexts(QLocale::Language language);

} // namespace quorvane
