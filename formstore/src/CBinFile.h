#pragma once

#include <string>

#include "CAbstrFile.h"

namespace loomstore {

// A stream over a file descriptor: opened here by name for reading, or handed in by a
// caller (a safe writer's temporary file) and then left open.
class CBinFile : public CAbstrFile {
public:
    explicit CBinFile(const std::string& name);  // opens an existing file for reading
    explicit CBinFile(int fd);                   // borrows the descriptor
    ~CBinFile() override;

    void Read(void* buffer, std::size_t size) override;
    void Write(const void* buffer, std::size_t size) override;
    void Seek(int64_t position) override;
    bool IsEof() override;
    int64_t Remaining() override;

private:
    int fd;
    bool owns_handle;
};

}  // namespace loomstore
