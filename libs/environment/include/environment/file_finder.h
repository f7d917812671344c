#pragma once

#include "files/file_system.h"

#include <optional>
#include <string>
#include <vector>

// Folders to search in order: a void entry is skipped, an empty one stands for the program's
// own folder.
using SearchPaths = std::vector<std::optional<std::string>>;

// Finds a file along a list of folders.
class FILE_FINDER {
public:
    // Search modes of find_proper_file and proper_file.
    static constexpr int writable_mode = 1;  // any candidate will do
    static constexpr int existing_mode = 2;  // the file must exist

    // The program's folder comes from /proc/self/exe.
    FILE_FINDER();
    // The program's folder comes from `program_path`.
    explicit FILE_FINDER(std::string program_path);

    std::optional<std::string> find_existing_file(const std::string& name,
                                                  const std::optional<SearchPaths>& paths) const;
    std::optional<std::string> find_writable_file(const std::string& name,
                                                  const std::optional<SearchPaths>& paths) const;
    // With no list, or an absolute name, the name alone is the only candidate.
    std::optional<std::string> find_proper_file(const std::string& name,
                                                const std::optional<SearchPaths>& paths, int mode) const;
    std::optional<std::string> proper_file(const std::optional<std::string>& folder, const std::string& name,
                                           int mode) const;

    // A leading slash or backslash, or a colon anywhere (a drive prefix).
    static bool is_absolute(const std::string& name);

    // Everything before the last slash or backslash of the program path; the root when that
    // separator comes first; the whole path when there is none.
    const std::string& startup_folder() const;

    // Joins the folders to the names and tells which exist.
    static const files::FileSystem& fs();

private:
    std::string startup_folder_;
};
