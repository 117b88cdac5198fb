// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

namespace quorvane {

// Reads one of the program's own pictures, a PNG among its resources, with
// Qt's own PNG reader. A picture read by its name alone is first offered to
// every image-format plugin installed on the system, which loads them all:
// time and memory at every start, for pictures that are all PNG.
QImage readPicture(const QString &path);

} // namespace quorvane
