/*
 * Writes a form base into a new folder, adds it to the runtime and removes the folder again, also
 * when the writing fails.
 */
#include "temporary_base.h"

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

bool add_temporary_base(JNIEnv* host_table, const char* program, const std::string& name,
                        const std::function<bool(const std::string&)>& write) {
    std::error_code failed;
    std::string folder = (std::filesystem::temp_directory_path(failed) / "host-base.XXXXXX").string();
    // mkdtemp replaces the X's in place, so the path can be put together after this call and not
    // before.
    const bool made = ::mkdtemp(folder.data()) != nullptr;
    const std::string path = (std::filesystem::path(folder) / name).string();
    const bool written = made && write(path);
    if (written) loomrun_add_res_file(host_table, path.c_str());
    if (made) std::filesystem::remove_all(folder, failed);
    if (!written) std::fprintf(stderr, "%s: cannot write %s\n", program, path.c_str());
    return written;
}
