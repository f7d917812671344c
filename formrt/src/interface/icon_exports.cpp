/*
 * Sets the application and default form icons, and minimizes or restores the active form's window.
 * Icon files go from UTF-8 to UTF-16 and are loaded once per size, while the window calls share
 * one helper that does nothing without an active form.
 */
#include "loomrun/loomrun.h"

#include "loomrun/forms/form_tree.h"
#include "loomrun/runtime_state.h"
#include "loomrun/string_conversions.h"

#include "host_strings.h"

namespace {

constexpr int large_icon_missing = 2;

HICON load_shared_icon(const char16_t* file, int width_metric, int height_metric) {
    return static_cast<HICON>(LoadImageW(nullptr, file, IMAGE_ICON, GetSystemMetrics(width_metric),
                                         GetSystemMetrics(height_metric), LR_LOADFROMFILE | LR_SHARED));
}

BOOL show_active_form(int command) {
    const HWND window = loomrun_active_form_window();
    // FALSE means there was no window; ShowWindow's own result, the earlier visibility, is not
    // passed on.
    if (window == nullptr) return FALSE;
    ShowWindow(window, command);
    return TRUE;
}

}  // namespace

int loomrun_set_icon(int, HINSTANCE module, int icon_id) {
    loomrun_set_application_icon(module, icon_id);
    return icon_id;
}

int loomrun_set_default_icon(const char* icon_file) {
    const WideText file(utf8_to_wide(icon_file));
    const HICON large = load_shared_icon(file.get(), SM_CXICON, SM_CYICON);
    // The large icon is required: without it the function returns 2 and leaves the defaults
    // untouched. A missing small icon is replaced by the large one.
    if (large == nullptr) return large_icon_missing;
    const HICON small = load_shared_icon(file.get(), SM_CXSMICON, SM_CYSMICON);
    loomrun_set_default_icons(large, small != nullptr ? small : large);
    return 0;
}

BOOL loomrun_set_iconic(int, int) { return show_active_form(SW_MINIMIZE); }

BOOL loomrun_open_icon(int, int) { return show_active_form(SW_RESTORE); }
