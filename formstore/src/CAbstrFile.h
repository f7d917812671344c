#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace loomstore {

// A binary stream of the form-base format; every operation either succeeds whole or throws
// file_exception. Numbers are little-endian, as the format was laid down.
//
// A stream with a buffer of its own may lend the typed fields a window of it: bytes to read
// next in [get_next, get_end), room to write next in [put_next, put_end). A field that fits
// is copied straight through the window; any other, and every field of a stream that lends
// none, goes through the virtual Read and Write, which move or refill the window.
class CAbstrFile {
public:
    CAbstrFile();
    virtual ~CAbstrFile();
    CAbstrFile(const CAbstrFile&) = delete;
    CAbstrFile& operator=(const CAbstrFile&) = delete;

    virtual void Read(void* buffer, std::size_t size) = 0;
    virtual void Write(const void* buffer, std::size_t size) = 0;
    virtual void Seek(int64_t position) = 0;
    virtual bool IsEof() = 0;
    // Bytes left after the current position; lets a reader refuse a length before allocating.
    virtual int64_t Remaining() = 0;

    int32_t ReadInt() { return ReadField<int32_t>(); }
    void WriteInt(int32_t value) { WriteBytes(&value, sizeof value); }
    char ReadChar() { return ReadField<char>(); }
    void WriteChar(char value) { WriteBytes(&value, 1); }
    int32_t ReadByteFlag() { return ReadField<int8_t>(); }
    void WriteByteFlag(int32_t value) {
        const auto low = static_cast<uint8_t>(value & 0xFF);
        WriteBytes(&low, 1);
    }
    double ReadDouble() { return ReadField<double>(); }
    void WriteDouble(double value) { WriteBytes(&value, sizeof value); }
    // Absent texts travel as length -1; the result of ReadString lives until the next string read.
    const char* ReadString();
    // Reads a string into the room `make_room(size)` gives for its bytes and a terminating zero;
    // null for an absent string. A length beyond the rest of the stream fails before any room
    // is asked for.
    template <class MakeRoom>
    char* ReadStringInto(MakeRoom make_room) {
        const int32_t length = ReadInt();
        if (length < 0) return nullptr;
        const auto size = static_cast<std::size_t>(length);
        if (size > static_cast<std::size_t>(get_end - get_next) && length > Remaining()) FailTooLong();
        char* room = make_room(size + 1);
        if (size) ReadBytes(room, size);
        room[size] = '\0';
        return room;
    }
    void WriteString(const char* text);

    // Fields of a known size read or written together, with one look at the window.
    void ReadBytes(void* out, std::size_t size) {
        if (size <= static_cast<std::size_t>(get_end - get_next)) {
            std::memcpy(out, get_next, size);
            get_next += size;
        } else {
            Read(out, size);
        }
    }
    void WriteBytes(const void* bytes, std::size_t size) {
        if (size <= static_cast<std::size_t>(put_end - put_next)) {
            std::memcpy(put_next, bytes, size);
            put_next += size;
        } else {
            Write(bytes, size);
        }
    }
    // Bytes the window holds, which can be read without asking the stream.
    std::size_t Buffered() const { return static_cast<std::size_t>(get_end - get_next); }

protected:
    const char* get_next = nullptr;
    const char* get_end = nullptr;
    char* put_next = nullptr;
    char* put_end = nullptr;

private:
    [[noreturn]] static void FailTooLong();
    template <class Field>
    Field ReadField() {
        Field value;
        ReadBytes(&value, sizeof value);
        return value;
    }

    std::vector<char> scratch;
};

}  // namespace loomstore
