// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/MainWindow.h"
#include "resources/Pictures.h"

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace quorvane;

namespace {

// Every picture the program embeds.
QStringList embeddedPictures()
{
    QStringList paths;
    // Walks the whole resource tree for PNG files. Sorting fixes the order of failure messages.
    QDirIterator it(QStringLiteral(":/"), {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        paths.append(it.next());
    paths.sort();
    return paths;
}

// The image-format plugins mapped into this process.
QStringList loadedImagePlugins()
{
    // Each file mapped into the process is listed here, with its path in the last space-separated
    // field.
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("(no /proc/self/maps)")};
    QStringList plugins;
    for (const QByteArray &line : maps.readAll().split('\n'))
        if (line.contains("/imageformats/"))
            plugins.append(QString::fromLocal8Bit(line.mid(line.lastIndexOf(' ') + 1)));
    // A library maps several segments, so it would appear more than once.
    plugins.removeDuplicates();
    return plugins;
}

} // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    // First: once any picture is read by its name alone, the plugins are in.
    void startingLoadsNoImagePlugin();
    void picturesAreThoseReadByName();
};

void PicturesTest::initTestCase()
{
    registerPictures();
    // More than 20 pictures keeps the later loops from passing on an empty resource tree.
    QVERIFY(embeddedPictures().size() > 20);
}

void PicturesTest::startingLoadsNoImagePlugin()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    {
        MainWindow window(folder.path());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    // Every picture goes through readPicture after the window is gone, and no image-format plugin
    // may have been mapped by then.
    for (const QString &path : embeddedPictures())
        QVERIFY2(!readPicture(path).isNull(), qPrintable(path));
    const QStringList plugins = loadedImagePlugins();
    QVERIFY2(plugins.isEmpty(), qPrintable(plugins.join(u' ')));
}

void PicturesTest::picturesAreThoseReadByName()
{
    for (const QString &path : embeddedPictures()) {
        // QImage reads by file name through Qt's image plugins, and readPicture must match it
        // pixel for pixel.
        const QImage byName(path);
        QVERIFY2(!byName.isNull(), qPrintable(path));
        QVERIFY2(readPicture(path) == byName, qPrintable(path));
    }
}

QTEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
