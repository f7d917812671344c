#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// A file opened for reading, closed with the object.
class InputFile {
public:
    // Throws std::system_error when the file cannot be opened.
    explicit InputFile(const std::string& name);
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    // Everything from the current position, read into `buffer`, which keeps its size for the
    // next file: a file smaller than the buffer is read without asking its size or allocating.
    // `growing`, when given, is told the size the buffer is to grow to before it grows. Throws
    // std::system_error.
    std::string_view read_into(std::string& buffer, const std::function<void(std::size_t size)>& growing = {});
    // Its mode has a write bit and the user may write it; the bit matters for root too.
    bool is_writable() const;

private:
    // The size of a buffer that `used` bytes filled up.
    std::size_t grown_size(std::size_t used) const;

    std::string name_;
    int fd_;
};

// A NUL byte in the first 64 KiB marks a file that is not text.
bool is_binary(std::string_view bytes);
