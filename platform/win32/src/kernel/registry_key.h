#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "../ascii_case.h"

namespace win32 {

// Orders names as the registry compares them: without regard to ASCII letter case.
struct RegistryNameLess {
    using is_transparent = void;
    bool operator()(std::string_view left, std::string_view right) const;
};

// A string value holds UTF-8 text.
using RegistryValue = std::variant<std::string, DWORD>;

DWORD registry_type(const RegistryValue& value);

// One key of the registry with its subkeys and values; the empty name is the default value.
class RegistryKey {
public:
    // Finds or adds the subkey.
    RegistryKey& subkey(std::string_view name);
    const RegistryKey* find_subkey(std::string_view name) const;
    void remove_subkey(std::string_view name);

    void set_value(std::string_view name, RegistryValue value);
    const RegistryValue* find_value(std::string_view name) const;
    void remove_value(std::string_view name);

private:
    std::map<std::string, std::unique_ptr<RegistryKey>, RegistryNameLess> subkeys_;
    std::map<std::string, RegistryValue, RegistryNameLess> values_;
};

// The hives that programs here read.
struct Registry {
    RegistryKey classes_root;
    RegistryKey current_user;
    RegistryKey local_machine;
};

}  // namespace win32
