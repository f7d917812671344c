#pragma once

#include <algorithm>
#include <string_view>

#include "../ascii_case.h"

namespace win32 {

// Where a sorted list places a new text: before the first item that sorts after it, ignoring
// ASCII case, so equal texts keep the order they came in.
template <typename Items>
int sorted_position(const Items& items, std::u16string_view text) {
    const auto after = std::ranges::find_if(items, [text](const auto& item) {
        return std::ranges::lexicographical_compare(text, item.text, {}, ascii_upper<char16_t>, ascii_upper<char16_t>);
    });
    return static_cast<int>(after - items.begin());
}

}  // namespace win32
