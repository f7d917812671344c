#pragma once

#include "CAbstrFile.h"

namespace loomstore {

// A read-only stream over a program resource, which stays with the program.
class CResourceFile : public CAbstrFile {
public:
    CResourceFile(const void* data, std::size_t size);

    void Read(void* buffer, std::size_t size) override;
    void Write(const void* buffer, std::size_t size) override;
    void Seek(int64_t position) override;
    bool IsEof() override;
    int64_t Remaining() override;

private:
    const char* cursor;
    const char* start;
    std::size_t size;
};

}  // namespace loomstore
