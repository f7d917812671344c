#include "CAbstrFile.h"

#include <bit>
#include <cstring>

#include "failures.h"

namespace loomstore {

static_assert(std::endian::native == std::endian::little, "the format is little-endian");

namespace {
constexpr std::size_t scratch_size = 4096;
}

CAbstrFile::CAbstrFile() : scratch(scratch_size) {}

const char* CAbstrFile::ReadString() {
    const int32_t length = ReadInt();
    if (length < 0) return nullptr;
    if (length > Remaining()) throw file_exception(file_exception::StringTooLong, 0);
    const auto size = static_cast<std::size_t>(length);
    if (size + 1 > scratch.size()) scratch.resize(size + 1);
    if (size) ReadBytes(scratch.data(), size);
    scratch[size] = '\0';
    return scratch.data();
}

void CAbstrFile::WriteString(const char* text) {
    if (!text) {
        WriteInt(-1);
        return;
    }
    const std::size_t length = std::strlen(text);
    WriteInt(static_cast<int32_t>(length));
    if (length) WriteBytes(text, length);
}

}  // namespace loomstore
