#pragma once

#include <mutex>
#include <string>
#include <unordered_set>
#include <vector>

// The files a run replaced, one for each folder: their folders are synced once, after the last
// rename, rather than once for each file. The threads of a run add to it together.
class ReplacedFiles {
public:
    void add(const std::string& file);
    // Syncs the folders; one that fails is a warning on standard error.
    void sync_folders() const;

private:
    std::mutex mutex_;
    std::unordered_set<std::string> folders_;
    std::vector<std::string> files_;
};
