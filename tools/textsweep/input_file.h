#pragma once

#include "args/reachable_path.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A file opened for reading, closed with the object; a path of any length reaches it.
class InputFile {
public:
    // Throws std::system_error when the file cannot be reached or opened.
    explicit InputFile(const std::string& name);
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    // Reads from the current position until `into` holds `size` bytes or the file ends, and
    // returns the number of bytes read. Throws std::system_error.
    std::size_t read(char* into, std::size_t size);
    // The same from `offset`, leaving the current position where it is.
    std::size_t read_at(std::uint64_t offset, char* into, std::size_t size);
    // Its mode has a write bit and the user may write it; the bit matters for root too.
    bool is_writable() const;
    // Where the file is, for calls that take a path; it holds as long as the object.
    const ReachablePath& where() const;

private:
    // From `at`, or from the current position without it.
    std::size_t read_from(std::optional<std::uint64_t> at, char* into, std::size_t size);

    ReachablePath where_;
    int fd_;
};

// A NUL byte in the first 64 KiB marks a file that is not text.
constexpr std::size_t binary_probe_size = 64 * 1024;
bool is_binary(std::string_view bytes);
