/*
 * Keeps the accelerator table in force and the form it belongs to as one pair in the runtime
 * state, and loads the built-in table on first request.
 */
#include "loomrun/forms/VLAccelerators.h"

#include "loomrun/runtime_state.h"

HACCEL loomrun_builtin_accelerators() {
    HACCEL& table = loomrun_state().builtin_accelerators;
    if (table == nullptr) table = LoadAcceleratorsW(loomrun_module(), MAKEINTRESOURCEW(108));
    return table;
}

HACCEL loomrun_current_accelerators() { return loomrun_state().accelerators.table; }

CLOOMRUN_Form* loomrun_current_accelerator_form() { return loomrun_state().accelerators.form; }

void loomrun_set_current_accelerators(HACCEL table, CLOOMRUN_Form* form) {
    loomrun_state().accelerators = {table, form};
}
