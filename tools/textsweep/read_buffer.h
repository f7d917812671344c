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
    // Moves to memory of `size` bytes, keeping the first `kept` bytes.
    void resize(std::size_t size, std::size_t kept);

private:
    std::unique_ptr<char[]> data_;
    std::size_t size_;
};
