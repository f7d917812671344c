/*
 * Resolves the /proc/self/exe link once, on the first call, and keeps the answer for the whole
 * process.
 */
#include "program_path.h"

#include <filesystem>

namespace win32 {

const std::string& program_path() {
    static const std::string path = std::filesystem::read_symlink("/proc/self/exe").string();
    return path;
}

std::string program_folder() { return std::filesystem::path(program_path()).parent_path().string(); }

}  // namespace win32
