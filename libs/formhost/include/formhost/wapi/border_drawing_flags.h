/*
 * Holds the values for two separate DrawEdge arguments: bdr_ and edge_ values choose the edge, bf_
 * values choose the sides and the style. Both are UINT and their numbers overlap, so the compiler
 * does not notice when they are swapped.
 */
#pragma once

#include <windows.h>

// The edges and sides DrawEdge draws.
class BorderDrawingFlags {
public:
    static constexpr UINT bdr_raisedouter = BDR_RAISEDOUTER;
    static constexpr UINT bdr_sunkenouter = BDR_SUNKENOUTER;
    static constexpr UINT bdr_raisedinner = BDR_RAISEDINNER;
    static constexpr UINT bdr_sunkeninner = BDR_SUNKENINNER;
    // The edge_ values join an outer and an inner border: raised is 0x1 | 0x4, which is 0x5.
    static constexpr UINT edge_raised = EDGE_RAISED;
    static constexpr UINT edge_sunken = EDGE_SUNKEN;
    static constexpr UINT edge_etched = EDGE_ETCHED;
    static constexpr UINT edge_bump = EDGE_BUMP;
    static constexpr UINT bf_left = BF_LEFT;
    static constexpr UINT bf_top = BF_TOP;
    static constexpr UINT bf_right = BF_RIGHT;
    static constexpr UINT bf_bottom = BF_BOTTOM;
    static constexpr UINT bf_rect = BF_RECT;
    static constexpr UINT bf_middle = BF_MIDDLE;
    static constexpr UINT bf_adjust = BF_ADJUST;
    static constexpr UINT bf_flat = BF_FLAT;
    static constexpr UINT bf_mono = BF_MONO;
};
