/*
 * Keeps one dragged object in the runtime state; each set replaces the last.
 */
#include "loomrun/dragged_object.h"

#include "loomrun/runtime_state.h"

HostObject loomrun_dragged_object() { return loomrun_state().dragged_object; }

void loomrun_set_dragged_object(HostObject object) { loomrun_state().dragged_object = object; }
