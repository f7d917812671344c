#pragma once

// What windows show, read as a person reads it: a window's text and the cells of a list view.
// Tests using it link win32 and qn_text.

#include "text/utf.h"

#include <commctrl.h>
#include <windows.h>

#include <string>
#include <vector>

inline std::string window_text(HWND window) {
    std::u16string text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, u'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text::utf16_to_utf8(text);
}

// The first window of the id among the descendants of root, depth first; null when none.
inline HWND descendant(HWND root, int id) {
    for (HWND child = GetWindow(root, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        if (GetDlgCtrlID(child) == id) return child;
        if (const HWND found = descendant(child, id)) return found;
    }
    return nullptr;
}

// The titles of a list view's columns; none for any other window.
inline std::vector<std::string> list_view_column_titles(HWND list) {
    std::vector<std::string> titles;
    for (int column = 0;; ++column) {
        char16_t buffer[256] = {};
        LVCOLUMNW fields{};
        fields.mask = LVCF_TEXT;
        fields.pszText = reinterpret_cast<LPWSTR>(buffer);
        fields.cchTextMax = 256;
        if (!SendMessageW(list, LVM_GETCOLUMNW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&fields)))
            return titles;
        titles.push_back(text::utf16_to_utf8(buffer));
    }
}

// The first list view among the descendants of root, depth first, that has a column of the
// title; null when none has.
inline HWND list_view_with_column(HWND root, const std::string& title) {
    for (HWND child = GetWindow(root, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        for (const std::string& each : list_view_column_titles(child)) {
            if (each == title) return child;
        }
        if (const HWND found = list_view_with_column(child, title)) return found;
    }
    return nullptr;
}

// The text of a list view's cell: the row's sub-item `column`.
inline std::string list_view_cell(HWND list, int row, int column) {
    char16_t buffer[256] = {};
    LVITEMW item{};
    item.iSubItem = column;
    item.pszText = reinterpret_cast<LPWSTR>(buffer);
    item.cchTextMax = 256;
    SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    return text::utf16_to_utf8(buffer);
}

// Every row of a list view with the texts of all its cells.
inline std::vector<std::vector<std::string>> list_view_rows(HWND list) {
    const auto columns = static_cast<int>(list_view_column_titles(list).size());
    std::vector<std::vector<std::string>> rows;
    const auto count = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
    for (int row = 0; row < count; ++row) {
        std::vector<std::string> cells;
        for (int column = 0; column < columns; ++column) cells.push_back(list_view_cell(list, row, column));
        rows.push_back(cells);
    }
    return rows;
}
