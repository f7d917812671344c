#pragma once

#include "loomrun/JavaXCP.h"

// The one process-wide slot; it keeps a copy of what the host may ask of the failure and
// replaces what it held.
void store_pending_exception(CVLException& failure);
