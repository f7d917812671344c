#pragma once

#include <cstddef>
#include <memory>

// Memory that files are read into, kept from one file to the next, so that reading a file
// allocates nothing and touches no fresh pages.
class ReadBuffer {
public:
    explicit ReadBuffer(std::size_t size);

    char* data();
    std::size_t size() const;
    // Moves to larger memory of `size` bytes, keeping the first `kept` bytes. Throws
    // std::bad_alloc.
    void grow(std::size_t size, std::size_t kept);
    // Moves to smaller memory of `size` bytes, keeping the first `kept` bytes; stays as it is
    // when there is no memory for the move.
    void shrink(std::size_t size, std::size_t kept) noexcept;

private:
    void move_to(std::unique_ptr<char[]> memory, std::size_t size, std::size_t kept) noexcept;

    std::unique_ptr<char[]> data_;
    std::size_t size_;
};
