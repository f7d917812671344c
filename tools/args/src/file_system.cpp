#include "args/file_system.h"

#include <sys/stat.h>

bool FILE_SYSTEM::file_exists(const std::string& name) {
    struct stat st;
    return stat(name.c_str(), &st) == 0;
}
