#pragma once

#include "loomrun/JavaXCP.h"

// The one process-wide slot; it owns what it holds.
void store_pending_exception(CVLException* exception);
