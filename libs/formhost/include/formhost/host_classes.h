#pragma once

// Registers DISPLAYABLE, VL_O_OBJECT and VL_O_WIDGET with corerun, once per process, so forms
// reach their features by name on any heir. Call it before registering an heir.
void register_formhost_classes();
