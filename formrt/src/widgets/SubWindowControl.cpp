/*
 * Hosts form pages in a Static window without tabs, showing page 0 once the window exists.
 */
#include "loomrun/widgets/SubWindowControl.h"

CLOOMRUN_SubWindowControl::CLOOMRUN_SubWindowControl(JNIEnv* host_table) : CLOOMRUN_FormsContainerControl(host_table) {
    set_window_class(u"Static");
}

std::unique_ptr<CLOOMRUN_AbstractWidget> CLOOMRUN_SubWindowControl::Clone(JNIEnv* host_table) const {
    return std::make_unique<CLOOMRUN_SubWindowControl>(host_table);
}

const char16_t* CLOOMRUN_SubWindowControl::GetTypeName() { return u"Subwindow"; }

bool CLOOMRUN_SubWindowControl::ReadProperties() {
    if (!CLOOMRUN_FormsContainerControl::ReadProperties()) return false;
    // No tabs take up room, so pages start at the window's top left corner.
    page_x_ = 0;
    page_y_ = 0;
    return true;
}

bool CLOOMRUN_SubWindowControl::Create(HWND parent, int child_id) {
    if (!CLOOMRUN_CommonControl::Create(parent, child_id)) return false;
    // A failed creation returns earlier, so no page is selected without a window.
    SelectPage(0);
    return true;
}
