#pragma once

#include <string>
#include <vector>

#include "CAbstrFile.h"

namespace loomstore {

// A stream over a file descriptor: opened here by name for reading, or handed in by a writer
// (a safe writer's temporary file) and then left open. Writes gather in the stream's buffer and
// reach the descriptor in large blocks; the writer calls Flush before it keeps the file.
// Failures carry the file's name.
class CBinFile : public CAbstrFile {
public:
    explicit CBinFile(const std::string& name);  // opens an existing file for reading
    CBinFile(int fd, std::string name);          // borrows the descriptor, which writes `name`
    // What was written and not flushed is dropped: the file is not being kept.
    ~CBinFile() override;

    void Read(void* buffer, std::size_t size) override;
    void Write(const void* buffer, std::size_t size) override;
    void Seek(int64_t position) override;
    bool IsEof() override;
    int64_t Remaining() override;
    // Writes out what was buffered; throws file_exception.
    void Flush();

private:
    void WriteOut(const char* bytes, std::size_t size);

    int fd;
    bool owns_handle;
    std::string name;
    // Bytes between the descriptor and the stream's fields, in blocks far larger than a field.
    std::vector<char> buffer;
    std::size_t buffered = 0;
};

}  // namespace loomstore
