#pragma once

#include <windows.h>

#include <optional>

#include "list_view_state.h"

namespace win32 {

// Answers the LVM_ messages about rows and columns; nothing for the others.
std::optional<LRESULT> handle_item_message(HWND window, ListViewState& state, UINT message, WPARAM wparam,
                                           LPARAM lparam);
std::optional<LRESULT> handle_column_message(HWND window, ListViewState& state, UINT message, WPARAM wparam,
                                             LPARAM lparam);

}  // namespace win32
