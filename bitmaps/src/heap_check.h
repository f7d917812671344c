#pragma once

#include <windows.h>

namespace loomkit {

// The answers of a run-time library's heap consistency check.
enum HeapAnswer : int {
    heap_free_entry = 0,
    heap_used_entry = 1,
    heap_empty = -1,
    heap_ok = -2,
    heap_bad_begin = -3,
    heap_bad_node = -4,
    heap_end = -5,
    heap_bad_pointer = -6,
};

// glibc offers no consistency check that is safe to call, so the check in place answers
// heap_ok; tests put in others. A null check puts that one back. Answers the check replaced.
using HeapCheck = int (*)();
HeapCheck set_heap_check(HeapCheck check);

// Runs the check; any answer but heap_ok shows "_heapchk: " and the answer's name in the
// library's box, owned by the owner.
void check_heap(HWND owner);

}  // namespace loomkit
