/*
 * Reads the running program's path and arguments from /proc, and finds a program's tree from its
 * path's text alone.
 */
#include "files/program_tree.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace files {

std::filesystem::path running_program() {
    std::error_code failed;
    auto path = std::filesystem::read_symlink("/proc/self/exe", failed);
    return failed ? std::filesystem::path() : path;
}

std::vector<std::string> program_arguments() {
    std::ifstream file("/proc/self/cmdline", std::ios::binary);
    const std::string all((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Each argument ends with a NUL.
    std::vector<std::string> arguments;
    // "a\0\0b\0" gives "a", "" and "b": empty arguments are kept, and the last NUL adds none.
    for (std::size_t start = 0; start < all.size();) {
        const std::size_t end = all.find('\0', start);
        arguments.push_back(all.substr(start, end - start));
        // Without this stop, npos + 1 would wrap to 0 and the loop would start over.
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return arguments;
}

std::optional<std::filesystem::path> program_tree(const std::filesystem::path& program) {
    const std::filesystem::path folder = program.parent_path();
    // "/opt/x/bin/tool" gives "/opt/x"; the relative "bin/tool" gives an empty path, not nullopt.
    if (folder.filename() != "bin") return std::nullopt;
    return folder.parent_path();
}

}  // namespace files
