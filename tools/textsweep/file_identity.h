#pragma once

#include <sys/stat.h>

// Which file a name leads to: every name of one file, links included, gives the same.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;

    static FileIdentity of(const struct stat& st) { return {st.st_dev, st.st_ino}; }
    bool operator==(const FileIdentity&) const = default;
};
