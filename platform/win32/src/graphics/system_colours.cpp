#include <array>

#include "../exported_call.h"
#include "gdi_objects.h"

namespace win32 {
namespace {

constexpr int colour_count = 31;

// The classic grey scheme; one fixed table, so every run draws the same pixels.
constexpr std::array<COLORREF, colour_count> colours = {
    RGB(192, 192, 192),  // COLOR_SCROLLBAR
    RGB(0, 128, 128),    // COLOR_BACKGROUND
    RGB(0, 0, 128),      // COLOR_ACTIVECAPTION
    RGB(128, 128, 128),  // COLOR_INACTIVECAPTION
    RGB(192, 192, 192),  // COLOR_MENU
    RGB(255, 255, 255),  // COLOR_WINDOW
    RGB(0, 0, 0),        // COLOR_WINDOWFRAME
    RGB(0, 0, 0),        // COLOR_MENUTEXT
    RGB(0, 0, 0),        // COLOR_WINDOWTEXT
    RGB(255, 255, 255),  // COLOR_CAPTIONTEXT
    RGB(192, 192, 192),  // COLOR_ACTIVEBORDER
    RGB(192, 192, 192),  // COLOR_INACTIVEBORDER
    RGB(128, 128, 128),  // COLOR_APPWORKSPACE
    RGB(0, 0, 128),      // COLOR_HIGHLIGHT
    RGB(255, 255, 255),  // COLOR_HIGHLIGHTTEXT
    RGB(192, 192, 192),  // COLOR_BTNFACE
    RGB(128, 128, 128),  // COLOR_BTNSHADOW
    RGB(128, 128, 128),  // COLOR_GRAYTEXT
    RGB(0, 0, 0),        // COLOR_BTNTEXT
    RGB(192, 192, 192),  // COLOR_INACTIVECAPTIONTEXT
    RGB(255, 255, 255),  // COLOR_BTNHIGHLIGHT
    RGB(0, 0, 0),        // COLOR_3DDKSHADOW
    RGB(223, 223, 223),  // COLOR_3DLIGHT
    RGB(0, 0, 0),        // COLOR_INFOTEXT
    RGB(255, 255, 225),  // COLOR_INFOBK
    RGB(192, 192, 192),  // unused slot
    RGB(0, 0, 255),      // COLOR_HOTLIGHT
    RGB(16, 132, 208),   // COLOR_GRADIENTACTIVECAPTION
    RGB(181, 181, 181),  // COLOR_GRADIENTINACTIVECAPTION
    RGB(0, 0, 128),      // COLOR_MENUHILIGHT
    RGB(192, 192, 192),  // COLOR_MENUBAR
};

bool valid_index(int index) { return index >= 0 && index < colour_count; }

}  // namespace

HBRUSH system_colour_brush(int index) {
    static const std::array<HBRUSH, colour_count> brushes = [] {
        std::array<HBRUSH, colour_count> made{};
        for (int each = 0; each < colour_count; ++each) {
            made[each] = reinterpret_cast<HBRUSH>(
                static_cast<std::uintptr_t>(add_object({Brush{colours[each]}, true})));
        }
        return made;
    }();
    return valid_index(index) ? brushes[index] : nullptr;
}

}  // namespace win32

extern "C" DWORD GetSysColor(int index) {
    return win32::valid_index(index) ? win32::colours[index] : 0;
}

extern "C" HBRUSH GetSysColorBrush(int index) {
    return win32::exported_call("GetSysColorBrush", HBRUSH{}, [&] { return win32::system_colour_brush(index); });
}
