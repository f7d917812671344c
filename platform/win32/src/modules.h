#pragma once

#include <windows.h>

#include <string_view>

// A module handle is the module's struct link_map*, the dynamic loader's own identity for a
// loaded program or library.
namespace win32 {

HMODULE main_program();

// NULL when no loaded module holds the address.
HMODULE module_containing(const void* address);

// The loaded shared library with this file name, compared without regard to ASCII letter
// case; NULL when there is none.
HMODULE module_named(std::string_view file_name);

}  // namespace win32
