// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/statefile/SampleGrid.h"
#include "tests/support/GridText.h"

#include <QFile>
#include <QTest>

#include <optional>

namespace quorvane::testing {

inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

inline bool putFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace quorvane::testing

// A save that must succeed; on failure its message is shown.
#define QVERIFY_SAVED(expression)                                                                                      \
    do {                                                                                                               \
        const std::optional<QString> saveMessage = (expression);                                                       \
        QVERIFY2(!saveMessage, qPrintable(saveMessage.value_or(QString())));                                           \
    } while (false)
