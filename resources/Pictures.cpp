// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/Pictures.h"

#include <QImageReader>

namespace quorvane {

QImage readPicture(const QString &path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace quorvane
