#pragma once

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

    // Everything from the current position, read in large blocks. Throws std::system_error.
    std::string read_all();
    // Its mode has a write bit and the user may write it; the bit matters for root too.
    bool is_writable() const;

private:
    std::string name_;
    int fd_;
};

// A NUL byte in the first 64 KiB marks a file that is not text.
bool is_binary(std::string_view bytes);
