/*
 * Turns a file name and a list of folders into one path. The public searches differ just in the
 * mode they pass to find_proper_file, which walks the list and lets proper_file build and judge a
 * candidate per folder. The first candidate accepted ends the walk.
 */
#include "environment/file_finder.h"

#include "files/program_tree.h"

namespace {

std::string folder_of(const std::string& program_path) {
    auto last = program_path.find_last_of("/\\");
    if (last == std::string::npos) return program_path;
    // "/a/b/tool" has its last separator at 4 and gives "/a/b"; "/tool" has it at 0 and keeps one
    // character, since the root would otherwise become an empty string.
    return program_path.substr(0, last == 0 ? 1 : last);
}

}  // namespace

FILE_FINDER::FILE_FINDER() : FILE_FINDER(files::running_program().string()) {}

FILE_FINDER::FILE_FINDER(std::string program_path) : startup_folder_(folder_of(program_path)) {}

std::optional<std::string> FILE_FINDER::find_existing_file(const std::string& name,
                                                           const std::optional<SearchPaths>& paths) const {
    return find_proper_file(name, paths, existing_mode);
}

std::optional<std::string> FILE_FINDER::find_writable_file(const std::string& name,
                                                           const std::optional<SearchPaths>& paths) const {
    return find_proper_file(name, paths, writable_mode);
}

std::optional<std::string> FILE_FINDER::find_proper_file(const std::string& name,
                                                         const std::optional<SearchPaths>& paths, int mode) const {
    // Existing mode still applies here: an absolute name that is not on disk gives nothing.
    if (!paths || is_absolute(name)) return proper_file(std::nullopt, name, mode);
    for (const auto& folder : *paths) {
        if (!folder) continue;
        // In writable mode proper_file accepts what it builds, so the first entry that is not void
        // ends the loop.
        auto found = proper_file(folder->empty() ? startup_folder() : *folder, name, mode);
        if (found) return found;
    }
    return std::nullopt;
}

std::optional<std::string> FILE_FINDER::proper_file(const std::optional<std::string>& folder,
                                                    const std::string& name, int mode) const {
    std::string candidate = folder ? fs().concat(*folder, name) : name;
    if (mode == existing_mode && !fs().file_exists(candidate)) return std::nullopt;
    return candidate;
}

bool FILE_FINDER::is_absolute(const std::string& name) {
    return (!name.empty() && (name.front() == '/' || name.front() == '\\')) || name.find(':') != std::string::npos;
}

const std::string& FILE_FINDER::startup_folder() const {
    return startup_folder_;
}

const files::FileSystem& FILE_FINDER::fs() {
    return files::FileSystem::instance();
}
