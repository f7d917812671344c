#include "loomrun/widgets/GroupBoxControl.h"

CLOOMRUN_AbstractWidget* CLOOMRUN_GroupBoxControl::Clone(JNIEnv* host_table) {
    auto* group = new CLOOMRUN_GroupBoxControl(host_table);
    group->window_class_ = u"Button";
    return group;
}

const char16_t* CLOOMRUN_GroupBoxControl::GetTypeName() { return u"Group Box"; }
