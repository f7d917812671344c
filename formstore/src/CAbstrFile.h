#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace loomstore {

// A binary stream of the form-base format; every operation either succeeds whole or throws
// file_exception. Numbers are little-endian, as the format was laid down.
class CAbstrFile {
public:
    CAbstrFile();
    virtual ~CAbstrFile() = default;
    CAbstrFile(const CAbstrFile&) = delete;
    CAbstrFile& operator=(const CAbstrFile&) = delete;

    virtual void Read(void* buffer, std::size_t size) = 0;
    virtual void Write(const void* buffer, std::size_t size) = 0;
    virtual void Seek(int64_t position) = 0;
    virtual bool IsEof() = 0;
    // Bytes left after the current position; lets a reader refuse a length before allocating.
    virtual int64_t Remaining() = 0;

    int32_t ReadInt();
    void WriteInt(int32_t value);
    char ReadChar();
    void WriteChar(char value);
    int32_t ReadByteFlag();
    void WriteByteFlag(int32_t value);
    double ReadDouble();
    void WriteDouble(double value);
    // Absent texts travel as length -1; the result of ReadString lives until the next string read.
    const char* ReadString();
    void WriteString(const char* text);

private:
    std::vector<char> scratch;
};

}  // namespace loomstore
