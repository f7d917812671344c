/*
 * Gives typed names to the flags for creating and drawing image lists and to the two special
 * colours that stand for no colour and the default one.
 */
#pragma once

#include <windows.h>

#include <commctrl.h>

// How image lists are made and drawn.
class ImageListConstants {
public:
    // Combined by OR with one of the colour depths below, to give the list a mask bitmap beside
    // its images.
    static constexpr UINT ilc_mask = ILC_MASK;
    static constexpr UINT ilc_color = ILC_COLOR;
    static constexpr UINT ilc_colorddb = ILC_COLORDDB;
    static constexpr UINT ilc_color4 = ILC_COLOR4;
    static constexpr UINT ilc_color8 = ILC_COLOR8;
    static constexpr UINT ilc_color16 = ILC_COLOR16;
    static constexpr UINT ilc_color24 = ILC_COLOR24;
    static constexpr UINT ilc_color32 = ILC_COLOR32;
    static constexpr UINT ild_normal = ILD_NORMAL;
    static constexpr UINT ild_transparent = ILD_TRANSPARENT;
    static constexpr UINT ild_mask = ILD_MASK;
    // As a background colour this means none, so that masked images are drawn transparently.
    static constexpr COLORREF clr_none = CLR_NONE;
    static constexpr COLORREF clr_default = CLR_DEFAULT;
};
