#include "loomrun/runtime_state.h"

#include "loomrun/forms/Form.h"
#include "loomrun/forms/form_tree.h"

#include <dlfcn.h>
#include <link.h>

namespace {

HINSTANCE application_icon_module = nullptr;
int application_icon_id = 0;
HICON default_large_icon = nullptr;
HICON default_small_icon = nullptr;

// The loader's link map of a module is the window layer's handle for it.
HINSTANCE module_of(const void* address) {
    Dl_info info;
    link_map* map = nullptr;
    if (dladdr1(address, &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP) == 0) return nullptr;
    return reinterpret_cast<HINSTANCE>(map);
}

}  // namespace

HINSTANCE loomrun_module() {
    static const HINSTANCE module = module_of(reinterpret_cast<const void*>(&loomrun_module));
    return module;
}

HWND loomrun_active_form_window() {
    const CLOOMRUN_Form* form = loomrun_active_form();
    return form == nullptr ? nullptr : form->window();
}

void loomrun_set_application_icon(HINSTANCE module, int id) {
    application_icon_module = module;
    application_icon_id = id;
}

void loomrun_set_default_icons(HICON large, HICON small) {
    default_large_icon = large;
    default_small_icon = small;
}

HICON loomrun_form_icon(bool large) {
    if (default_large_icon != nullptr) return large ? default_large_icon : default_small_icon;
    if (application_icon_module != nullptr && application_icon_id != 0) {
        return LoadIconW(application_icon_module, MAKEINTRESOURCEW(application_icon_id));
    }
    return LoadIconW(loomrun_module(), MAKEINTRESOURCEW(large ? 101 : 102));
}

HCURSOR loomrun_wait_cursor() {
    static const HCURSOR cursor = LoadCursorW(nullptr, IDC_WAIT);
    return cursor;
}

HCURSOR loomrun_arrow_cursor() {
    static const HCURSOR cursor = LoadCursorW(nullptr, IDC_ARROW);
    return cursor;
}
