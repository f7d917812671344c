#include "read_buffer.h"

#include <cstring>

ReadBuffer::ReadBuffer(std::size_t size) : data_(std::make_unique_for_overwrite<char[]>(size)), size_(size) {}

char* ReadBuffer::data() {
    return data_.get();
}

std::size_t ReadBuffer::size() const {
    return size_;
}

void ReadBuffer::resize(std::size_t size, std::size_t kept) {
    auto moved = std::make_unique_for_overwrite<char[]>(size);
    std::memcpy(moved.get(), data_.get(), kept);
    data_ = std::move(moved);
    size_ = size;
}
