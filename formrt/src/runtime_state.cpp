#include "loomrun/runtime_state.h"

#include <dlfcn.h>
#include <link.h>

namespace {

HWND active_form_window = nullptr;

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

HWND loomrun_active_form_window() { return active_form_window; }

void loomrun_set_active_form_window(HWND window) { active_form_window = window; }
