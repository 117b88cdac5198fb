// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/ApplicationLook.h"

#include "calculator/ButtonFaceStyle.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>

namespace quorvane {

// Fusion for the widgets, wrapped so that push buttons given a face colour are drawn flat; a pixel
// size keeps the font at one height on every screen.
void applyApplicationLook(QApplication &app)
{
    if (QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        app.setStyle(new ButtonFaceStyle(fusion));
    QFont dialogFont(QStringLiteral("Liberation Sans"));
    dialogFont.setStyleHint(QFont::SansSerif);
    dialogFont.setPixelSize(11);
    app.setFont(dialogFont);
}

} // namespace quorvane
