// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/statefile/SampleGrid.h"
#include "tests/support/GridText.h"
#include "ui/CoreWords.h"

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

// A file problem or reason of the core as the user reads it; nothing when
// there is none.
template <typename Problem> std::optional<QString> wordsOf(const std::optional<Problem> &problem)
{
    if (!problem)
        return std::nullopt;
    return inWords(*problem);
}

} // namespace quorvane::testing

// A save that must succeed; on failure its message is shown.
#define QVERIFY_SAVED(expression)                                                                                      \
    do {                                                                                                               \
        const std::optional<QString> saveMessage = quorvane::testing::wordsOf(expression);                             \
        QVERIFY2(!saveMessage, qPrintable(saveMessage.value_or(QString())));                                           \
    } while (false)
