/*
 * Turns a program name into the path of an executable regular file. find_program sends names with
 * a slash to find_program_file and tries other names in one folder after another; both leave the
 * test of a single folder to program_in, and the first hit ends the search.
 */
#include "program_search.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <vector>

#include "../ascii_case.h"
#include "program_path.h"

namespace win32 {
namespace {

namespace fs = std::filesystem;

bool is_program_file(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error) && access(path.c_str(), X_OK) == 0;
}

std::optional<std::string> program_in(const fs::path& folder, const std::string& name) {
    std::vector<std::string> names{name};
    constexpr std::string_view extension = ".exe";
    const std::string_view view = name;
    // The size test is strict, so a bare ".exe" is not cut to an empty name. "tool.EXE" is tried
    // as written first, then as "tool".
    if (view.size() > extension.size() &&
        equal_ignoring_ascii_case(view.substr(view.size() - extension.size()), extension)) {
        names.push_back(name.substr(0, name.size() - extension.size()));
    }
    for (const std::string& candidate : names) {
        const fs::path path = folder / candidate;
        if (is_program_file(path)) return fs::absolute(path).lexically_normal().string();
    }
    return std::nullopt;
}

// An empty entry of PATH is the current folder.
std::vector<std::string> path_folders() {
    std::vector<std::string> folders;
    const char* path = std::getenv("PATH");
    if (!path) return folders;
    std::string_view rest = path;
    while (true) {
        const std::size_t colon = rest.find(':');
        const std::string_view folder = rest.substr(0, colon);
        folders.emplace_back(folder.empty() ? "." : folder);
        // Checked after the entry is stored, so "/a::/b" gives "/a", "." and "/b", and a trailing
        // colon gives one more ".".
        if (colon == std::string_view::npos) return folders;
        rest.remove_prefix(colon + 1);
    }
}

}  // namespace

std::optional<std::string> find_program_file(const std::string& name) {
    if (name.empty()) return std::nullopt;
    // An absolute name replaces the current folder when the two are joined.
    return program_in(fs::current_path(), name);
}

std::optional<std::string> find_program(const std::string& name) {
    if (name.empty() || name.find('/') != std::string::npos) return find_program_file(name);
    if (auto found = program_in(program_folder(), name)) return found;
    for (const std::string& folder : path_folders()) {
        if (auto found = program_in(folder, name)) return found;
    }
    return std::nullopt;
}

}  // namespace win32
