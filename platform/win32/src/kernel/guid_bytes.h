#pragma once

#include <windows.h>

#include <array>

namespace win32 {

// A GUID's 16 bytes in the order its text form shows them.
using GuidBytes = std::array<BYTE, 16>;

GUID guid_from_bytes(const GuidBytes& bytes);
GuidBytes bytes_of(const GUID& guid);

}  // namespace win32
