/*
 * Gives typed names to the format flags of DrawText; top and left are zero and thus hold by
 * default.
 */
#pragma once

#include <windows.h>

// How DrawText lays out its text.
class TextDrawingFlags {
public:
    static constexpr UINT dt_top = DT_TOP;
    static constexpr UINT dt_left = DT_LEFT;
    static constexpr UINT dt_center = DT_CENTER;
    static constexpr UINT dt_right = DT_RIGHT;
    // Vertical centring, like dt_bottom, works only together with dt_singleline.
    static constexpr UINT dt_vcenter = DT_VCENTER;
    static constexpr UINT dt_bottom = DT_BOTTOM;
    static constexpr UINT dt_wordbreak = DT_WORDBREAK;
    static constexpr UINT dt_singleline = DT_SINGLELINE;
    static constexpr UINT dt_expandtabs = DT_EXPANDTABS;
    static constexpr UINT dt_noclip = DT_NOCLIP;
    static constexpr UINT dt_calcrect = DT_CALCRECT;
    // Without this an ampersand is taken as a prefix that underlines the next character.
    static constexpr UINT dt_noprefix = DT_NOPREFIX;
};
