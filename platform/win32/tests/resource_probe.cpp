/*
 * Makes resource and module lookups from code inside a library.
 */
#include "resource_probe.h"

extern "C" HRSRC find_resource_from_library(HMODULE module, LPCSTR name, LPCSTR type) {
    return FindResourceA(module, name, type);
}

extern "C" HMODULE probe_library_module() { return GetModuleHandleA(PROBE_FILE_NAME); }
