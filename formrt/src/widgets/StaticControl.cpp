/*
 * Answers for a control that only displays: it has no bound value or reference, and validation
 * passes.
 */
#include "loomrun/widgets/StaticControl.h"

#include "host_table.h"

const char16_t* CLOOMRUN_StaticControl::GetTypeName() { return u"Static"; }

HostValue CLOOMRUN_StaticControl::GetBoundValue() { return zero_value(); }

jobject CLOOMRUN_StaticControl::GetBoundReference() { return nullptr; }

bool CLOOMRUN_StaticControl::Validate() { return true; }
