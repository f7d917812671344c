/*
 * Shows a plain Static window as a panel and lets a dynamic item switch its sunken edge.
 */
#include "loomrun/widgets/PanelControl.h"

#include "loomrun/widgets/control_signs.h"

CLOOMRUN_PanelControl::CLOOMRUN_PanelControl(JNIEnv* host_table) : CLOOMRUN_StaticControl(host_table) {
    set_window_class(u"Static");
}

std::unique_ptr<CLOOMRUN_AbstractWidget> CLOOMRUN_PanelControl::Clone(JNIEnv* host_table) const {
    // The new panel copies nothing from this one, so its properties have to be read afresh.
    return std::make_unique<CLOOMRUN_PanelControl>(host_table);
}

const char16_t* CLOOMRUN_PanelControl::GetTypeName() { return u"Panel"; }

bool CLOOMRUN_PanelControl::ReadProperties() {
    if (!CLOOMRUN_CommonControl::ReadProperties()) return false;
    // This runs only after the common properties were read.
    ApplyDynamicStyle(dynamic_item());
    return true;
}

void CLOOMRUN_PanelControl::ApplyDynamicStyle(ItemHandle dynamic_item) {
    CLOOMRUN_AbstractWidget::ApplyDynamicStyle(dynamic_item);
    ApplyDynamicStyleBit(dynamic_item, VL_DYNAMIC_SUNKEN, SS_SUNKEN);
}
