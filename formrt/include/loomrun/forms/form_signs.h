#pragma once

#include <loomrun/signs.h>

// 44/103: the form settings, which hold the form's kind under the type sign.
constexpr PropertySign VL_FORM_SETTINGS = VL_SETTINGS;
constexpr PropertySign VL_FORM_KIND = VL_TYPE;

// On a menu entry's condition chain, the switch has the chain's value tested on its low byte.
constexpr PropertySign VL_LOW_BYTE = VL_SWITCH;
// Bit of a menu entry's flags (49) that hides the entry.
constexpr int32_t VL_MENU_HIDDEN = 0x10000000;

// The form kinds, as the form base stores them (44/103/123); any other value is refused.
enum class FormKind : int32_t {
    unread = -1,
    dialog = 0,
    child = 1,
    popup = 2,
    overlapped = 3,
    mdi_frame = 4,
    mdi_child = 5,
    frameless = 6
};
