/*
 * Loads libraries by name and reports the file a module came from. Handles are link_map pointers,
 * as in modules.h, so what load_library returns can be passed to module_file_name. Failures set
 * the last error and return NULL or 0, except that a truncated path returns the buffer size.
 */
#include <windows.h>

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <algorithm>
#include <string>

#include <text/utf.h>

#include "../exported_call.h"
#include "last_error.h"
#include "modules.h"
#include "program_path.h"

namespace win32 {
namespace {

// Resource modules ship beside the program, as on the platform, so that folder comes first.
void* open_library(const std::string& name) {
    // A name with a slash is already a path and goes to dlopen unchanged.
    if (name.find('/') == std::string::npos) {
        const std::string beside_program = program_folder() + "/" + name;
        // A file that exists here settles the choice: if it fails to load, the loader's own search
        // is not tried.
        if (access(beside_program.c_str(), F_OK) == 0) return dlopen(beside_program.c_str(), RTLD_NOW | RTLD_LOCAL);
    }
    return dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
}

HMODULE load_library(const std::string& name) {
    // dlopen of an empty name would answer the program itself.
    void* library = name.empty() ? nullptr : open_library(name);
    link_map* map = nullptr;
    // The reference dlopen took stays held after success, which keeps the returned link map valid.
    if (!library || dlinfo(library, RTLD_DI_LINKMAP, &map) != 0) {
        set_last_error(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    return reinterpret_cast<HMODULE>(map);
}

DWORD module_file_name(HMODULE module, LPWSTR buffer, DWORD size) {
    const std::optional<std::string> path = module_path(module ? module : main_program());
    if (!path) {
        set_last_error(ERROR_MOD_NOT_FOUND);
        return 0;
    }
    if (!buffer || size == 0) {
        set_last_error(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    const std::u16string text = text::utf8_to_utf16(*path);
    // One place is kept for the terminator, and size is at least 1 here. With size 10, a path of
    // 12 units is cut to 9 and 10 is returned; one of 9 units fits and returns 9.
    const std::size_t length = std::min<std::size_t>(text.size(), size - 1);
    std::ranges::copy(text.substr(0, length), buffer);
    buffer[length] = u'\0';
    if (length == text.size()) return static_cast<DWORD>(length);
    set_last_error(ERROR_INSUFFICIENT_BUFFER);
    return size;
}

}  // namespace
}  // namespace win32

extern "C" HMODULE LoadLibraryW(LPCWSTR file_name) {
    return win32::exported_call("LoadLibraryW", HMODULE{}, [&] {
        return win32::load_library(file_name ? text::utf16_to_utf8(file_name) : std::string());
    });
}

extern "C" DWORD GetModuleFileNameW(HMODULE module, LPWSTR file_name, DWORD size) {
    return win32::exported_call("GetModuleFileNameW", DWORD{0},
                                [&] { return win32::module_file_name(module, file_name, size); });
}
