/*
 * Builds the registry script text that registers a coclass under its ProgID.
 */
#include "model/ews_coclass_base.h"

#include "model/ews_model_server.h"

#include "files/text_lines.h"

std::string EWS_COCLASS_BASE::friendly_name() const {
    std::string text = progid().value_or("");
    for (char& c : text)
        if (c == '.') c = ' ';
    return text;
}

// For ProgID "Shop.Cart" and version "1" the keys are Shop.Cart and Shop.Cart.1, both described as
// "Shop Cart" and both leading to the same CLSID. CurVer links the first to the second. Missing
// values become empty text.
std::string EWS_COCLASS_BASE::reg_text() const {
    const std::string id = progid().value_or("");
    const std::string versioned = id + "." + version().value_or("");
    const std::string class_id = clsid() ? EWS_MODEL_SERVER::guid_text(*clsid()) : "";
    std::string text;
    auto key = [&text](const std::string& k) { files::append_crlf_line(text, "[HKEY_CLASSES_ROOT\\" + k + "]"); };
    auto value = [&text](const std::string& v) { files::append_crlf_line(text, "@=\"" + v + "\""); };
    key(id);
    value(friendly_name());
    key(id + "\\CLSID");
    value(class_id);
    key(id + "\\CurVer");
    value(versioned);
    key(versioned);
    value(friendly_name());
    key(versioned + "\\CLSID");
    value(class_id);
    return text;
}
