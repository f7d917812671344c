#pragma once

#include <windows.h>

#include <cstdint>

namespace formhost {

// Window handles and message parameters reach host objects as 32-bit integers.
inline HWND window_of(std::int32_t value) {
    return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(static_cast<std::uint32_t>(value)));
}

inline std::uint32_t word_pair(std::int32_t value) { return static_cast<std::uint32_t>(value); }

}  // namespace formhost
