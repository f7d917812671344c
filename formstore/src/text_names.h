#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "NameServer.h"

namespace loomstore::text_form {

// The names a text form file gives signs: widget names for the children of a widget list,
// property names for every other item. Each name file is read from the first of its places
// that holds one, for one save, read or append; without any, its names are empty.
class TextFormNames {
public:
    TextFormNames();
    TextFormNames(const TextFormNames&) = delete;
    TextFormNames& operator=(const TextFormNames&) = delete;

    // Null for sign 0 and for a sign whose name would read back as another sign.
    const char* NameOf(bool widget_list, int32_t sign) const;
    std::optional<int32_t> SignOf(bool widget_list, const std::string& name) const;
    int32_t DefaultKindOf(bool widget_list, int32_t sign) const;
    // Why SignOf knows no sign for the name: it names the name file read, or the places where
    // none was found.
    std::string WhyUnknown(bool widget_list, std::string_view name) const;

private:
    // One name file's names and where they came from.
    struct Names {
        explicit Names(const std::vector<std::string>& places);
        NameServer server;
        const std::vector<std::string>& places;
        std::optional<std::string> read_from;
    };

    const Names& Of(bool widget_list) const { return widget_list ? widgets : properties; }

    Names properties;
    Names widgets;
};

}  // namespace loomstore::text_form
