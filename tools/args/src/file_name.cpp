/*
 * Splits a path into drive, folder, name and extension each time one is asked for. Only the full
 * path is stored; the three start functions mark the cuts, each building on the one before, so the
 * parts joined in order give the path again. For c:/a/b.c.txt they are c:, /a/, b.c and .txt.
 */
#include "args/file_name.h"

#include <utility>

FILE_NAME::FILE_NAME(std::optional<std::string> path) : full_path_(std::move(path)) {}

void FILE_NAME::make_path(const std::optional<std::string>& drive, const std::optional<std::string>& directory,
                          const std::optional<std::string>& filename, const std::optional<std::string>& extension) {
    // Four missing parts make a void path, while a part that is given but empty makes an empty
    // one.
    if (!drive && !directory && !filename && !extension) {
        full_path_.reset();
        return;
    }
    std::string path;
    for (const auto* part : {&drive, &directory, &filename, &extension}) path += part->value_or("");
    full_path_ = std::move(path);
}

const std::optional<std::string>& FILE_NAME::full_path() const {
    return full_path_;
}

std::optional<std::string> FILE_NAME::drive() const {
    if (!full_path_ || full_path_->size() <= 1 || (*full_path_)[1] != ':') return std::nullopt;
    return full_path_->substr(0, 2);
}

std::optional<std::string> FILE_NAME::directory() const {
    const auto start = directory_start();
    const auto end = filename_start();
    // Both starts are 0 for a void path, so this return also keeps full_path_ from being read.
    if (end == start) return std::nullopt;
    return full_path_->substr(start, end - start);
}

// A name such as .profile is all extension, since its only dot comes first, and leaves no file
// name.
std::optional<std::string> FILE_NAME::filename() const {
    const auto start = filename_start();
    const auto end = extension_start();
    if (end == start) return std::nullopt;
    return full_path_->substr(start, end - start);
}

std::optional<std::string> FILE_NAME::extension() const {
    const auto start = extension_start();
    if (!full_path_ || start == full_path_->size()) return std::nullopt;
    return full_path_->substr(start);
}

bool FILE_NAME::has_wildcards() const {
    return full_path_ && full_path_->find_first_of(wildcards_list) != std::string::npos;
}

bool FILE_NAME::has_filename() const {
    return not_empty(filename());
}

bool FILE_NAME::has_extension() const {
    return not_empty(extension());
}

bool FILE_NAME::not_empty(const std::optional<std::string>& s) {
    return s && !s->empty();
}

std::size_t FILE_NAME::directory_start() const {
    return drive() ? 2 : 0;
}

std::size_t FILE_NAME::filename_start() const {
    if (!full_path_) return 0;
    const auto start = directory_start();
    const auto last = full_path_->find_last_of(dir_delimiters_list);
    return last == std::string::npos || last < start ? start : last + 1;
}

std::size_t FILE_NAME::extension_start() const {
    if (!full_path_) return 0;
    const auto start = filename_start();
    const auto dot = full_path_->rfind('.');
    // A dot in a folder starts no extension: in c:/a.b/x it is at 4, before the name at 7.
    return dot == std::string::npos || dot < start ? full_path_->size() : dot;
}
