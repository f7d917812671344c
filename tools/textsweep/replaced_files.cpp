/*
 * Keeps the first file added from each folder for one later sync.
 */
#include "replaced_files.h"

#include "files/safe_file_writer.h"

#include <filesystem>

void ReplacedFiles::add(const std::string& file) {
    const std::string folder = std::filesystem::path(file).parent_path().string();
    const std::lock_guard lock(mutex_);
    if (folders_.insert(folder).second) files_.push_back(file);
}

// Takes no lock, so every add must have ended before.
void ReplacedFiles::sync_folders() const {
    files::sync_folders(files_);
}
