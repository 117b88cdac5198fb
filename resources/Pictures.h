// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace quorvane {

// Makes the program's own pictures (":/about", ":/calculator", ":/pins")
// readable; the Help pages, drawn at build time, come readable with the
// Help window. Reading a picture through this library does it first;
// more calls do nothing.
void registerPictures();

// Reads one of the program's own pictures, a PNG among its resources, with
// Qt's own PNG reader. A picture read by its name alone is first offered to
// every image-format plugin installed on the system, which loads them all:
// time and memory at every start, for pictures that are all PNG.
QImage readPicture(const QString &path);
// The size of such a picture, read from its header alone.
QSize pictureSize(const QString &path);

} // namespace quorvane
