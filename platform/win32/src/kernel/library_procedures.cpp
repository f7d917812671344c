#include <windows.h>

#include <dlfcn.h>

#include "../exported_call.h"
#include "last_error.h"
#include "modules.h"

namespace win32 {
namespace {

// A reference of the dynamic loader's own to a module that is already loaded; none for a
// handle that names no loaded module.
class LoadedModule {
public:
    explicit LoadedModule(HMODULE module) : handle_(open(module)) {}
    ~LoadedModule() {
        if (handle_) dlclose(handle_);
    }
    LoadedModule(const LoadedModule&) = delete;
    LoadedModule& operator=(const LoadedModule&) = delete;

    void* handle() const { return handle_; }

private:
    static void* open(HMODULE module) {
        if (module == main_program()) return dlopen(nullptr, RTLD_NOW);
        const std::optional<std::string> path = module_path(module);
        return path ? dlopen(path->c_str(), RTLD_NOW | RTLD_NOLOAD) : nullptr;
    }

    void* handle_;
};

// Only the module's own exports count, not those of the libraries it needs; ordinals do not
// exist here.
FARPROC procedure_address(HMODULE module, LPCSTR name) {
    if (!module) module = main_program();
    const LoadedModule loaded(module);
    if (!loaded.handle()) {
        set_last_error(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    void* found = IS_INTRESOURCE(name) ? nullptr : dlsym(loaded.handle(), name);
    if (!found || module_containing(found) != module) {
        set_last_error(ERROR_PROC_NOT_FOUND);
        return nullptr;
    }
    return reinterpret_cast<FARPROC>(found);
}

// Drops the reference of one LoadLibraryW; the library goes when none is left. A library the
// program was linked with, or the program itself, holds no such reference.
BOOL free_library(HMODULE module) {
    if (!module || module == main_program()) {
        set_last_error(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    void* handle = nullptr;
    {
        const LoadedModule loaded(module);
        handle = loaded.handle();
    }
    if (!handle || dlclose(handle) != 0) {
        set_last_error(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return TRUE;
}

}  // namespace
}  // namespace win32

extern "C" FARPROC GetProcAddress(HMODULE module, LPCSTR name) {
    return win32::exported_call("GetProcAddress", FARPROC{}, [&] { return win32::procedure_address(module, name); });
}

extern "C" BOOL FreeLibrary(HMODULE module) {
    return win32::exported_call("FreeLibrary", FALSE, [&] { return win32::free_library(module); });
}
