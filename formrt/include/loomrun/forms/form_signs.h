#pragma once

#include <loomstore.h>

// Properties of form items beyond the widget ones, and of their menu and accelerator entries.

// 44/103: the form settings, and their override signs in the dynamic item.
constexpr PropertySign VL_FORM_SETTINGS = 103;
constexpr PropertySign VL_FORM_KIND = 123;
constexpr PropertySign VL_DISABLE_OWNER = 130;
constexpr PropertySign VL_SEPARATE = 131;
constexpr PropertySign VL_SINGLE_INSTANCE = 139;
constexpr PropertySign VL_EDITABLE = 256;
constexpr PropertySign VL_PICTURE_SHOWN = 342;
constexpr PropertySign VL_PICTURE_FILE = 344;
constexpr PropertySign VL_DYNAMIC_FORM_KIND = 234;
constexpr PropertySign VL_DYNAMIC_CENTRED = 242;
constexpr PropertySign VL_DYNAMIC_DISABLE_OWNER = 250;
constexpr PropertySign VL_DYNAMIC_SEPARATE = 251;
constexpr PropertySign VL_DYNAMIC_SINGLE_INSTANCE = 253;
constexpr PropertySign VL_DYNAMIC_EDITABLE = 255;
constexpr PropertySign VL_DYNAMIC_PICTURE_SHOWN = 343;
constexpr PropertySign VL_DYNAMIC_PICTURE_FILE = 345;

// Items of the form item itself.
constexpr PropertySign VL_MENU = 52;
constexpr PropertySign VL_TRACE_FLAGS = 129;
constexpr PropertySign VL_ACCELERATORS = 175;

// Menu entries (in lists 51): flags 49, title 46 or dynamic title 183/211, sub-list 51,
// actions 60, and these condition lists; a chain carrying 3 is tested on its low byte.
constexpr PropertySign VL_MENU_CHECKED = 125;
constexpr PropertySign VL_LOW_BYTE = 3;
constexpr int32_t VL_MENU_HIDDEN = 0x10000000;

// Accelerator entries (children of 175).
constexpr PropertySign VL_ACCEL_FLAGS = 176;
constexpr PropertySign VL_ACCEL_KEY = 177;
constexpr PropertySign VL_ACCEL_COMMAND = 178;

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
