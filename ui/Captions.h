// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quorvane_version.h"

#include <QString>

namespace quorvane {

// Texts that more than one window shows.
inline const QString MainCaption = QStringLiteral("Quorvane  {Tolvan Ferlin  (1 στα 8 σημεία)}");
inline const QString VersionText = QStringLiteral("ver ") + QLatin1String(build::Version);
inline const QString MakerWebAddress = QStringLiteral("www.example.com");
// The column headings above the grid, and the heading of the required capital.
inline const QString LabelHeading = QStringLiteral("Σημείο");                         // Label1, over Text8
inline const QString OddsHeading = QStringLiteral("Απόδοση");                         // Label7, over Text1
inline const QString WantedReturnHeading = QStringLiteral("Ζητούμενη Επιστροφή");     // Label12, over Text3
inline const QString CommissionHeading = QStringLiteral("Προμήθεια");                 // Label11, over Text4
inline const QString StakeHeading = QStringLiteral("Ποσον       Στοιχηματος");        // Label9, over Text6
inline const QString ProfitHeading = QStringLiteral("Κερδος    Ζημια (%)");           // Label8, over Text7
inline const QString RequiredCapitalHeading = QStringLiteral("Απαιτούμενο Κεφάλαιο"); // Label10, beside Text5
// The analysis window's heading of the book percentage and of the stake step,
// which the copied table uses too.
inline const QString BookPercentHeading = QStringLiteral("Ποσοστό βιβλίου");
inline const QString StakeStepHeading = QStringLiteral("Βήμα ποσού");

// The caption of the bottom strip Label16.
inline const QString VersionStrip
    = VersionText + QString(42, u' ') + QStringLiteral("Δωρεάν προσφορά του") + QString(3, u' ') + MakerWebAddress;

} // namespace quorvane
