#pragma once

#include <loomrun/cecil.h>

// The object being dragged, null outside a drag; parameters marked as the dragged object pass
// it to host routines.
HostObject loomrun_dragged_object();
void loomrun_set_dragged_object(HostObject object);
