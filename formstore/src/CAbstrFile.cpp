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

int32_t CAbstrFile::ReadInt() {
    int32_t value;
    Read(&value, sizeof value);
    return value;
}

void CAbstrFile::WriteInt(int32_t value) { Write(&value, sizeof value); }

char CAbstrFile::ReadChar() {
    char value;
    Read(&value, 1);
    return value;
}

void CAbstrFile::WriteChar(char value) { Write(&value, 1); }

int32_t CAbstrFile::ReadByteFlag() {
    int8_t value;
    Read(&value, 1);
    return value;
}

void CAbstrFile::WriteByteFlag(int32_t value) {
    const auto low = static_cast<uint8_t>(value & 0xFF);
    Write(&low, 1);
}

double CAbstrFile::ReadDouble() {
    double value;
    Read(&value, sizeof value);
    return value;
}

void CAbstrFile::WriteDouble(double value) { Write(&value, sizeof value); }

const char* CAbstrFile::ReadString() {
    const int32_t length = ReadInt();
    if (length < 0) return nullptr;
    if (length > Remaining()) throw file_exception(file_exception::StringTooLong, 0);
    const auto size = static_cast<std::size_t>(length);
    if (size + 1 > scratch.size()) scratch.resize(size + 1);
    Read(scratch.data(), size);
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
    if (length) Write(text, length);
}

}  // namespace loomstore
