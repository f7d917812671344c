/*
 * Reads from a constant block in memory by moving a cursor through it. The block is neither copied
 * nor freed, so it must outlive the stream.
 */
#include "CResourceFile.h"

#include <cstring>

#include "failures.h"

namespace loomstore {

CResourceFile::CResourceFile(const void* data, std::size_t size)
    : cursor(static_cast<const char*>(data)), start(static_cast<const char*>(data)), size(size) {}

void CResourceFile::Read(void* buffer, std::size_t count) {
    if (count > static_cast<std::size_t>(Remaining())) throw file_exception(file_exception::ShortRead, 0);
    std::memcpy(buffer, cursor, count);
    cursor += count;
}

void CResourceFile::Write(const void*, std::size_t) {}

void CResourceFile::Seek(int64_t position) {
    // The end is not a position to seek to: with size 10 the last one accepted is 9.
    if (position < 0 || static_cast<std::size_t>(position) >= size) throw file_exception(file_exception::ShortRead, 0);
    cursor = start + position;
}

bool CResourceFile::IsEof() { return cursor == start + size; }

int64_t CResourceFile::Remaining() { return static_cast<int64_t>(start + size - cursor); }

}  // namespace loomstore
