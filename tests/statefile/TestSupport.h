#pragma once

#include "SampleGrid.h"

#include <QFile>
#include <QTest>

#include <optional>

namespace quorvane::testing {

// All cells on one line each, for a readable failure message.
inline char *describe(const CalculatorGrid &grid)
{
    QString text;
    for (int i = 0; i < RowCount; ++i) {
        text += QStringLiteral("\n  row %1: [%2] [%3] [%4] [%5] [%6 colour %7] [%8] tick %9")
                    .arg(i)
                    .arg(grid.Text1[i], grid.Text3[i], grid.Text4[i], grid.Text6[i], grid.Text7[i])
                    .arg(int(grid.Text7Colour[i]))
                    .arg(grid.Text8[i])
                    .arg(grid.Check1[i]);
    }
    text += QStringLiteral("\n  Text5 [%1] Text2 [%2]").arg(grid.Text5, grid.Text2);
    return qstrdup(text.toUtf8().constData());
}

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

namespace quorvane {
inline char *toString(const CalculatorGrid &grid) { return testing::describe(grid); }
}

// A save that must succeed; on failure its message is shown.
#define QVERIFY_SAVED(expression)                                                   \
    do {                                                                            \
        const std::optional<QString> saveMessage = (expression);                    \
        QVERIFY2(!saveMessage, qPrintable(saveMessage.value_or(QString())));         \
    } while (false)
