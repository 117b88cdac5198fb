// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/core/StartNotices.h"

#include <utility>

namespace quorvane {

namespace {
// The one list that addStartNotice and takeStartNotices share, made at first use.
QList<FileProblem> &pending()
{
    static QList<FileProblem> notices;
    return notices;
}
} // namespace

void addStartNotice(const FileProblem &notice)
{
    pending().append(notice);
}

QList<FileProblem> takeStartNotices()
{
    // Hands back everything gathered and leaves the list empty, so a second call returns nothing
    // until more notices are added.
    return std::exchange(pending(), {});
}

} // namespace quorvane
