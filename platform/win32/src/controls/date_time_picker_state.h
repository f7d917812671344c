#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "control_look.h"
#include "date_format.h"

namespace win32 {

struct DateTimePickerState {
    SYSTEMTIME date{};
    bool checked = true;                   // false: no date, with DTS_SHOWNONE
    std::optional<std::u16string> format;  // from DTM_SETFORMATW; else the style's default
    int field = -1;                        // the part the keys edit
    int typed_value = 0;                   // digits typed into that part so far
    int typed_count = 0;
    bool focused = false;
    ControlLook look;
};

std::vector<FormatPart> format_parts(HWND picker, const DateTimePickerState& state);

// Where things stand in the client area: the check box (empty without DTS_SHOWNONE), one
// rectangle per format part, and the button at the right end.
struct PickerLayout {
    RECT check{};
    std::vector<RECT> parts;
    RECT button{};
};

PickerLayout layout_picker(HWND picker, const DateTimePickerState& state);

void paint_picker(HWND picker, const DateTimePickerState& state, HDC dc);

}  // namespace win32
