/*
 * Finds loaded modules by address, by file name or as the main program, and answers
 * GetModuleHandle from that. Each route ends in the dynamic loader's link_map pointer, so a module
 * has the same handle however it was found, and handles can be compared directly.
 */
#include "modules.h"

#include <dlfcn.h>
#include <link.h>

#include <text/utf.h>

#include "ascii_case.h"
#include "exported_call.h"

namespace win32 {
namespace {

// Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name.
std::string_view file_name_of(std::string_view path) { return path.substr(path.rfind('/') + 1); }

// The load address plus the first loadable segment's own address, which lies inside the module;
// null if it has no such segment.
const void* first_loaded_byte(const dl_phdr_info& module) {
    for (ElfW(Half) index = 0; index < module.dlpi_phnum; ++index) {
        const ElfW(Phdr)& header = module.dlpi_phdr[index];
        if (header.p_type == PT_LOAD) return reinterpret_cast<const void*>(module.dlpi_addr + header.p_vaddr);
    }
    return nullptr;
}

}  // namespace

HMODULE main_program() {
    // dlopen with a null name stands for the main program. The static keeps the answer, so the
    // loader is asked once.
    static const HMODULE program = [] {
        link_map* map = nullptr;
        dlinfo(dlopen(nullptr, RTLD_LAZY), RTLD_DI_LINKMAP, &map);
        return reinterpret_cast<HMODULE>(map);
    }();
    return program;
}

HMODULE module_containing(const void* address) {
    Dl_info info;
    link_map* map = nullptr;
    if (dladdr1(address, &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP) == 0) return nullptr;
    return reinterpret_cast<HMODULE>(map);
}

HMODULE module_named(std::string_view file_name) {
    struct Search {
        std::string_view file_name;
        const void* address;
    } search{file_name, nullptr};
    // The loader's list is walked under its lock; the link map is then found from an address
    // inside the module, since the walk only tells where the module lies.
    dl_iterate_phdr(
        [](dl_phdr_info* module, std::size_t, void* data) {
            auto& search = *static_cast<Search*>(data);
            const std::string_view name = file_name_of(module->dlpi_name);
            // Returning 0 continues the walk and 1 ends it, so the first match wins. Entries
            // without a name are skipped; glibc lists the main program that way.
            if (name.empty() || !equal_ignoring_ascii_case(name, search.file_name)) return 0;
            search.address = first_loaded_byte(*module);
            return 1;
        },
        &search);
    return search.address ? module_containing(search.address) : nullptr;
}

}  // namespace win32

extern "C" HMODULE GetModuleHandleA(LPCSTR module_name) {
    return win32::exported_call("GetModuleHandleA", HMODULE{}, [&] {
        return module_name ? win32::module_named(module_name) : win32::main_program();
    });
}

extern "C" HMODULE GetModuleHandleW(LPCWSTR module_name) {
    return win32::exported_call("GetModuleHandleW", HMODULE{}, [&] {
        return module_name ? win32::module_named(text::utf16_to_utf8(module_name)) : win32::main_program();
    });
}
