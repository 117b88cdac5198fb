// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/session/DisplayStart.h"

#include "ui/UiTexts.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPluginLoader>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <tuple>

namespace quorvane {

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

// What Qt says while the application is made: held back until it is known
// whether the start failed.
QList<HeldMessage> heldMessages;

// What the application object tries, for the line of a failed start.
PlatformTried platformsTried;

// The keys of the window platform plugins Qt can find, read from the
// plugins' metadata without loading them.
QStringList platformPluginKeys()
{
    QStringList folders;
    for (const QString &path : QCoreApplication::libraryPaths())
        folders << path + QLatin1String("/platforms");
    const QString extra = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    if (!extra.isEmpty())
        folders << extra;
    QStringList keys;
    for (const QString &folder : std::as_const(folders)) {
        for (const QFileInfo &file : QDir(folder).entryInfoList(QDir::Files, QDir::Name)) {
            const QJsonObject meta = QPluginLoader(file.filePath()).metaData();
            if (!meta.value(QLatin1String("IID")).toString().contains(QLatin1String("QPlatformIntegrationFactory")))
                continue;
            for (const QJsonValue key :
                 meta.value(QLatin1String("MetaData")).toObject().value(QLatin1String("Keys")).toArray()) {
                if (!keys.contains(key.toString(), Qt::CaseInsensitive))
                    keys << key.toString();
            }
        }
    }
    keys.sort(Qt::CaseInsensitive);
    return keys;
}

// The names in a platform list as Qt reads it ("wayland;xcb",
// "xcb:option"); Qt's own choice where it names none.
QStringList platformNames(const QByteArray &platforms)
{
    QStringList names;
    for (const QString &entry : QString::fromLocal8Bit(platforms).split(u';', Qt::SkipEmptyParts)) {
        const QString name = entry.section(u':', 0, 0).trimmed();
        if (!name.isEmpty())
            names << name;
    }
    if (names.isEmpty()) // Qt's default on X11 systems
        names << QStringLiteral("xcb");
    return names;
}

QString failedStartLine(const PlatformTried &tried)
{
    const QStringList names = platformNames(tried.platforms);
    const QStringList keys = platformPluginKeys();
    const bool noneExists = std::none_of(names.cbegin(), names.cend(),
                                         [&](const QString &name) { return keys.contains(name, Qt::CaseInsensitive); });
    if (noneExists) {
        const QString asked = QString::fromLocal8Bit(tried.platforms);
        const QString source
            = tried.platformArgument ? QLatin1String("-platform ") + asked : QLatin1String("QT_QPA_PLATFORM=") + asked;
        return UnknownPlatformLine(names.join(QLatin1String(", ")), source, keys.join(QLatin1String(", ")));
    }
    const auto among = [&](const QString &platform) {
        return std::any_of(names.cbegin(), names.cend(),
                           [&](const QString &name) { return name.startsWith(platform, Qt::CaseInsensitive); });
    };
    if (!among(QStringLiteral("xcb")) && among(QStringLiteral("wayland"))) {
        // Wayland alone: its display, Wayland's default where none is set.
        const QString waylandDisplay = qEnvironmentVariable("WAYLAND_DISPLAY");
        return NoWaylandDisplayLine(waylandDisplay.isEmpty() ? QStringLiteral("wayland-0") : waylandDisplay);
    }
    const QString display = QString::fromLocal8Bit(tried.display);
    return tried.displayArgument ? NoDisplayArgumentLine(display) : NoDisplayLine(display);
}

void holdMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type != QtFatalMsg) {
        heldMessages.append({type, QByteArray(context.category ? context.category : ""), text});
        return;
    }
    // Qt found no platform it could start, so no window can ever open.
    // Nothing has been shown or read yet.
    const QString line = failedStartLine(platformsTried);
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

void createApplicationOrExit(const PlatformTried &tried, const std::function<void()> &createApplication)
{
    platformsTried = tried;
    const QtMessageHandler previous = qInstallMessageHandler(holdMessage);
    createApplication();
    qInstallMessageHandler(previous);
    for (const HeldMessage &message : std::as_const(heldMessages)) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        previous(message.type, context, message.text);
    }
    heldMessages.clear();
}

} // namespace quorvane
