/*
 * Supplies predictable GUIDs for tests and their text form: the third one asked for matches
 * guid_number(3). A new CountingGuids starts again at 1.
 */
#pragma once

#include <windows.h>

#include <cstdio>
#include <string>

// G1 = {00000001-0000-0000-0000-000000000000}, G2, ... in the order asked for.
class CountingGuids {
public:
    GUID operator()() { return GUID{++count_, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}}; }

private:
    DWORD count_ = 0;
};

inline std::string guid_number(int n) {
    char text[40];
    std::snprintf(text, sizeof text, "{%08X-0000-0000-0000-000000000000}", n);
    return text;
}
