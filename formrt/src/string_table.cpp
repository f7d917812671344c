/*
 * Supplies three interface texts from the module's string table, each loaded once and kept in a
 * static, so the returned pointers stay valid and must not be freed.
 */
#include "loomrun/string_table.h"

#include "loomrun/runtime_state.h"

#include <windows.h>

#include <array>
#include <string_view>

namespace {

constexpr int cached_text_capacity = 32;

using CachedText = std::array<char16_t, cached_text_capacity>;

CachedText load_text(UINT id, std::u16string_view fallback) {
    CachedText text{};
    if (LoadStringW(loomrun_module(), id, text.data(), cached_text_capacity) > 0) return text;
    // Used when the resource is absent or empty. At most 31 units are copied, so the zero-filled
    // array still ends in 0.
    fallback.copy(text.data(), cached_text_capacity - 1);
    return text;
}

}  // namespace

const char16_t* loomrun_window_menu_text() {
    static const CachedText text = load_text(1, u"&Window");
    return text.data();
}

const char16_t* loomrun_validation_caption() {
    static const CachedText text = load_text(2, u"Validation Error");
    return text.data();
}

const char16_t* loomrun_assertion_title() {
    static const CachedText text = load_text(3, u"VL Run-Time Assertion failed");
    return text.data();
}
