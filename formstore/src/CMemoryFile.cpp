/*
 * Keeps the stream's bytes in one heap block, with one position shared by reads and writes. Reads
 * and seeks are bounded by the data length, writes by the capacity. A write that outgrows a made
 * block moves the data to a new one, so a pointer taken from Data() earlier is then stale. No
 * window is lent, so the typed fields come through Read and Write.
 */
#include "CMemoryFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "failures.h"

namespace loomstore {

namespace {

char* zeroed_block(std::size_t capacity) {
    auto* block = static_cast<char*>(std::calloc(capacity, 1));
    if (!block) throw file_exception(file_exception::Memory, ENOMEM);
    return block;
}

// A block made here always has room for the zero byte that ends its data: with no capacity and
// so no increment, growth would otherwise leave that byte outside the block.
std::size_t made_capacity(std::size_t capacity) { return capacity ? capacity : 1; }

}  // namespace

CMemoryFile::CMemoryFile(std::size_t capacity, bool owns_block)
    : data(zeroed_block(made_capacity(capacity))),
      length(0),
      capacity(made_capacity(capacity)),
      increment(capacity),
      growable(true),
      owns_block(owns_block) {}

CMemoryFile::CMemoryFile(char* block, std::size_t size, std::size_t increment)
    : data(block), length(size), capacity(size), increment(increment), growable(false), owns_block(false) {}

CMemoryFile::~CMemoryFile() {
    if (owns_block) std::free(data);
}

void CMemoryFile::Read(void* buffer, std::size_t size) {
    if (position + size > length) throw file_exception(file_exception::ShortRead, 0);
    std::memcpy(buffer, data + position, size);
    position += size;
}

void CMemoryFile::Write(const void* buffer, std::size_t size) {
    // Reaching the capacity exactly also counts as full, since one byte must stay for the ending
    // zero: with capacity and increment 16, 16 bytes written at position 0 make a block of 48.
    if (position + size >= capacity) {
        if (!growable) throw file_exception(file_exception::ShortRead, ENOSPC);
        const std::size_t grown = capacity + size + increment;
        char* block = zeroed_block(grown);
        std::memcpy(block, data, capacity);
        std::free(data);
        data = block;
        capacity = grown;
    }
    std::memcpy(data + position, buffer, size);
    position += size;
    // Ten bytes written into an empty stream give length 11; a write that ends inside the data
    // leaves the length alone.
    if (position + 1 > length) length = position + 1;
}

void CMemoryFile::Seek(int64_t to) {
    if (to < 0 || static_cast<std::size_t>(to) >= length) throw file_exception(file_exception::ShortRead, 0);
    position = static_cast<std::size_t>(to);
}

bool CMemoryFile::IsEof() { return position >= length; }

int64_t CMemoryFile::Remaining() { return position < length ? static_cast<int64_t>(length - position) : 0; }

}  // namespace loomstore
