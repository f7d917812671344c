/*
 * Reads the running program's arguments and path from the Linux /proc file system, without needing
 * main's parameters.
 */
#include "program_arguments.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

std::vector<std::string> program_arguments() {
    std::ifstream file("/proc/self/cmdline", std::ios::binary);
    const std::string all((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<std::string> arguments;
    for (std::size_t start = 0; start < all.size();) {
        // The file ends each argument with a zero: "prog\0-x\0" gives "prog" from 0 to 4 and "-x"
        // from 5 to 7. Two zeros in a row keep an empty argument.
        const std::size_t end = all.find('\0', start);
        arguments.push_back(all.substr(start, end - start));
        // A last argument without its zero is still kept, since substr clamps the length.
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return arguments;
}

std::string program_path() {
    std::error_code error;
    // With the error_code overload a failed read gives an empty path instead of an exception.
    return std::filesystem::read_symlink("/proc/self/exe", error).string();
}
