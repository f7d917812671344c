#pragma once

#include <string>

// Questions to the file system.
class FILE_SYSTEM {
public:
    // Anything of that name, a folder too.
    static bool file_exists(const std::string& name);
};
