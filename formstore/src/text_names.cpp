/*
 * Loads two name tables, one for properties and one for widgets, and translates between names and
 * signs in the one the caller's flag picks. For each table the first place where a file exists is
 * used, and that place is remembered for the message about an unknown name.
 */
#include "text_names.h"

#include <filesystem>
#include <system_error>

namespace loomstore::text_form {

// The list is kept by reference, so it must outlive this object; it must not be empty either,
// since its last entry is the fallback.
TextFormNames::Names::Names(const std::vector<std::string>& places) : places(places) {
    for (const std::string& place : places) {
        // With an error code, a place that cannot be examined counts as absent instead of
        // throwing.
        std::error_code ignored;
        if (std::filesystem::exists(place, ignored)) {
            read_from = place;
            break;
        }
    }
    // Without a file anywhere, the last place is tried, which says that it was not opened.
    server.ReadNameFile((read_from ? *read_from : places.back()).c_str());
}

TextFormNames::TextFormNames() : properties(property_name_places()), widgets(widget_name_places()) {}

const char* TextFormNames::NameOf(bool widget_list, int32_t sign) const {
    if (sign == 0) return nullptr;
    const char* name = Of(widget_list).server.NameOf(sign);
    // If signs 5 and 9 share a name that reads back as 5, then 9 gets null.
    if (!name || SignOf(widget_list, name) != sign) return nullptr;
    return name;
}

std::optional<int32_t> TextFormNames::SignOf(bool widget_list, const std::string& name) const {
    const NameServer& server = Of(widget_list).server;
    const int32_t sign = server.SignOf(name.c_str());
    if (sign != -1) return sign;
    // -1 also stands for an unknown name, so a name of sign -1 is told apart by its text.
    const char* named = server.NameOf(-1);
    if (named && name == named) return -1;
    return std::nullopt;
}

int32_t TextFormNames::DefaultKindOf(bool widget_list, int32_t sign) const {
    // The flag must be the one the sign was looked up with, as the same sign may stand in both
    // tables.
    return Of(widget_list).server.DefaultKindOf(sign);
}

std::string TextFormNames::WhyUnknown(bool widget_list, std::string_view name) const {
    const Names& names = Of(widget_list);
    const std::string quoted = "the name \"" + std::string(name) + "\"";
    if (names.read_from) return quoted + " is not in the name file " + *names.read_from;
    std::string places;
    for (const std::string& place : names.places) places += (places.empty() ? "" : " or ") + place;
    return quoted + " is in no name file: there is none at " + places;
}

}  // namespace loomstore::text_form
