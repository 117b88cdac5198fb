#pragma once

#include <QString>

namespace quorvane {

// Texts that more than one window shows.
inline const QString MainCaption = QStringLiteral("Quorvane  {Tolvan Ferlin  (1 στα 8 σημεία)}");
inline const QString VersionText = QStringLiteral("ver 16.10.21");
inline const QString MakerWebAddress = QStringLiteral("www.example.com");
// The caption of the bottom strip Label16.
inline const QString VersionStrip = VersionText + QString(42, u' ') + QStringLiteral("Δωρεάν προσφορά του")
    + QString(3, u' ') + MakerWebAddress;

} // namespace quorvane
