/*
 * Moves strings through the stream as a 32-bit length and then the bytes, without the terminating
 * zero, which ReadStringInto adds again on reading.
 */
#include "CAbstrFile.h"

#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "failures.h"
#include "handles.h"

namespace loomstore {

// Numbers are copied between memory and stream byte for byte, without swapping.
static_assert(std::endian::native == std::endian::little, "the format is little-endian");

namespace {
constexpr std::size_t scratch_size = 4096;
}

CAbstrFile::CAbstrFile() : scratch(scratch_size) {}

CAbstrFile::~CAbstrFile() { handles::forget(HandleKind::Stream, this); }

const char* CAbstrFile::ReadString() {
    return ReadStringInto([this](std::size_t size) {
        // The buffer only grows and is reused, so the next string read overwrites or moves the
        // text returned before.
        if (size > scratch.size()) scratch.resize(size);
        return scratch.data();
    });
}

void CAbstrFile::FailTooLong() { throw file_exception(file_exception::StringTooLong, 0); }

void CAbstrFile::WriteString(const char* text) {
    if (!text) {
        WriteInt(-1);
        return;
    }
    const std::size_t length = std::strlen(text);
    // The length field would read back as another length.
    if (length > static_cast<std::size_t>(INT32_MAX)) throw file_exception(file_exception::Write, EOVERFLOW);
    WriteInt(static_cast<int32_t>(length));
    if (length) WriteBytes(text, length);
}

}  // namespace loomstore
