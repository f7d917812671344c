/*
 * Forwards module loading and lookup to the Windows loader.
 */
#pragma once

#include <windows.h>

// Modules: loading and freeing libraries and finding what they export.
class LibraryFunctions {
public:
    HMODULE load_library(LPCWSTR file_name) const { return LoadLibraryW(file_name); }
    // Drops one reference; the module is unmapped when its count reaches zero, and addresses taken
    // from it are then dead.
    BOOL free_library(HMODULE module) const { return FreeLibrary(module); }
    FARPROC get_proc_address(HMODULE module, LPCSTR name) const { return GetProcAddress(module, name); }
    // Adds no reference, so the handle must not go to free_library. A null name gives the module
    // of the running program.
    HMODULE get_module_handle(LPCSTR name) const { return GetModuleHandleA(name); }
    // A result equal to the size means the path was cut off.
    DWORD get_module_file_name(HMODULE module, LPWSTR file_name, DWORD size) const {
        return GetModuleFileNameW(module, file_name, size);
    }
};
