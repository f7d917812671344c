#pragma once

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

// A folder entry as a path names it: the folder that holds it and the entry's name there. Every
// spelling of the folder gives the same key, and replacing or deleting the entry keeps it.
struct EntryKey {
    dev_t device = 0;
    ino_t folder = 0;
    std::string name;

    bool operator==(const EntryKey&) const = default;
};

struct EntryKeyHash {
    std::size_t operator()(const EntryKey& key) const {
        const std::size_t folder = std::hash<dev_t>{}(key.device) * 31 + std::hash<ino_t>{}(key.folder);
        return folder * 31 + std::hash<std::string>{}(key.name);
    }
};

// The keys of the paths a run gives, in turn: paths in one folder come together, so the folder
// is looked up once for them.
class EntryKeys {
public:
    // None when the path's folder cannot be reached.
    std::optional<EntryKey> of(const std::string& path);

private:
    std::string folder_;
    std::optional<EntryKey> folder_key_;
};
