#pragma once

#include <windows.h>

namespace win32 {

// Procedures of the classes that exist without registration.
LRESULT CALLBACK button_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT CALLBACK static_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT CALLBACK edit_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT CALLBACK list_box_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT CALLBACK combo_box_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

}  // namespace win32
