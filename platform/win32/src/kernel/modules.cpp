#include "modules.h"

#include <dlfcn.h>
#include <link.h>

#include <filesystem>
#include <vector>

#include <text/utf.h>

#include "../ascii_case.h"
#include "../exported_call.h"
#include "program_path.h"

namespace win32 {
namespace {

std::string_view file_name_of(std::string_view path) { return path.substr(path.rfind('/') + 1); }

const void* first_loaded_byte(const dl_phdr_info& module) {
    for (ElfW(Half) index = 0; index < module.dlpi_phnum; ++index) {
        const ElfW(Phdr)& header = module.dlpi_phdr[index];
        if (header.p_type == PT_LOAD) return reinterpret_cast<const void*>(module.dlpi_addr + header.p_vaddr);
    }
    return nullptr;
}

struct LoadedLibrary {
    std::string path;
    const void* first_byte;
};

// The loader's list is walked under its lock, which is held no longer than it takes to copy it;
// a library's link map is then found from an address inside it, since the walk only tells where
// the library lies. The program itself has no name in the list.
std::vector<LoadedLibrary> loaded_libraries() {
    std::vector<LoadedLibrary> libraries;
    dl_iterate_phdr(
        [](dl_phdr_info* module, std::size_t, void* data) {
            const void* first_byte = first_loaded_byte(*module);
            if (module->dlpi_name[0] != '\0' && first_byte)
                static_cast<std::vector<LoadedLibrary>*>(data)->push_back({module->dlpi_name, first_byte});
            return 0;
        },
        &libraries);
    return libraries;
}

// A library is named by its file name, or by the link name without its version: libX.so
// names libX.so.1, which is what the program loaded through that link.
bool names_library_file(std::string_view file, std::string_view name) {
    if (equal_ignoring_ascii_case(file, name)) return true;
    constexpr std::string_view link_suffix = ".so";
    if (name.size() < link_suffix.size() || file.size() <= name.size() + 1 || file[name.size()] != '.') return false;
    const std::string_view version = file.substr(name.size() + 1);
    return equal_ignoring_ascii_case(name.substr(name.size() - link_suffix.size()), link_suffix) &&
           equal_ignoring_ascii_case(file.substr(0, name.size()), name) &&
           version.find_first_not_of("0123456789.") == std::string_view::npos;
}

bool is_same_file(const std::string& path, std::string_view other) {
    std::error_code error;
    return std::filesystem::equivalent(path, other, error);
}

}  // namespace

HMODULE main_program() {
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

HMODULE module_named(std::string_view name) {
    if (name.empty()) return nullptr;
    const bool is_path = name.find('/') != std::string_view::npos;
    const auto names = [&](const std::string& path) {
        return is_path ? is_same_file(path, name) : names_library_file(file_name_of(path), name);
    };
    if (names(program_path())) return main_program();
    for (const LoadedLibrary& library : loaded_libraries()) {
        if (names(library.path)) return module_containing(library.first_byte);
    }
    return nullptr;
}

std::optional<std::string> module_path(HMODULE module) {
    if (module == main_program()) return program_path();
    for (const link_map* map = reinterpret_cast<const link_map*>(main_program()); map; map = map->l_next) {
        if (reinterpret_cast<HMODULE>(const_cast<link_map*>(map)) == module) return std::string(map->l_name);
    }
    return std::nullopt;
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
