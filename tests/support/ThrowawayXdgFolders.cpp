// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into every test program: before main, the settings and data folders
// point into a fresh temporary folder of this process, removed at its end, so
// no test reads the settings of the user who runs it (a chosen stake step
// would change every result) or writes into that user's folders. A test that
// needs other folders sets them itself.

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

std::string &throwawayFolder()
{
    static std::string folder;
    return folder;
}

const bool foldersSet = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "quorvane-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        return false;
    throwawayFolder() = pattern;
    ::setenv("XDG_CONFIG_HOME", (pattern + "/config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (pattern + "/data").c_str(), 1);
    ::setenv("XDG_CACHE_HOME", (pattern + "/cache").c_str(), 1);
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(throwawayFolder(), ignored);
    });
    return true;
}();

} // namespace
