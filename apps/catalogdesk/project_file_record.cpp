/*
 * Pairs a resolved path with the stat result taken when the record was made, so later calls can
 * tell whether a name leads to the same file and whether the file on disk has since changed. A
 * default record has an empty path and matches no name.
 */
#include "project_file_record.h"

#include "files/file_failure.h"
#include "msgproject/text_file_reader.h"

#include <algorithm>
#include <filesystem>

namespace {

std::optional<struct stat> stat_of(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return st;
}

// Symbolic links lead to the file that a save replaces.
std::string resolved(const std::string& name) {
    std::error_code failure;
    const std::filesystem::path absolute = std::filesystem::absolute(name, failure);
    // Works for a path whose last parts do not exist yet; on failure the absolute path is tidied
    // by its text alone, links unresolved.
    const std::filesystem::path path = std::filesystem::weakly_canonical(absolute, failure);
    return failure ? absolute.lexically_normal().string() : path.string();
}

bool is_message_line(const std::string& line) {
    const auto first = line.find_first_not_of(" \t");
    return first != std::string::npos && line[first] == '{';
}

}  // namespace

ProjectFileRecord ProjectFileRecord::of(const std::string& name) {
    ProjectFileRecord record;
    record.path_ = resolved(name);
    record.seen_ = stat_of(record.path_);
    return record;
}

void ProjectFileRecord::count_left_out(int loaded) {
    try {
        const auto lines = read_text_file(path_);
        const auto held = static_cast<int>(std::ranges::count_if(lines, is_message_line));
        // Five message lines with 3 loaded give 2; the lower bound keeps a shrunken file from
        // giving a negative count.
        left_out_ = std::max(0, held - loaded);
    } catch (const files::FileFailure&) {
        left_out_ = 0;
    }
}

bool ProjectFileRecord::is(const std::string& name) const {
    return !path_.empty() && resolved(name) == path_;
}

bool ProjectFileRecord::changed() const {
    const std::optional<struct stat> now = stat_of(path_);
    if (!now) return false;
    if (!seen_) return true;
    // The inode catches a file replaced by rename, the nanoseconds a same-sized rewrite within one
    // second.
    return now->st_dev != seen_->st_dev || now->st_ino != seen_->st_ino || now->st_size != seen_->st_size ||
           now->st_mtim.tv_sec != seen_->st_mtim.tv_sec || now->st_mtim.tv_nsec != seen_->st_mtim.tv_nsec;
}
