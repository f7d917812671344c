#pragma once

#include "input_file.h"
#include "read_buffer.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

// A file read window by window through a buffer: each window holds whole lines, up to the last
// line end the buffer holds (the last line of the file may have none), and the cut line after it
// begins the next window. Memory stays that of the buffer, whatever the file's size; only a line
// longer than the buffer grows it, for as long as that line is read.
class LineWindows {
public:
    // Reads the file's first bytes, at least 64 KiB of it when there are as many; `buffer` must
    // hold that many, and it must outlive the object. `growing`, when given, is told the size the
    // buffer is to grow to before it grows. Throws std::system_error.
    LineWindows(InputFile& input, ReadBuffer& buffer, std::function<void(std::size_t size)> growing = {});
    // Gives a grown buffer back its first size.
    ~LineWindows();
    LineWindows(const LineWindows&) = delete;
    LineWindows& operator=(const LineWindows&) = delete;

    // Known from the first bytes, before any window is taken.
    bool is_binary() const;
    // Moves to the next window; false past the last one. Throws std::system_error.
    bool next();
    std::string_view window() const;
    // The offset in the file of the window's first byte.
    std::uint64_t offset() const;
    // No window follows this one.
    bool is_last() const;

private:
    void fill();
    void grow();

    InputFile& input_;
    ReadBuffer& buffer_;
    std::function<void(std::size_t size)> growing_;
    std::size_t first_size_;
    // Bytes of the buffer read from the file, and the first of them the window takes.
    std::size_t filled_ = 0;
    std::size_t taken_ = 0;
    // The first bytes of the buffer, known to hold no line end.
    std::size_t searched_ = 0;
    std::uint64_t offset_ = 0;
    bool at_end_ = false;
    bool binary_ = false;
};
