#pragma once

#include <cstddef>
#include <string_view>

// Walks the lines of a text: bytes up to LF, without the LF and a CR just before it. A last
// line without a line end is a line too.
class TextLines {
public:
    explicit TextLines(std::string_view bytes);

    // Moves to the next line; false past the last one.
    bool next();
    // Passes over the lines before the one holding `offset`, so that next moves to that line; an
    // offset in lines already passed changes nothing.
    void skip_to(std::size_t offset);
    // Offset of the first byte after the current line and its line end.
    std::size_t next_offset() const;
    std::string_view line() const;
    // Offset of the line's first byte in the text.
    std::size_t offset() const;

private:
    std::string_view bytes_;
    std::size_t next_ = 0;
    std::size_t offset_ = 0;
    std::string_view line_;
};
