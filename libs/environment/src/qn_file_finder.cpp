/*
 * Binds the general folder search to the environment's settings: two lists are built lazily and
 * handed to the inherited search.
 */
#include "environment/qn_file_finder.h"

#include <utility>

QN_FILE_FINDER::QN_FILE_FINDER() = default;

QN_FILE_FINDER::QN_FILE_FINDER(QN_ENVIRONMENT env, std::string program_path)
    : FILE_FINDER(std::move(program_path)), env_(std::move(env)) {}

std::optional<std::string> QN_FILE_FINDER::existing_file(const std::string& name) {
    return find_existing_file(name, qn_existing_search_paths());
}

std::optional<std::string> QN_FILE_FINDER::writable_file(const std::string& name) {
    return find_writable_file(name, qn_writable_search_paths());
}

const std::optional<SearchPaths>& QN_FILE_FINDER::qn_existing_search_paths() {
    // An unset setting becomes a void entry, which the search skips; the final "" stands for the
    // program's folder.
    if (!existing_paths_) existing_paths_ = SearchPaths{".", env_.env_item("QN_Data"), env_.env_item("QN_Bin"), ""};
    return existing_paths_;
}

const std::optional<SearchPaths>& QN_FILE_FINDER::qn_writable_search_paths() {
    // Without ".", a new file does not land in the current folder by default.
    if (!writable_paths_) writable_paths_ = SearchPaths{env_.env_item("QN_Data"), env_.env_item("QN_Bin"), ""};
    return writable_paths_;
}

const QN_ENVIRONMENT& QN_FILE_FINDER::env() const {
    return env_;
}
