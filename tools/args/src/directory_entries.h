#pragma once

#include <string>
#include <vector>

struct DirectoryEntry {
    // A file is a regular file, a link to one, or a link that leads nowhere; `other` is a pipe, a
    // socket, a device or a link to one of them.
    enum class Kind { file, folder, folder_link, other };

    std::string name;
    Kind kind;
};

// The entries of a folder other than "." and "..", sorted by bytes; the folder is closed on return.
struct FolderEntries {
    std::vector<DirectoryEntry> entries;
    // The errno of a folder that could not be read, whose entries are then missing; else 0.
    int error = 0;
};

FolderEntries directory_entries(const std::string& folder);
