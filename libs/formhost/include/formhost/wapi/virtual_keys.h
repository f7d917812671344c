/*
 * Gives typed names to virtual-key codes, as key messages carry them in their wparam. Letters and
 * digits need no names, since their codes equal the ASCII capitals and digits: the A key is 0x41.
 * The codes stand for keys and not characters, which depend on the layout and the shift state.
 */
#pragma once

#include <windows.h>

// The codes of keys and mouse buttons.
class VirtualKeys {
public:
    static constexpr int vk_lbutton = VK_LBUTTON;
    static constexpr int vk_rbutton = VK_RBUTTON;
    // Ctrl+Break, not the Escape key.
    static constexpr int vk_cancel = VK_CANCEL;
    static constexpr int vk_mbutton = VK_MBUTTON;
    // The Backspace key; vk_delete is the Delete key.
    static constexpr int vk_back = VK_BACK;
    static constexpr int vk_tab = VK_TAB;
    static constexpr int vk_clear = VK_CLEAR;
    static constexpr int vk_return = VK_RETURN;
    static constexpr int vk_shift = VK_SHIFT;
    static constexpr int vk_control = VK_CONTROL;
    // The Alt key; vk_apps is the one that opens the context menu.
    static constexpr int vk_menu = VK_MENU;
    static constexpr int vk_pause = VK_PAUSE;
    // The Caps Lock key.
    static constexpr int vk_capital = VK_CAPITAL;
    static constexpr int vk_escape = VK_ESCAPE;
    static constexpr int vk_space = VK_SPACE;
    // Prior and next are Page Up and Page Down.
    static constexpr int vk_prior = VK_PRIOR;
    static constexpr int vk_next = VK_NEXT;
    static constexpr int vk_end = VK_END;
    static constexpr int vk_home = VK_HOME;
    // The arrow codes run on in the order left, up, right, down.
    static constexpr int vk_left = VK_LEFT;
    static constexpr int vk_up = VK_UP;
    static constexpr int vk_right = VK_RIGHT;
    static constexpr int vk_down = VK_DOWN;
    static constexpr int vk_insert = VK_INSERT;
    static constexpr int vk_delete = VK_DELETE;
    static constexpr int vk_help = VK_HELP;
    static constexpr int vk_apps = VK_APPS;
    // The ten numeric pad digits have consecutive codes, so the others follow by adding:
    // vk_numpad0 + 7 is the pad's 7. They differ from the codes of the top row's digits.
    static constexpr int vk_numpad0 = VK_NUMPAD0;
    static constexpr int vk_multiply = VK_MULTIPLY;
    static constexpr int vk_add = VK_ADD;
    static constexpr int vk_subtract = VK_SUBTRACT;
    static constexpr int vk_decimal = VK_DECIMAL;
    static constexpr int vk_divide = VK_DIVIDE;
    // The function keys are consecutive too: vk_f1 + 4 is vk_f5.
    static constexpr int vk_f1 = VK_F1;
    static constexpr int vk_f2 = VK_F2;
    static constexpr int vk_f3 = VK_F3;
    static constexpr int vk_f4 = VK_F4;
    static constexpr int vk_f5 = VK_F5;
    static constexpr int vk_f6 = VK_F6;
    static constexpr int vk_f7 = VK_F7;
    static constexpr int vk_f8 = VK_F8;
    static constexpr int vk_f9 = VK_F9;
    static constexpr int vk_f10 = VK_F10;
    static constexpr int vk_f11 = VK_F11;
    static constexpr int vk_f12 = VK_F12;
    // The numbered OEM keys bear different characters on different keyboard layouts, while plus,
    // comma, minus and period name the same character on any layout.
    static constexpr int vk_oem_1 = VK_OEM_1;
    static constexpr int vk_oem_plus = VK_OEM_PLUS;
    static constexpr int vk_oem_comma = VK_OEM_COMMA;
    static constexpr int vk_oem_minus = VK_OEM_MINUS;
    static constexpr int vk_oem_period = VK_OEM_PERIOD;
    static constexpr int vk_oem_2 = VK_OEM_2;
    static constexpr int vk_oem_3 = VK_OEM_3;
    static constexpr int vk_oem_4 = VK_OEM_4;
    static constexpr int vk_oem_5 = VK_OEM_5;
    static constexpr int vk_oem_6 = VK_OEM_6;
    static constexpr int vk_oem_7 = VK_OEM_7;
    // Stands for a Unicode character injected as a keystroke, so it names no physical key.
    static constexpr int vk_packet = VK_PACKET;
};
