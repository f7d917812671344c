#pragma once

#include <optional>
#include <string>
#include <system_error>

namespace files {

// The platform's file-system service: joins paths, tells what a name is, makes folders and
// gives absolute paths. It holds nothing, so one instance serves the whole program.
class FileSystem {
public:
    static const FileSystem& instance();

    // The folder and the name with one "/" between them; the name alone after an empty folder.
    std::string concat(const std::string& folder, const std::string& name) const;
    // Anything of that name, a folder too.
    bool file_exists(const std::string& name) const;
    bool is_file(const std::string& name) const;
    bool is_folder(const std::string& name) const;
    // Empty when the process has no current folder (it was removed).
    std::string current_folder() const;
    // Makes the folder with its missing parents; the error, or none when the folder is there.
    std::error_code make_folders(const std::string& folder) const;
    // The path joined to the current folder, "." and ".." resolved by the text alone, without a
    // trailing "/"; void for an empty path or without a current folder.
    std::optional<std::string> absolute_path(const std::string& path) const;
};

}  // namespace files
