#pragma once

#include <windows.h>

// A library with resources of its own that looks resources up the way library code does.
extern "C" {

__attribute__((visibility("default"))) HRSRC find_resource_from_library(HMODULE module, LPCSTR name, LPCSTR type);

// The library's own module handle, found by its file name.
__attribute__((visibility("default"))) HMODULE probe_library_module();
}
