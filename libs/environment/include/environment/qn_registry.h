#pragma once

#include <windows.h>

#include <optional>
#include <string>

// The registry half of a setting: a string value under the environment's key, per user first,
// then machine-wide. The key is only read.
class QN_REGISTRY {
public:
    // get_value_from_hkey under HKEY_CURRENT_USER, else under HKEY_LOCAL_MACHINE.
    std::optional<std::string> value(const std::string& name) const;

    // The string value `name` of node_name below `root`; any failure on the way, or a value that
    // is not a string, gives nothing.
    std::optional<std::string> get_value_from_hkey(HKEY root, const std::string& name) const;

    static const std::string& node_name();
};
