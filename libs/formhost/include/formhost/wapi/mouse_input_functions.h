#pragma once

#include <windows.h>

// The mouse capture, and the buttons and keys mouse messages carry in their wparam.
class MouseInputFunctions {
public:
    static constexpr WPARAM mk_lbutton = MK_LBUTTON;
    static constexpr WPARAM mk_rbutton = MK_RBUTTON;
    static constexpr WPARAM mk_shift = MK_SHIFT;
    static constexpr WPARAM mk_control = MK_CONTROL;
    static constexpr WPARAM mk_mbutton = MK_MBUTTON;

    HWND set_capture(HWND window) const { return SetCapture(window); }
    HWND get_capture() const { return GetCapture(); }
    BOOL release_capture() const { return ReleaseCapture(); }
};
