// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// For the few tests that compare two regional settings in one process: both
// Qt's default locale and the C library's locale change together, so the
// program never runs with the one saying Greek and the other English.

#include <QByteArray>
#include <QLocale>

#include <clocale>

namespace quorvane::testing {

// Switches to `locale` (an installed UTF-8 locale, or C); false when the C
// library does not have it.
inline bool switchLocale(const QLocale &locale)
{
    const QByteArray name = locale == QLocale::c() ? QByteArray("C") : locale.name().toLatin1() + ".UTF-8";
    if (!std::setlocale(LC_ALL, name.constData()))
        return false;
    QLocale::setDefault(locale);
    return true;
}

// Back to the locale that the environment names (LANG, set by ctest).
inline void restoreEnvironmentLocale()
{
    std::setlocale(LC_ALL, "");
    QLocale::setDefault(QLocale::system());
}

} // namespace quorvane::testing
