#pragma once

#include <string>
#include <system_error>

// The file-system service that removes the files a run deletes.
class FileRemover {
public:
    // Why the file may not or cannot be removed; none when it is removed. A link is removed,
    // never its target.
    std::error_code delete_file(const std::string& name) const;
};
