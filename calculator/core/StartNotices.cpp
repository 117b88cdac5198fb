// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/core/StartNotices.h"

#include <QList>

namespace quorvane {

namespace {
QList<std::function<QString()>> &pending()
{
    static QList<std::function<QString()>> notices;
    return notices;
}
} // namespace

void addStartNotice(std::function<QString()> words)
{
    pending().append(std::move(words));
}

QStringList takeStartNotices()
{
    QStringList words;
    for (const std::function<QString()> &notice : std::as_const(pending()))
        words.append(notice());
    pending().clear();
    return words;
}

} // namespace quorvane
