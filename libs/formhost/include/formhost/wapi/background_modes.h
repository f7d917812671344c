#pragma once

#include <windows.h>

// How text and hatches treat the gaps between their strokes.
class BackgroundModes {
public:
    static constexpr int transparent = TRANSPARENT;
    static constexpr int opaque = OPAQUE;
};
