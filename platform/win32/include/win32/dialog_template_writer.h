#pragma once

#include <windows.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "win32/export.h"

namespace win32 {

// Writes a dialog template (DLGTEMPLATE and its items) as the dialog functions and RT_DIALOG
// resources read it. Coordinates are dialog units.
class QN_WIN32_API DialogTemplateWriter {
public:
    DialogTemplateWriter(std::u16string_view title, DWORD style, short x, short y, short cx, short cy,
                         DWORD ex_style = 0);

    // Sets DS_SETFONT with the face and size.
    DialogTemplateWriter& font(WORD point_size, std::u16string_view face);
    DialogTemplateWriter& window_class(std::u16string_view class_name);
    DialogTemplateWriter& control(std::u16string_view class_name, std::u16string_view title, WORD id, DWORD style,
                                  short x, short y, short cx, short cy, DWORD ex_style = 0);
    // A control class by its atom: 0x80 Button, 0x81 Edit, 0x82 Static, 0x83 ListBox, 0x85 ComboBox.
    DialogTemplateWriter& control(WORD class_atom, std::u16string_view title, WORD id, DWORD style, short x, short y,
                                  short cx, short cy, DWORD ex_style = 0);

    // The template; valid until the writer changes or dies.
    LPCDLGTEMPLATEW get() const;
    std::vector<std::byte> bytes() const;

private:
    void item(DWORD style, DWORD ex_style, short x, short y, short cx, short cy, WORD id);
    void text(std::u16string_view value);
    void word(WORD value);
    void double_word(DWORD value);
    void align();

    std::u16string title_;
    std::u16string class_name_;
    std::u16string face_;
    WORD point_size_ = 0;
    DLGTEMPLATE dialog_{};
    std::vector<WORD> items_;  // starts on a 32-bit boundary of the finished template
    mutable std::vector<WORD> words_;
};

}  // namespace win32
