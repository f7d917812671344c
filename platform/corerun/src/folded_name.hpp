#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

namespace corerun {

// Host names compare without regard to ASCII case ("hWnd" finds hwnd); lookups take a
// string_view without building a folded copy.
struct FoldedHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const noexcept;
};

struct FoldedEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const noexcept;
};

template <typename T>
using FoldedMap = std::unordered_map<std::string, T, FoldedHash, FoldedEqual>;

}  // namespace corerun
