#pragma once

#include <memory>
#include <string>

#include "CAbstrFile.h"

namespace loomstore {

// A stream over a file descriptor: opened here by name for reading, or handed in by a writer
// (a safe writer's temporary file) and then left open. Fields pass through one block-sized
// buffer, lent to the typed fields as their window, so the descriptor sees a few large reads
// or writes instead of one per field: read ahead while reading, gathered while writing. The
// file's size is taken when the stream is made and followed through the writes, so Remaining
// and IsEof ask the system nothing. The writer calls Flush before it keeps the file.
// Failures carry the file's name.
class CBinFile : public CAbstrFile {
public:
    explicit CBinFile(const std::string& name);  // opens an existing file for reading
    CBinFile(int fd, std::string name);          // borrows the descriptor, which writes `name`
    // Borrows the descriptor of a file just made, empty and at its start, as a safe writer's
    // temporary file is; the system is asked nothing about it. Its buffer is larger: the
    // system keeps larger writes in larger pages, which it copies and syncs faster.
    struct NewFile {};
    CBinFile(int fd, std::string name, NewFile);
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
    // Reading: the get window holds the block read last, which starts at `block_start` in the
    // file; the descriptor stands at its end. Writing: the put window is the room left in the
    // block that starts at `block_start`, where the descriptor stands. Idle: no window, and
    // the descriptor stands at `block_start`.
    enum class Mode { idle, reading, writing };

    void LearnPositionAndSize();
    int64_t Position() const;
    void StartReading();
    void StartWriting();
    std::size_t ReadSome(char* into, std::size_t size);
    void WriteOut(const char* bytes, std::size_t size);
    void CloseWindows(int64_t position);

    static constexpr std::size_t block_size = 64 * 1024;
    static constexpr std::size_t new_file_block_size = 1024 * 1024;

    // Made before the descriptor is opened, so that a failure to make them leaves nothing open.
    std::string name;
    std::size_t buffer_size = block_size;
    std::unique_ptr<char[]> buffer = std::make_unique_for_overwrite<char[]>(buffer_size);
    int fd;
    bool owns_handle;
    Mode mode = Mode::idle;
    int64_t block_start = 0;
    // The file's size as this stream knows it: taken when made, grown by what is written out.
    int64_t size = 0;
};

}  // namespace loomstore
