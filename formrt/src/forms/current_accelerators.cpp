#include "loomrun/forms/VLAccelerators.h"

#include "loomrun/runtime_state.h"

namespace {

HACCEL current_table = nullptr;
CLOOMRUN_Form* current_form = nullptr;

}  // namespace

HACCEL loomrun_builtin_accelerators() {
    static const HACCEL table = LoadAcceleratorsW(loomrun_module(), MAKEINTRESOURCEW(108));
    return table;
}

HACCEL loomrun_current_accelerators() { return current_table; }

CLOOMRUN_Form* loomrun_current_accelerator_form() { return current_form; }

void loomrun_set_current_accelerators(HACCEL table, CLOOMRUN_Form* form) {
    current_table = table;
    current_form = form;
}
