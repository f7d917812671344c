#include "text_names.h"

namespace loomstore::text_form {

TextFormNames::TextFormNames() {
    properties.ReadNameFile(property_names_path().c_str());
    widgets.ReadNameFile(widget_names_path().c_str());
}

const char* TextFormNames::NameOf(bool widget_list, int32_t sign) const {
    if (sign == 0) return nullptr;
    const char* name = Server(widget_list).NameOf(sign);
    if (!name || SignOf(widget_list, name) != sign) return nullptr;
    return name;
}

std::optional<int32_t> TextFormNames::SignOf(bool widget_list, const std::string& name) const {
    const NameServer& server = Server(widget_list);
    const int32_t sign = server.SignOf(name.c_str());
    if (sign != -1) return sign;
    // -1 also stands for an unknown name, so a name of sign -1 is told apart by its text.
    const char* named = server.NameOf(-1);
    if (named && name == named) return -1;
    return std::nullopt;
}

int32_t TextFormNames::DefaultKindOf(bool widget_list, int32_t sign) const {
    return Server(widget_list).DefaultKindOf(sign);
}

}  // namespace loomstore::text_form
