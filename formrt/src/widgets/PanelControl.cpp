#include "loomrun/widgets/PanelControl.h"

#include "loomrun/widgets/control_signs.h"

CLOOMRUN_AbstractWidget* CLOOMRUN_PanelControl::Clone(JNIEnv* host_table) {
    auto* panel = new CLOOMRUN_PanelControl(host_table);
    panel->window_class_ = u"Static";
    return panel;
}

const char16_t* CLOOMRUN_PanelControl::GetTypeName() { return u"Panel"; }

bool CLOOMRUN_PanelControl::ReadProperties() {
    if (!CLOOMRUN_CommonControl::ReadProperties()) return false;
    ApplyDynamicStyle(dynamic_item_);
    return true;
}

void CLOOMRUN_PanelControl::ApplyDynamicStyle(ItemHandle dynamic_item) {
    CLOOMRUN_AbstractWidget::ApplyDynamicStyle(dynamic_item);
    ApplyDynamicStyleBit(dynamic_item, VL_DYNAMIC_SUNKEN, SS_SUNKEN);
}
