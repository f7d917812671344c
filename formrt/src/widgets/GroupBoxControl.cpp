/*
 * Turns a static control into a group box by giving it the system's Button window class; a clone
 * shares only the host table.
 */
#include "loomrun/widgets/GroupBoxControl.h"

CLOOMRUN_GroupBoxControl::CLOOMRUN_GroupBoxControl(JNIEnv* host_table) : CLOOMRUN_StaticControl(host_table) {
    set_window_class(u"Button");
}

std::unique_ptr<CLOOMRUN_AbstractWidget> CLOOMRUN_GroupBoxControl::Clone(JNIEnv* host_table) const {
    return std::make_unique<CLOOMRUN_GroupBoxControl>(host_table);
}

const char16_t* CLOOMRUN_GroupBoxControl::GetTypeName() { return u"Group Box"; }
