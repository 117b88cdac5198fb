// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/Pictures.h"

#include <QImageReader>

// The resources of a static library are registered by name, from outside any
// namespace. Naming them here also links them into every program that reads
// a picture.
static void registerEmbeddedPictures()
{
    Q_INIT_RESOURCE(about);
    Q_INIT_RESOURCE(calculator);
    Q_INIT_RESOURCE(pin);
}

namespace quorvane {

namespace {

// Qt's PNG reader alone, as readPicture() says.
QImageReader &onlyAsPng(QImageReader &reader)
{
    reader.setFormat("png");
    reader.setAutoDetectImageFormat(false);
    return reader;
}

} // namespace

void registerPictures()
{
    static const bool registered = (registerEmbeddedPictures(), true);
    Q_UNUSED(registered);
}

QImage readPicture(const QString &path)
{
    registerPictures();
    QImageReader reader(path);
    return onlyAsPng(reader).read();
}

QSize pictureSize(const QString &path)
{
    registerPictures();
    QImageReader reader(path);
    return onlyAsPng(reader).size();
}

} // namespace quorvane
