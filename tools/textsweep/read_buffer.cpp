/*
 * Both ways to change the size get the new memory first and then share one step that copies the
 * kept bytes and swaps it in.
 */
#include "read_buffer.h"

#include <cstring>
#include <new>
#include <utility>

ReadBuffer::ReadBuffer(std::size_t size) : data_(std::make_unique_for_overwrite<char[]>(size)), size_(size) {}

char* ReadBuffer::data() {
    return data_.get();
}

std::size_t ReadBuffer::size() const {
    return size_;
}

void ReadBuffer::grow(std::size_t size, std::size_t kept) {
    move_to(std::make_unique_for_overwrite<char[]>(size), size, kept);
}

void ReadBuffer::shrink(std::size_t size, std::size_t kept) noexcept {
    // A plain new would throw out of this noexcept method and end the program; here failure gives
    // null.
    std::unique_ptr<char[]> memory(new (std::nothrow) char[size]);
    if (memory) move_to(std::move(memory), size, kept);
}

// `kept` must exceed neither the old size nor the new.
void ReadBuffer::move_to(std::unique_ptr<char[]> memory, std::size_t size, std::size_t kept) noexcept {
    std::memcpy(memory.get(), data_.get(), kept);
    data_ = std::move(memory);
    size_ = size;
}
