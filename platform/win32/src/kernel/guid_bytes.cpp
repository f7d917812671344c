/*
 * Converts between a GUID and its 16 bytes, with the three integer fields taken most significant
 * byte first and Data4 as it stands, so each function undoes the other.
 */
#include "guid_bytes.h"

namespace win32 {

GUID guid_from_bytes(const GuidBytes& bytes) {
    GUID guid{};
    // Shifts, unlike a memory copy, do not depend on the host's byte order: 12 34 56 78 gives
    // 0x12345678.
    guid.Data1 = static_cast<DWORD>(bytes[0]) << 24 | static_cast<DWORD>(bytes[1]) << 16 |
                 static_cast<DWORD>(bytes[2]) << 8 | bytes[3];
    guid.Data2 = static_cast<WORD>(bytes[4] << 8 | bytes[5]);
    guid.Data3 = static_cast<WORD>(bytes[6] << 8 | bytes[7]);
    for (std::size_t index = 0; index < 8; ++index) guid.Data4[index] = bytes[8 + index];
    return guid;
}

GuidBytes bytes_of(const GUID& guid) {
    GuidBytes bytes{static_cast<BYTE>(guid.Data1 >> 24), static_cast<BYTE>(guid.Data1 >> 16),
                    static_cast<BYTE>(guid.Data1 >> 8),  static_cast<BYTE>(guid.Data1),
                    static_cast<BYTE>(guid.Data2 >> 8),  static_cast<BYTE>(guid.Data2),
                    static_cast<BYTE>(guid.Data3 >> 8),  static_cast<BYTE>(guid.Data3)};
    for (std::size_t index = 0; index < 8; ++index) bytes[8 + index] = guid.Data4[index];
    return bytes;
}

}  // namespace win32
