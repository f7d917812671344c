#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace win32 {

// A name or an ordinal as templates store them; an ordinal is non-zero.
struct NameOrOrdinal {
    std::u16string name;
    WORD ordinal = 0;

    bool empty() const { return name.empty() && ordinal == 0; }
    // As window functions take it: the name, or the ordinal as MAKEINTATOM.
    LPCWSTR pointer() const { return ordinal ? MAKEINTATOM(ordinal) : name.c_str(); }
};

struct DialogItemSpec {
    DWORD style = 0;
    DWORD ex_style = 0;
    short x = 0, y = 0, cx = 0, cy = 0;
    DWORD id = 0;
    NameOrOrdinal window_class;
    NameOrOrdinal title;
    const void* creation_data = nullptr;  // starts with its size in bytes, as controls receive it
};

struct DialogSpec {
    DWORD style = 0;
    DWORD ex_style = 0;
    short x = 0, y = 0, cx = 0, cy = 0;
    NameOrOrdinal menu;
    NameOrOrdinal window_class;
    std::u16string title;
    WORD point_size = 0;
    std::u16string font;
    std::vector<DialogItemSpec> items;
};

// Reads a DLGTEMPLATE or DLGTEMPLATEEX; item classes given by atom come back as their names.
DialogSpec read_dialog_template(const void* dialog_template);

}  // namespace win32
