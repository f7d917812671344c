/*
 * Stores the input as a registry file and reads it back through the Win32 registry calls: a named
 * value and the default value of one key.
 */
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "fuzz/input_file.h"

// The registry is read from the work folder's hive file whenever a predefined key opens.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::filesystem::create_directories(fuzz::work_folder() + "/registry");
    return ::setenv("WIN32_REGISTRY_DIR", (fuzz::work_folder() + "/registry").c_str(), 1);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::input_file("registry/fuzz.reg", data, size);
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Fuzz", 0, KEY_READ, &key) != ERROR_SUCCESS) return 0;
    char value[64];
    DWORD type = 0;
    DWORD value_size = sizeof value;
    RegQueryValueExA(key, "Name", nullptr, &type, reinterpret_cast<LPBYTE>(value), &value_size);
    // The size is both input and output: the first query may have replaced it with the length of
    // its data. Without the reset, a 3-byte first value would leave the second query only 3 bytes
    // of room.
    value_size = sizeof value;
    RegQueryValueExA(key, "", nullptr, &type, reinterpret_cast<LPBYTE>(value), &value_size);
    RegCloseKey(key);
    return 0;
}
