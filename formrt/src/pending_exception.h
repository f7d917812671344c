#pragma once

#include "loomrun/JavaXCP.h"

// The slot of the runtime's state; it owns what it holds.
void store_pending_exception(CVLException* exception);
