/*
 * Lists the files that match a pattern, in one folder or in the whole tree below it. files and
 * for_each_file both run visit, which reads a folder, offers its matching names in sorted order
 * and then calls itself for each subfolder. The callbacks steer the walk: a false from either ends
 * all of it. The calls that fill find_data_ stand apart from this walk.
 */
#include "args/find_files.h"

#include "args/file_name.h"
#include "directory_entries.h"

#include <windows.h>

#include "win32/file_pattern.h"

#include <algorithm>
#include <cerrno>
#include <utility>

FIND_FILES::FIND_FILES(std::string file_name, bool recursive_find, bool include_directories, bool file_access,
                       bool name_with_directory)
    : file_name_(std::move(file_name)),
      is_recursive_find_(recursive_find),
      is_include_directories_(include_directories),
      is_file_access_(file_access),
      name_with_directory_(name_with_directory),
      find_data_(std::make_unique<WIN32_FIND_DATAA>()) {}

// Defined here, where windows.h has made WIN32_FIND_DATAA complete, since deleting find_data_
// needs the whole type.
FIND_FILES::~FIND_FILES() = default;
FIND_FILES::FIND_FILES(FIND_FILES&&) noexcept = default;
FIND_FILES& FIND_FILES::operator=(FIND_FILES&&) noexcept = default;

std::vector<std::string> FIND_FILES::files() const {
    return find_files(file_name_);
}

std::vector<std::string> FIND_FILES::find_files(const std::string& pattern) const {
    std::vector<std::string> result;
    // Only the name callback is given, so unreadable folders are passed over in silence.
    visit(pattern, {[&result](std::string name) {
        result.push_back(std::move(name));
        return true;
    }});
    return result;
}

bool FIND_FILES::for_each_file(const Take& take) const {
    return visit(file_name_, take);
}

// A pattern whose folder does not exist matches nothing, which is no failure.
bool FIND_FILES::visit(const std::string& pattern, const Take& take) const {
    const FILE_NAME parts(pattern);
    std::string folder = parts.drive().value_or("") + parts.directory().value_or("");
    std::ranges::replace(folder, '\\', '/');
    const std::string name_pattern = parts.filename().value_or("") + parts.extension().value_or("");

    // An empty folder is read as the current one, but no dot is put before the names given out.
    const FolderEntries found = directory_entries(folder.empty() ? "." : folder);
    if (found.error != 0 && found.error != ENOENT && found.error != ENOTDIR && take.unreadable &&
        !take.unreadable(folder.empty() ? "." : folder, found.error))
        return false;
    for (const auto& e : found.entries) {
        const bool taken = e.kind == DirectoryEntry::Kind::file ||
                           (is_include_directories_ && e.kind != DirectoryEntry::Kind::other);
        if (taken && matches(name_pattern, e.name) && !take.name(name_with_directory_ ? folder + e.name : e.name))
            return false;
    }
    if (!is_recursive_find_) return true;
    for (const auto& e : found.entries) {
        // Links to folders are a kind of their own and are not entered, so a link to a parent
        // cannot make the walk endless.
        if (e.kind != DirectoryEntry::Kind::folder) continue;
        if (!visit(folder + e.name + "/" + name_pattern, take)) return false;
    }
    return true;
}

bool FIND_FILES::matches(std::string_view pattern, std::string_view name) {
    return win32::matches_file_pattern(pattern, name);
}

void FIND_FILES::concatenate_arrays(std::vector<std::string>& a, const std::optional<std::vector<std::string>>& b) {
    if (b) a.insert(a.end(), b->begin(), b->end());
}

void* FIND_FILES::findfirstfile(const std::string& pattern) {
    return FindFirstFileA(pattern.c_str(), find_data_.get());
}

// True means that no further entry was read, the opposite sense of findclose.
bool FIND_FILES::findnextfile(void* handle) {
    return !FindNextFileA(handle, find_data_.get());
}

bool FIND_FILES::findclose(void* handle) {
    return FindClose(handle);
}

const WIN32_FIND_DATAA& FIND_FILES::find_data() const {
    return *find_data_;
}

const std::string& FIND_FILES::file_name() const {
    return file_name_;
}

bool FIND_FILES::is_recursive_find() const {
    return is_recursive_find_;
}

bool FIND_FILES::is_include_directories() const {
    return is_include_directories_;
}

bool FIND_FILES::is_file_access() const {
    return is_file_access_;
}

bool FIND_FILES::name_with_directory() const {
    return name_with_directory_;
}
