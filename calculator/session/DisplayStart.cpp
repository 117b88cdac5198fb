// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/session/DisplayStart.h"

#include "ui/UiTexts.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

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

void holdMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type != QtFatalMsg) {
        heldMessages.append({type, QByteArray(context.category ? context.category : ""), text});
        return;
    }
    // Qt found no platform it could start: no display, so no window can
    // ever open. Nothing has been shown or read yet.
    const QByteArray display = qgetenv("DISPLAY");
    const QString line = NoDisplayLine(QString::fromLocal8Bit(display));
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

void createApplicationOrExit(const std::function<void()> &createApplication)
{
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
