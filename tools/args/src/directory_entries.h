#pragma once

#include <string>
#include <vector>

struct DirectoryEntry {
    enum class Kind { file, folder, folder_link };

    std::string name;
    Kind kind;
};

// The entries of a folder other than "." and "..", sorted by bytes; the folder is closed on
// return. An unreadable folder has none.
std::vector<DirectoryEntry> directory_entries(const std::string& folder);
