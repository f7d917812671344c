#pragma once

#include <windows.h>

#include <string>
#include <vector>

// The lines of a list box, as UTF-8.
std::vector<std::string> list_lines(HWND list);
