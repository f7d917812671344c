#pragma once

#include "loomrun/JavaXCP.h"

// The slot of the runtime's state; it keeps a copy of what the host may ask of the failure and
// replaces what it held.
void store_pending_exception(CVLException& failure);
