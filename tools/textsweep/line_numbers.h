#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// The number of LF bytes in `bytes`, counted sixteen bytes at a time.
std::size_t count_line_ends(std::string_view bytes);

// The numbers of the lines of a file read window by window, counted only as far as they are asked
// for: a search that prints no line number counts no line end.
class LineNumbers {
public:
    // The 1-based number of the line that starts at `offset` in `window`; within a window the
    // offsets asked for do not decrease.
    std::uint64_t at(std::string_view window, std::size_t offset);
    // Counts the rest of `window`, before the next window takes its place.
    void pass(std::string_view window);

private:
    // The number of the line that starts at `counted_` in the current window.
    std::uint64_t number_ = 1;
    std::size_t counted_ = 0;
};
