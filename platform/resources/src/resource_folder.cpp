/*
 * Writes a list of named byte blocks into one folder and turns the result into an exit status. It
 * stops at the first file that fails; those written before it stay.
 */
#include "resources/resource_folder.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace resources {
namespace {

bool write_file(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open makes the write fail too, so this one test covers both.
    return static_cast<bool>(file);
}

}  // namespace

int write_resource_folder(int argc, char** argv, const char* program, const std::vector<ResourceFile>& files) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", program);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    // A failure to create the folder is not reported here; it shows when the first file cannot be
    // opened.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    for (const ResourceFile& file : files) {
        if (!write_file(folder / file.name, file.bytes)) {
            std::fprintf(stderr, "%s: cannot write into %s\n", program, argv[1]);
            return 1;
        }
    }
    return 0;
}

}  // namespace resources
