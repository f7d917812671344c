/*
 * Answers questions about paths through std::filesystem, turning file system errors into false, an
 * empty string, an empty optional or a returned error code instead of exceptions. instance() hands
 * out one shared object.
 */
#include "files/file_system.h"

#include <filesystem>

namespace files {

const FileSystem& FileSystem::instance() {
    static const FileSystem file_system;
    return file_system;
}

std::string FileSystem::concat(const std::string& folder, const std::string& name) const {
    // Adds a slash only where one is needed: a and b give a/b, / and b give /b, and an empty
    // folder gives b alone.
    if (folder.empty() || folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

bool FileSystem::file_exists(const std::string& name) const {
    std::error_code failed;
    return std::filesystem::exists(name, failed);
}

bool FileSystem::is_file(const std::string& name) const {
    std::error_code failed;
    return std::filesystem::is_regular_file(name, failed);
}

bool FileSystem::is_folder(const std::string& name) const {
    std::error_code failed;
    return std::filesystem::is_directory(name, failed);
}

std::string FileSystem::current_folder() const {
    std::error_code failed;
    return std::filesystem::current_path(failed).string();
}

std::error_code FileSystem::make_folders(const std::string& folder) const {
    std::error_code failed;
    if (!is_folder(folder)) std::filesystem::create_directories(folder, failed);
    return failed;
}

std::optional<std::string> FileSystem::absolute_path(const std::string& path) const {
    std::error_code failed;
    const std::filesystem::path absolute = std::filesystem::absolute(path, failed);
    if (failed) return std::nullopt;
    // Works on the text alone, so symbolic links are not followed: /a/x/../b/ becomes /a/b/, and
    // the next line drops the last slash but keeps a lone /.
    std::string text = absolute.lexically_normal().string();
    if (text.size() > 1 && text.back() == '/') text.pop_back();
    return text;
}

}  // namespace files
