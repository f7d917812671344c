#include "loomrun/widgets/SubWindowControl.h"

CLOOMRUN_AbstractWidget* CLOOMRUN_SubWindowControl::Clone(JNIEnv* host_table) {
    auto* sub_window = new CLOOMRUN_SubWindowControl(host_table);
    sub_window->window_class_ = u"Static";
    return sub_window;
}

const char16_t* CLOOMRUN_SubWindowControl::GetTypeName() { return u"Subwindow"; }

bool CLOOMRUN_SubWindowControl::ReadProperties() {
    if (!CLOOMRUN_FormsContainerControl::ReadProperties()) return false;
    page_x_ = 0;
    page_y_ = 0;
    return true;
}

bool CLOOMRUN_SubWindowControl::Create(HWND parent, int child_id) {
    if (!CLOOMRUN_CommonControl::Create(parent, child_id)) return false;
    SelectPage(0);
    return true;
}
