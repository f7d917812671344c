#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "NameServer.h"

namespace loomstore::text_form {

// The names a text form file gives signs: widget names for the children of a widget list,
// property names for every other item. Both name files are read for one save, read or append;
// a missing file leaves its names empty.
class TextFormNames {
public:
    TextFormNames();
    TextFormNames(const TextFormNames&) = delete;
    TextFormNames& operator=(const TextFormNames&) = delete;

    // Null for sign 0 and for a sign whose name would read back as another sign.
    const char* NameOf(bool widget_list, int32_t sign) const;
    std::optional<int32_t> SignOf(bool widget_list, const std::string& name) const;
    int32_t DefaultKindOf(bool widget_list, int32_t sign) const;

private:
    const NameServer& Server(bool widget_list) const { return widget_list ? widgets : properties; }

    NameServer properties;
    NameServer widgets;
};

}  // namespace loomstore::text_form
