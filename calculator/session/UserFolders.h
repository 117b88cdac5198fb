// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quorvane {

// Makes the user's folders follow the XDG rules where the environment is
// incomplete, before anything looks them up: with HOME unset or empty the
// home folder comes from the user database (else the data folder would be
// "//.local/share" at the file system's root), and a relative
// XDG_DATA_HOME, XDG_CONFIG_HOME or XDG_CACHE_HOME is ignored (else it would
// name a folder under wherever the program was started). Call it first in
// main.
void settleUserFolders();

} // namespace quorvane
