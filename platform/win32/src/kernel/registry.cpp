/*
 * Answers a program's registry calls from files. The A and W exports turn their names into UTF-8
 * and share open_key and query_value; beyond that they differ only in the encoding of returned
 * strings. Both helpers start with resolve, which reads the files anew for a predefined key and
 * looks any other key up in the handle table. An opened key passes its registry on to the keys
 * opened below it, so a chain of handles keeps seeing one state of the files.
 */
#include <windows.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <text/utf.h>

#include "../exported_call.h"
#include "environment.h"
#include "kernel_handles.h"
#include "reg_file_reader.h"
#include "registry_key.h"
#include "utf8_argument.h"

namespace win32 {
namespace {

constexpr REGSAM delete_access = 0x00010000u;
constexpr REGSAM write_dac_access = 0x00040000u;
constexpr REGSAM write_owner_access = 0x00080000u;
// Opening for any kind of change is refused: the registry here is read only.
constexpr REGSAM write_access =
    KEY_SET_VALUE | KEY_CREATE_SUB_KEY | KEY_CREATE_LINK | delete_access | write_dac_access | write_owner_access;

// An open key keeps the registry it was read from, so a later change of the files never
// pulls a key away under its handle.
class OpenKey : public KernelObject {
public:
    // key must lie inside registry, since only the registry is owned here and key_ is a plain
    // reference into it.
    OpenKey(std::shared_ptr<const Registry> registry, const RegistryKey& key)
        : registry_(std::move(registry)), key_(key) {}
    const std::shared_ptr<const Registry>& registry() const { return registry_; }
    const RegistryKey& key() const { return key_; }

private:
    std::shared_ptr<const Registry> registry_;
    const RegistryKey& key_;
};

const RegistryKey* hive_of(const Registry& registry, HKEY key) {
    if (key == HKEY_CLASSES_ROOT) return &registry.classes_root;
    if (key == HKEY_CURRENT_USER) return &registry.current_user;
    if (key == HKEY_LOCAL_MACHINE) return &registry.local_machine;
    return nullptr;
}

bool is_predefined(HKEY key) {
    return key == HKEY_CLASSES_ROOT || key == HKEY_CURRENT_USER || key == HKEY_LOCAL_MACHINE;
}

// The files are read again for every predefined key, so a program sees a changed file the next
// time it starts from a hive.
std::shared_ptr<const OpenKey> resolve(HKEY key) {
    if (is_predefined(key)) {
        const std::optional<std::string> folder = environment_value("WIN32_REGISTRY_DIR");
        // Without the variable the hives exist but are empty, so a hive can be opened while names
        // looked up in it are not found.
        auto registry = folder ? read_registry_folder(*folder) : std::make_shared<const Registry>();
        // Taken before registry is moved from; the move hands over ownership but leaves the
        // Registry where it is, so the reference stays good.
        const RegistryKey& hive = *hive_of(*registry, key);
        return std::make_shared<const OpenKey>(std::move(registry), hive);
    }
    return KernelHandles::instance().find<const OpenKey>(reinterpret_cast<HANDLE>(key));
}

LONG open_key(HKEY key, std::optional<std::string> sub_key, REGSAM desired, PHKEY result) {
    if (!result) return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    if (desired & write_access) return ERROR_ACCESS_DENIED;
    const auto base = resolve(key);
    if (!base) return ERROR_INVALID_HANDLE;
    const RegistryKey* found = &base->key();
    // A null or empty name skips the loop and opens the same key under a new handle.
    const std::string full_path = sub_key.value_or("");
    std::string_view path = full_path;
    // For "A\B" the first round finds A and leaves "B", the second finds B and leaves nothing. A
    // missing component ends the loop with null. One trailing backslash is accepted, since nothing
    // is left after it.
    while (!path.empty() && found) {
        const std::size_t backslash = path.find('\\');
        found = found->find_subkey(path.substr(0, backslash));
        path.remove_prefix(backslash == std::string_view::npos ? path.size() : backslash + 1);
    }
    if (!found) return ERROR_FILE_NOT_FOUND;
    const HANDLE opened = KernelHandles::instance().add(std::make_shared<OpenKey>(base->registry(), *found));
    *result = reinterpret_cast<HKEY>(opened);
    return ERROR_SUCCESS;
}

// The bytes a caller receives: text with its terminator, in UTF-8 or UTF-16; a DWORD in the
// machine's byte order.
std::string value_bytes(const RegistryValue& value, bool wide) {
    if (const DWORD* number = std::get_if<DWORD>(&value))
        return std::string(reinterpret_cast<const char*>(number), sizeof *number);
    const std::string& text = std::get<std::string>(value);
    // The terminator counts: "ab" gives 3 bytes in UTF-8 and 6 in UTF-16.
    if (!wide) return text + '\0';
    const std::u16string utf16 = text::utf8_to_utf16(text) + u'\0';
    return std::string(reinterpret_cast<const char*>(utf16.data()), utf16.size() * sizeof(char16_t));
}

LONG query_value(HKEY key, std::optional<std::string> name, LPDWORD reserved, LPDWORD type, LPBYTE data,
                 LPDWORD data_size, bool wide) {
    if (reserved || (data && !data_size)) return ERROR_INVALID_PARAMETER;
    // open keeps the registry alive while value points into it, which matters for a predefined
    // key, whose registry no handle holds.
    const auto open = resolve(key);
    if (!open) return ERROR_INVALID_HANDLE;
    const RegistryValue* value = open->key().find_value(name.value_or(""));
    if (!value) return ERROR_FILE_NOT_FOUND;
    // Set before the size is looked at, so the caller learns the type even when the data does not
    // fit.
    if (type) *type = registry_type(*value);
    if (!data_size) return ERROR_SUCCESS;
    const std::string bytes = value_bytes(*value, wide);
    // The caller's room is saved first because the needed size overwrites it on the next line.
    // With 2 bytes of room for a dword the caller gets 4 and ERROR_MORE_DATA, and data stays
    // untouched.
    const DWORD room = *data_size;
    *data_size = static_cast<DWORD>(bytes.size());
    if (!data) return ERROR_SUCCESS;
    if (room < bytes.size()) return ERROR_MORE_DATA;
    std::memcpy(data, bytes.data(), bytes.size());
    return ERROR_SUCCESS;
}

}  // namespace
}  // namespace win32

using win32::exported_call;

extern "C" LONG RegOpenKeyExA(HKEY key, LPCSTR sub_key, DWORD, REGSAM desired, PHKEY result) {
    return exported_call("RegOpenKeyExA", LONG{ERROR_GEN_FAILURE},
                         [&] { return win32::open_key(key, win32::utf8_argument(sub_key), desired, result); });
}

extern "C" LONG RegOpenKeyExW(HKEY key, LPCWSTR sub_key, DWORD, REGSAM desired, PHKEY result) {
    return exported_call("RegOpenKeyExW", LONG{ERROR_GEN_FAILURE},
                         [&] { return win32::open_key(key, win32::utf8_argument(sub_key), desired, result); });
}

extern "C" LONG RegQueryValueExA(HKEY key, LPCSTR value_name, LPDWORD reserved, LPDWORD type, LPBYTE data,
                                 LPDWORD data_size) {
    return exported_call("RegQueryValueExA", LONG{ERROR_GEN_FAILURE}, [&] {
        return win32::query_value(key, win32::utf8_argument(value_name), reserved, type, data, data_size, false);
    });
}

extern "C" LONG RegQueryValueExW(HKEY key, LPCWSTR value_name, LPDWORD reserved, LPDWORD type, LPBYTE data,
                                 LPDWORD data_size) {
    return exported_call("RegQueryValueExW", LONG{ERROR_GEN_FAILURE}, [&] {
        return win32::query_value(key, win32::utf8_argument(value_name), reserved, type, data, data_size, true);
    });
}

extern "C" LONG RegCloseKey(HKEY key) {
    return exported_call("RegCloseKey", LONG{ERROR_GEN_FAILURE}, [&] {
        // Predefined keys are constants that open_key never hands out, so closing one does nothing
        // and succeeds.
        if (win32::is_predefined(key)) return LONG{ERROR_SUCCESS};
        const HANDLE handle = reinterpret_cast<HANDLE>(key);
        auto& handles = win32::KernelHandles::instance();
        // Looked up as an OpenKey first, so that a handle to another kind of object is refused and
        // not closed.
        if (!handles.find<const win32::OpenKey>(handle) || !handles.close(handle)) return LONG{ERROR_INVALID_HANDLE};
        return LONG{ERROR_SUCCESS};
    });
}
