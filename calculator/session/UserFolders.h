// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quorvane {

// Makes the user's folders follow the XDG rules where the environment is
// incomplete or untrustworthy, before anything looks them up:
// - with HOME unset, empty or relative, the home folder comes from the user
//   database (else the data folder would be "//.local/share" at the file
//   system's root, or a folder under wherever the program was started);
// - a relative XDG_DATA_HOME, XDG_CONFIG_HOME or XDG_CACHE_HOME is ignored
//   for the same reason;
// - a data or settings folder that is not the user's own (from the base
//   folder down to the program's own, any folder another user owns or a
//   link another user made; root's folders count as the user's when no one
//   else may write them) is not used: the home from the user database is
//   used instead, and a start notice says so.
// Call it first in main.
void settleUserFolders();

} // namespace quorvane
