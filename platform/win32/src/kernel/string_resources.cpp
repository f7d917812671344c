/*
 * Implements LoadStringW on the resource lookup: the id selects a block of sixteen strings, and
 * the string is located inside the block's bytes, then copied out or pointed to.
 */
#include <windows.h>

#include <algorithm>
#include <optional>
#include <string_view>

#include "../exported_call.h"
#include "resources.h"
#include "string_block.h"

namespace win32 {
namespace {

std::optional<std::u16string_view> find_string(HINSTANCE module, UINT id) {
    // Larger ids count as missing. The highest, 65535, lies in block 4096, which still fits an
    // integer resource name.
    if (id > 0xFFFF) return std::nullopt;
    const HRSRC block = find_resource(module, ResourceId(RT_STRING), ResourceId(MAKEINTRESOURCEW(string_block_id(id))),
                                      LANG_NEUTRAL);
    if (!block) return std::nullopt;
    return string_in_block(LockResource(LoadResource(module, block)), SizeofResource(module, block), id);
}

int load_string(HINSTANCE module, UINT id, LPWSTR buffer, int buffer_max) {
    if (!buffer || buffer_max < 0) return 0;
    const std::u16string_view text = find_string(module, id).value_or(std::u16string_view());
    if (buffer_max == 0) {
        // The caller gets the string in place; an empty one counts as missing.
        if (!text.empty()) *reinterpret_cast<LPCWSTR*>(buffer) = text.data();
        // The block's strings have no terminator, so the caller needs this length to know where
        // the text ends.
        return static_cast<int>(text.size());
    }
    // One unit is kept for the terminator: a buffer of 4 takes at most 3 units, a buffer of 1 only
    // the terminator.
    const std::size_t length = std::min(text.size(), static_cast<std::size_t>(buffer_max - 1));
    std::ranges::copy(text.substr(0, length), buffer);
    buffer[length] = u'\0';
    return static_cast<int>(length);
}

}  // namespace
}  // namespace win32

extern "C" int LoadStringW(HINSTANCE module, UINT id, LPWSTR buffer, int buffer_max) {
    return win32::exported_call("LoadStringW", 0, [&] { return win32::load_string(module, id, buffer, buffer_max); });
}
