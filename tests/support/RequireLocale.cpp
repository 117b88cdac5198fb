// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into every test program: before main, the C library must accept the
// locale that the environment names (ctest sets LANG for every test). A test
// that ran under a locale which is not installed would quietly run in the C
// locale and prove nothing about the users' settings.

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

const char *environmentLocale()
{
    for (const char *name : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char *value = std::getenv(name);
        if (value && *value)
            return value;
    }
    return nullptr;
}

const bool localeChecked = [] {
    const char *wanted = environmentLocale();
    if (!wanted) {
        std::fputs("LANG is not set: every test runs under a real locale, such as LANG=el_GR.UTF-8 "
                   "(ctest sets it).\n",
                   stderr);
        std::exit(1);
    }
    if (!std::setlocale(LC_ALL, "")) {
        const std::string message = std::string("The locale ") + wanted
            + " is not installed on this machine, so this test would run in the C locale. "
              "`make test` generates it (tools/generate-locales.sh).\n";
        std::fputs(message.c_str(), stderr);
        std::exit(1);
    }
    return true;
}();

} // namespace
