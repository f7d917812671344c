#pragma once

#include "CAbstrFile.h"

namespace loomstore {

// A stream over a zero-filled heap block. A block made here grows by its first capacity and
// always ends in a zero byte that the data length counts; it is freed with the stream when the
// stream owns it, and otherwise left to the caller, who takes it from Data() and frees it with
// std::free. A borrowed block is neither grown nor freed.
class CMemoryFile : public CAbstrFile {
public:
    explicit CMemoryFile(std::size_t capacity, bool owns_block = true);
    CMemoryFile(char* block, std::size_t size, std::size_t increment);
    ~CMemoryFile() override;

    void Read(void* buffer, std::size_t size) override;
    void Write(const void* buffer, std::size_t size) override;
    void Seek(int64_t position) override;
    bool IsEof() override;
    int64_t Remaining() override;

    char* Data() const { return data; }
    std::size_t Length() const { return length; }

private:
    char* data;
    std::size_t position = 0;
    std::size_t length;
    std::size_t capacity;
    std::size_t increment;
    bool growable;
    bool owns_block;
};

}  // namespace loomstore
