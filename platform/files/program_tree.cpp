#include "files/program_tree.h"

#include <system_error>

namespace files {

std::filesystem::path running_program() {
    std::error_code failed;
    auto path = std::filesystem::read_symlink("/proc/self/exe", failed);
    return failed ? std::filesystem::path() : path;
}

std::optional<std::filesystem::path> program_tree(const std::filesystem::path& program) {
    const std::filesystem::path folder = program.parent_path();
    if (folder.filename() != "bin") return std::nullopt;
    return folder.parent_path();
}

}  // namespace files
