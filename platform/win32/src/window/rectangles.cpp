#include <windows.h>

#include <algorithm>

// Rectangles hold their left and top edges but not their right and bottom ones; one whose
// right is not beyond its left, or whose bottom is not below its top, is empty.
namespace {

bool empty(const RECT& rect) { return rect.right <= rect.left || rect.bottom <= rect.top; }

BOOL set_to(LPRECT target, const RECT& value) {
    *target = value;
    return empty(value) ? FALSE : TRUE;
}

}  // namespace

extern "C" BOOL SetRect(LPRECT rect, int left, int top, int right, int bottom) {
    if (!rect) return FALSE;
    *rect = {left, top, right, bottom};
    return TRUE;
}

extern "C" BOOL SetRectEmpty(LPRECT rect) { return SetRect(rect, 0, 0, 0, 0); }

extern "C" BOOL CopyRect(LPRECT target, const RECT* source) {
    if (!target || !source) return FALSE;
    *target = *source;
    return TRUE;
}

extern "C" BOOL IsRectEmpty(const RECT* rect) { return !rect || empty(*rect) ? TRUE : FALSE; }

extern "C" BOOL EqualRect(const RECT* first, const RECT* second) {
    if (!first || !second) return FALSE;
    return first->left == second->left && first->top == second->top && first->right == second->right &&
           first->bottom == second->bottom;
}

// Without a common pixel the result is all zero.
extern "C" BOOL IntersectRect(LPRECT target, const RECT* first, const RECT* second) {
    if (!target || !first || !second) return FALSE;
    const RECT both{std::max(first->left, second->left), std::max(first->top, second->top),
                    std::min(first->right, second->right), std::min(first->bottom, second->bottom)};
    return set_to(target, empty(both) ? RECT{} : both);
}

// An empty rectangle adds nothing; two empty ones give all zero.
extern "C" BOOL UnionRect(LPRECT target, const RECT* first, const RECT* second) {
    if (!target || !first || !second) return FALSE;
    if (empty(*first)) return set_to(target, empty(*second) ? RECT{} : *second);
    if (empty(*second)) return set_to(target, *first);
    return set_to(target, {std::min(first->left, second->left), std::min(first->top, second->top),
                           std::max(first->right, second->right), std::max(first->bottom, second->bottom)});
}

// The part of the first rectangle outside the second, when that part is a rectangle: the
// second must span the first across one direction. Otherwise the first stays as it is.
extern "C" BOOL SubtractRect(LPRECT target, const RECT* first, const RECT* second) {
    if (!target || !first || !second) return FALSE;
    RECT rest = *first;
    const bool spans_height = second->top <= first->top && second->bottom >= first->bottom;
    const bool spans_width = second->left <= first->left && second->right >= first->right;
    if (spans_height && second->left <= rest.left && second->right > rest.left) rest.left = second->right;
    if (spans_height && second->right >= rest.right && second->left < rest.right) rest.right = second->left;
    if (spans_width && second->top <= rest.top && second->bottom > rest.top) rest.top = second->bottom;
    if (spans_width && second->bottom >= rest.bottom && second->top < rest.bottom) rest.bottom = second->top;
    return set_to(target, empty(rest) ? RECT{} : rest);
}

extern "C" BOOL OffsetRect(LPRECT rect, int dx, int dy) {
    if (!rect) return FALSE;
    *rect = {rect->left + dx, rect->top + dy, rect->right + dx, rect->bottom + dy};
    return TRUE;
}

extern "C" BOOL InflateRect(LPRECT rect, int dx, int dy) {
    if (!rect) return FALSE;
    *rect = {rect->left - dx, rect->top - dy, rect->right + dx, rect->bottom + dy};
    return TRUE;
}

extern "C" BOOL PtInRect(const RECT* rect, POINT point) {
    if (!rect) return FALSE;
    return point.x >= rect->left && point.x < rect->right && point.y >= rect->top && point.y < rect->bottom;
}
