/*
 * Implements the Win32 resource calls on top of the shared ResourceTable, with the address of a
 * table entry serving as the HRSRC. Registration resolves an anchor address to its module and adds
 * an entry; the find calls look one up by type, name and language. LoadResource and SizeofResource
 * then read the entry directly, without the table's lock, so a handle must not be used once it is
 * unregistered.
 */
#include <windows.h>

#include <cstddef>
#include <stdexcept>

#include "../exported_call.h"
#include "modules.h"
#include "resource_table.h"
#include "resources.h"
#include "win32/resource_registration.h"

namespace win32 {
namespace {

// The const_cast only satisfies the handle type; from_handle restores the const, so an entry is
// not modified through its handle.
HRSRC to_handle(const Resource& resource) { return reinterpret_cast<HRSRC>(const_cast<Resource*>(&resource)); }

const Resource* from_handle(HRSRC resource) { return reinterpret_cast<const Resource*>(resource); }

const Resource& register_resource(const void* module_anchor, LPCSTR type, LPCSTR name, WORD language,
                                  const void* data, DWORD size) {
    const HMODULE module = module_containing(module_anchor);
    if (!module) throw std::invalid_argument("no loaded module holds the anchor");
    // Null data passes only together with size 0; the entry then points at a static byte while its
    // size stays 0.
    if (!data && size != 0) throw std::invalid_argument("resource data missing");
    // LockResource gives a usable pointer for an empty resource as well.
    static constexpr std::byte no_data{};
    return ResourceTable::instance().add(
        {module, ResourceId(type), ResourceId(name), language, data ? data : &no_data, size});
}

}  // namespace

HRSRC find_resource(HMODULE module, const ResourceId& type, const ResourceId& name, WORD language) {
    const Resource* found = ResourceTable::instance().find(module ? module : main_program(), type, name,
                                                           LanguagePreference(language));
    return found ? to_handle(*found) : nullptr;
}

}  // namespace win32

using win32::exported_call;

// The plain forms take the name before the type, the Ex forms the type first. find_resource wants
// the type first, so the two are swapped here.
extern "C" HRSRC FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type) {
    return exported_call("FindResourceW", HRSRC{}, [&] {
        return win32::find_resource(module, win32::ResourceId(type), win32::ResourceId(name), LANG_NEUTRAL);
    });
}

extern "C" HRSRC FindResourceA(HMODULE module, LPCSTR name, LPCSTR type) {
    return exported_call("FindResourceA", HRSRC{}, [&] {
        return win32::find_resource(module, win32::ResourceId(type), win32::ResourceId(name), LANG_NEUTRAL);
    });
}

extern "C" HRSRC FindResourceExW(HMODULE module, LPCWSTR type, LPCWSTR name, WORD language) {
    return exported_call("FindResourceExW", HRSRC{}, [&] {
        return win32::find_resource(module, win32::ResourceId(type), win32::ResourceId(name), language);
    });
}

extern "C" HRSRC FindResourceExA(HMODULE module, LPCSTR type, LPCSTR name, WORD language) {
    return exported_call("FindResourceExA", HRSRC{}, [&] {
        return win32::find_resource(module, win32::ResourceId(type), win32::ResourceId(name), language);
    });
}

// The module is ignored because the handle alone leads to the entry. The HGLOBAL is the data
// pointer itself, which is why LockResource merely passes it on.
extern "C" HGLOBAL LoadResource(HMODULE, HRSRC resource) {
    return resource ? const_cast<void*>(win32::from_handle(resource)->data) : nullptr;
}

extern "C" LPVOID LockResource(HGLOBAL resource_data) { return resource_data; }

extern "C" DWORD SizeofResource(HMODULE, HRSRC resource) {
    return resource ? win32::from_handle(resource)->size : 0;
}

extern "C" HRSRC qn_register_resource(const void* module_anchor, LPCSTR type, LPCSTR name, WORD language,
                                      const void* data, DWORD size) {
    return exported_call("qn_register_resource", HRSRC{}, [&] {
        return win32::to_handle(win32::register_resource(module_anchor, type, name, language, data, size));
    });
}

extern "C" void qn_unregister_resource(HRSRC resource) {
    if (!resource) return;
    // No exception may leave a C entry point, and without a return value a failure can only be
    // reported.
    try {
        win32::ResourceTable::instance().remove(*win32::from_handle(resource));
    } catch (...) {
        win32::report_failure("qn_unregister_resource");
    }
}
