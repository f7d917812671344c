#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

// A module handle is the module's struct link_map*, the dynamic loader's own identity for a
// loaded program or library.
namespace win32 {

HMODULE main_program();

// NULL when no loaded module holds the address.
HMODULE module_containing(const void* address);

// The program or loaded library a name stands for: a name holding '/' is a path to its file;
// any other name is its file name, compared without regard to ASCII letter case. NULL when
// there is none.
HMODULE module_named(std::string_view name);

// The full path of a loaded module; nullopt for a handle that names none.
std::optional<std::string> module_path(HMODULE module);

}  // namespace win32
