/*
 * Registers the common control classes on request from one table of names, procedures, styles and
 * ICC_ bits. Both exported functions pass a bit mask to register_common_controls, which registers
 * the matching entries.
 */
#include "common_control_classes.h"

#include <commctrl.h>

#include <utility>

#include "../exported_call.h"
#include "../window/window_class.h"
#include "control_classes.h"

namespace win32 {

const std::vector<CommonControlClass>& common_control_classes() {
    static const std::vector<CommonControlClass> classes = {
        {WC_LISTVIEWW, list_view_procedure, CS_DBLCLKS, ICC_LISTVIEW_CLASSES},
        {WC_TREEVIEWW, tree_view_procedure, CS_DBLCLKS, ICC_TREEVIEW_CLASSES},
        {TRACKBAR_CLASSW, trackbar_procedure, 0, ICC_BAR_CLASSES},
        {WC_TABCONTROLW, tab_control_procedure, CS_DBLCLKS, ICC_TAB_CLASSES},
        {UPDOWN_CLASSW, up_down_procedure, 0, ICC_UPDOWN_CLASS},
        {PROGRESS_CLASSW, progress_bar_procedure, 0, ICC_PROGRESS_CLASS},
        {DATETIMEPICK_CLASSW, date_time_picker_procedure, CS_DBLCLKS, ICC_DATE_CLASSES},
    };
    return classes;
}

namespace {

void register_common_controls(DWORD icc) {
    for (const CommonControlClass& entry : common_control_classes()) {
        // Skipping classes that are already found lets programs call these functions repeatedly
        // with overlapping masks. ICC_WIN95_CLASSES (0xFF), for example, brings the first six
        // entries but not the date picker, whose bit is 0x100.
        if (!(entry.icc & icc) || find_window_class(entry.name)) continue;
        WindowClass control_class;
        control_class.name = entry.name;
        control_class.style = entry.style;
        control_class.procedure = entry.procedure;
        register_window_class(std::move(control_class));
    }
}

}  // namespace
}  // namespace win32

extern "C" void InitCommonControls(void) {
    win32::exported_call("InitCommonControls", false, [] {
        // The older call takes no mask, so each bit is set and the whole table matches.
        win32::register_common_controls(~DWORD{0});
        return true;
    });
}

extern "C" BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* init) {
    return win32::exported_call("InitCommonControlsEx", FALSE, [&]() -> BOOL {
        // The size must match exactly; otherwise nothing is registered.
        if (!init || init->dwSize != sizeof(INITCOMMONCONTROLSEX)) return FALSE;
        win32::register_common_controls(init->dwICC);
        return TRUE;
    });
}
