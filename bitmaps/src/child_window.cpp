// GetObjectFromPoint: the child a person could point at.
#include "loomkit.h"

extern "C" HWND GetObjectFromPoint(HWND parent, int x, int y) {
    return ChildWindowFromPointEx(parent, POINT{x, y}, CWP_SKIPINVISIBLE | CWP_SKIPDISABLED);
}
