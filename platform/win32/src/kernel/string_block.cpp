/*
 * Packs sixteen strings into the length-prefixed bytes of a string table block, and finds a single
 * string in such bytes without copying it.
 */
#include "string_block.h"

#include <cstring>
#include <stdexcept>

namespace win32 {

std::string encode_string_block(const StringBlock& strings) {
    std::string bytes;
    for (const std::u16string& text : strings) {
        // A longer text would wrap in the 16-bit count, and every string after it would be read
        // from the wrong place.
        if (text.size() > 0xFFFF) throw std::length_error("a string of a string table holds more than 65535 units");
        const auto count = static_cast<std::uint16_t>(text.size());
        bytes.append(reinterpret_cast<const char*>(&count), sizeof count);
        bytes.append(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(char16_t));
    }
    return bytes;
}

std::optional<std::u16string_view> string_in_block(const void* data, std::size_t size, std::uint32_t string_id) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::size_t offset = 0;
    for (std::uint32_t index = 0;; ++index) {
        std::uint16_t count = 0;
        // Each advance of offset follows a check against size, so offset never passes size and the
        // unsigned subtraction cannot wrap.
        if (size - offset < sizeof count) return std::nullopt;
        std::memcpy(&count, bytes + offset, sizeof count);
        offset += sizeof count;
        if (size - offset < count * sizeof(char16_t)) return std::nullopt;
        // For id 35 the loop steps over places 0 to 2 and returns place 3.
        if (index == string_id % strings_per_block)
            return std::u16string_view(reinterpret_cast<const char16_t*>(bytes + offset), count);
        offset += count * sizeof(char16_t);
    }
}

}  // namespace win32
