/*
 * Keeps one replaceable check function in a static and turns its answer into a message box. Until
 * another check is put in, the static holds one that answers heap_ok, so no box shows.
 */
#include "heap_check.h"

#include "error_box.h"

#include <string>
#include <utility>

namespace loomkit {
namespace {

int heap_in_order() { return heap_ok; }

HeapCheck& current_check() {
    static HeapCheck check = heap_in_order;
    return check;
}

// Nothing for an answer without a name.
const char* answer_name(int answer) {
    switch (answer) {
        case heap_free_entry: return "_FREEENTRY";
        case heap_used_entry: return "_USEDENTRY";
        case heap_bad_pointer: return "_HEAPBADPTR";
        case heap_end: return "_HEAPEND";
        case heap_bad_node: return "_HEAPBADNODE";
        case heap_bad_begin: return "_HEAPBADBEGIN";
        case heap_empty: return "_HEAPEMPTY";
        default: return "";
    }
}

}  // namespace

HeapCheck set_heap_check(HeapCheck check) {
    // A null check is swapped for the default here, so the stored pointer is never null and
    // check_heap can call it without a test.
    return std::exchange(current_check(), check != nullptr ? check : heap_in_order);
}

void check_heap(HWND owner) {
    const int answer = current_check()();
    if (answer == heap_ok) return;
    show_error(owner, (std::string("_heapchk: ") + answer_name(answer)).c_str());
}

}  // namespace loomkit
