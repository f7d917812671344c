/*
 * Names the modes that decide how GDI combines the pen or brush colour with the colour already on
 * the surface, bit by bit. A device context holds one mode at a time, so these values are
 * alternatives and are not joined with |.
 */
#pragma once

#include <windows.h>

// The mix modes of the pen and the brush (SetROP2).
class BinaryRasterOperations {
public:
    static constexpr int r2_black = R2_BLACK;
    static constexpr int r2_notmergepen = R2_NOTMERGEPEN;
    static constexpr int r2_masknotpen = R2_MASKNOTPEN;
    static constexpr int r2_notcopypen = R2_NOTCOPYPEN;
    static constexpr int r2_maskpennot = R2_MASKPENNOT;
    static constexpr int r2_not = R2_NOT;
    // Drawing the same shape twice restores the surface: 0xF0 ^ 0x3C is 0xCC, and 0xCC ^ 0x3C is
    // 0xF0 again.
    static constexpr int r2_xorpen = R2_XORPEN;
    static constexpr int r2_notmaskpen = R2_NOTMASKPEN;
    static constexpr int r2_maskpen = R2_MASKPEN;
    static constexpr int r2_notxorpen = R2_NOTXORPEN;
    static constexpr int r2_nop = R2_NOP;
    static constexpr int r2_mergenotpen = R2_MERGENOTPEN;
    static constexpr int r2_copypen = R2_COPYPEN;
    static constexpr int r2_mergepennot = R2_MERGEPENNOT;
    static constexpr int r2_mergepen = R2_MERGEPEN;
    static constexpr int r2_white = R2_WHITE;
};
