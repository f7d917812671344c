#pragma once

#include <windows.h>

#include <memory>
#include <string>

namespace win32 {

struct WindowClass {
    std::u16string name;
    ATOM atom = 0;
    UINT style = 0;
    WNDPROC procedure = nullptr;
    bool unicode = true;
    int window_extra = 0;
    HINSTANCE instance = nullptr;
    HCURSOR cursor = nullptr;
    HBRUSH background = nullptr;
};

// Windows hold their class, so a class unregistered while windows use it lives on with them.
using ClassPointer = std::shared_ptr<const WindowClass>;

// Atoms of the built-in classes.
constexpr ATOM dialog_class_atom = 0x8002;

ATOM register_window_class(WindowClass window_class);
// A class name, or an atom (MAKEINTATOM); null when nothing is registered under it.
ClassPointer find_window_class(LPCWSTR name);
bool unregister_window_class(LPCWSTR name);

}  // namespace win32
