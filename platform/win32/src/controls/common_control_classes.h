#pragma once

#include <windows.h>

#include <vector>

namespace win32 {

// A class that exists only after InitCommonControls(Ex), and the ICC_ bit that brings it.
struct CommonControlClass {
    LPCWSTR name;
    WNDPROC procedure;
    UINT style;
    DWORD icc;
};

const std::vector<CommonControlClass>& common_control_classes();

}  // namespace win32
