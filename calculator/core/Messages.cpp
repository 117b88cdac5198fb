// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/core/Messages.h"

namespace quorvane {

QString paddedPrompt(const QString &text)
{
    // The same 25 spaces go before and after the text, so a 10-character text grows to 60
    // characters.
    const QString blanks(25, u' ');
    return blanks + text + blanks;
}

QString promptA()
{
    // Each prompt passes its fixed text through paddedPrompt, so every message box gets the same
    // padding.
    return paddedPrompt(QStringLiteral(
        "υπαρχουν αρνητικες τιμες ή χαρακτηρες σε καποια κελια των Αποδοση-Επιστροφη-Προμηθεια.....Διακοπη υπολογισμων"));
}

QString promptB()
{
    return paddedPrompt(QStringLiteral(
        "υπαρχουν αρνητικες τιμες ή χαρακτηρες σε καποια κελια των Αποδοση-Επιστροφη-Προμηθεια-κεφαλαιο Dutch.....Διακοπη υπολογισμων"));
}

QString promptNoResult()
{
    return paddedPrompt(QStringLiteral("Δεν μπορει να βγει αποτελεσμα με αυτες τις επιλογες.....Διακοπη υπολογισμων"));
}

QString promptClear()
{
    return paddedPrompt(QStringLiteral("θα διαγραφουν ολες οι τιμες των δεδομενων.......Να συνεχισω ?"));
}

} // namespace quorvane
