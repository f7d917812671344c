#pragma once

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

// The store fixes its name-file paths from windir while it loads. Including this in one source
// of a test program points windir, before that, at a fresh folder of the process, where each
// test writes the name files it needs.
inline const std::string& name_folder() {
    static const std::string folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "loomstore-names-XXXXXX").string();
        return ::mkdtemp(pattern.data()) ? pattern : std::string();
    }();
    return folder;
}

__attribute__((constructor(101))) inline void point_windir_at_a_folder_of_our_own() {
    if (name_folder().empty()) return;
    ::setenv("windir", name_folder().c_str(), 1);
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(name_folder(), ignored);
    });
}
