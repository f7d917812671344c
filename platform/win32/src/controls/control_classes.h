/*
 * Declares the window procedures that join the controls to their class registration. The first
 * group is registered in control_classes.cpp during static initialisation, the second through the
 * table in common_control_classes.cpp. A new control needs its declaration here and an entry in
 * one of those two places.
 */
#pragma once

#include <windows.h>

namespace win32 {

// Procedures of the classes that exist without registration.
LRESULT CALLBACK button_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT CALLBACK static_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT CALLBACK edit_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT CALLBACK list_box_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
// Keeps a ComboBoxState for each window from WM_NCCREATE on; messages it leaves unanswered go to
// handle_look_message and then to DefWindowProcW.
LRESULT CALLBACK combo_box_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT CALLBACK mdi_client_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

// Procedures of the common controls, registered by InitCommonControls(Ex).
LRESULT CALLBACK list_view_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT CALLBACK tree_view_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT CALLBACK trackbar_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT CALLBACK tab_control_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT CALLBACK up_down_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT CALLBACK progress_bar_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT CALLBACK date_time_picker_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

}  // namespace win32
