#include "loomrun/dragged_object.h"

#include "loomrun/runtime_state.h"

jobject loomrun_dragged_object() { return loomrun_state().dragged_object; }

void loomrun_set_dragged_object(jobject object) { loomrun_state().dragged_object = object; }
