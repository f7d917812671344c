/*
 * Supplies single-bit flags for the shell's folder browser, joined with |: 0x1 | 0x4 gives 0x5,
 * file-system folders only plus a status line.
 */
#pragma once

#include <windows.h>

// The folder browser's flags.
struct VL_BIF_CONST {
    static constexpr UINT bif_returnonlyfsdirs = 0x1;
    static constexpr UINT bif_dontgobelowdomain = 0x2;
    static constexpr UINT bif_statustext = 0x4;
    static constexpr UINT bif_returnfsancestors = 0x8;
    static constexpr UINT bif_browseforcomputer = 0x1000;
    static constexpr UINT bif_browseforprinter = 0x2000;
    static constexpr UINT bif_browseincludefiles = 0x4000;
};
