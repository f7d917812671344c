/*
 * Exports GUID creation and the conversion between GUIDs and their braced text. Parsing and
 * writing both go through GuidBytes and the one table byte_positions, so the two agree on where
 * each byte's digits stand. The exported functions check the caller's pointers and sizes before
 * the helpers run.
 */
#include <windows.h>

#include <array>
#include <optional>
#include <string_view>

#include "../exported_call.h"
#include "guid_bytes.h"
#include "guid_generator.h"

namespace win32 {
namespace {

// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" without its terminator.
constexpr std::size_t guid_text_length = 38;

// Where the hexadecimal digits of each byte stand in the text, in the order of the GUID's bytes.
constexpr std::array<std::size_t, 16> byte_positions{1, 3, 5, 7, 10, 12, 15, 17, 20, 22, 25, 27, 29, 31, 33, 35};

std::optional<BYTE> hex_digit(char16_t c) {
    if (c >= u'0' && c <= u'9') return static_cast<BYTE>(c - u'0');
    if (c >= u'A' && c <= u'F') return static_cast<BYTE>(c - u'A' + 10);
    if (c >= u'a' && c <= u'f') return static_cast<BYTE>(c - u'a' + 10);
    return std::nullopt;
}

std::optional<GUID> parse_guid(std::u16string_view text) {
    // The length check comes first: it makes front(), back() and all the fixed positions below
    // valid, even for empty text.
    if (text.size() != guid_text_length || text.front() != u'{' || text.back() != u'}') return std::nullopt;
    for (const std::size_t dash : {9, 14, 19, 24}) {
        if (text[dash] != u'-') return std::nullopt;
    }
    GuidBytes bytes{};
    for (std::size_t index = 0; index < bytes.size(); ++index) {
        const auto high = hex_digit(text[byte_positions[index]]);
        const auto low = hex_digit(text[byte_positions[index] + 1]);
        if (!high || !low) return std::nullopt;
        // The first digit is the high half: "7f" gives 7 << 4 | 15 = 0x7F. Both letter cases are
        // accepted.
        bytes[index] = static_cast<BYTE>(*high << 4 | *low);
    }
    return guid_from_bytes(bytes);
}

// The caller must provide room for 39 characters, since nothing here checks it.
void write_guid(const GUID& guid, LPOLESTR text) {
    constexpr std::u16string_view pattern = u"{00000000-0000-0000-0000-000000000000}";
    constexpr std::u16string_view digits = u"0123456789ABCDEF";
    // The pattern supplies braces and dashes, and the loop overwrites just the zeros: a first byte
    // of 0xAB puts 'A' at 1 and 'B' at 2.
    pattern.copy(text, pattern.size());
    const GuidBytes bytes = bytes_of(guid);
    for (std::size_t index = 0; index < bytes.size(); ++index) {
        text[byte_positions[index]] = digits[bytes[index] >> 4];
        text[byte_positions[index] + 1] = digits[bytes[index] & 0x0F];
    }
    text[pattern.size()] = u'\0';
}

}  // namespace
}  // namespace win32

using win32::exported_call;

extern "C" HRESULT CoCreateGuid(GUID* guid) {
    return exported_call("CoCreateGuid", E_INVALIDARG, [&] {
        if (!guid) return E_INVALIDARG;
        *guid = win32::GuidGenerator::instance().next();
        return S_OK;
    });
}

extern "C" int StringFromGUID2(REFGUID guid, LPOLESTR text, int text_max) {
    // The terminator needs a place too, so 38 is too small and 39 is enough; a negative size is
    // refused as well.
    if (!text || text_max <= static_cast<int>(win32::guid_text_length)) return 0;
    win32::write_guid(guid, text);
    return static_cast<int>(win32::guid_text_length + 1);
}

extern "C" HRESULT CLSIDFromString(LPCOLESTR text, LPCLSID clsid) {
    return exported_call("CLSIDFromString", CO_E_CLASSSTRING, [&] {
        if (!clsid) return E_INVALIDARG;
        // Null text counts as malformed text, and the caller's CLSID is written only after a full
        // parse succeeds.
        const auto parsed = text ? win32::parse_guid(text) : std::nullopt;
        if (!parsed) return CO_E_CLASSSTRING;
        *clsid = *parsed;
        return S_OK;
    });
}
