/*
 * Wraps a GUID value with conversion to and from text.
 */
#include "model/xlnk_guid.h"

#include "model/ews_model_server.h"

#include "text/utf.h"

XLNK_GUID::XLNK_GUID(const GUID& value) : value_(value) {}

const GUID& XLNK_GUID::value() const {
    return value_;
}

std::string XLNK_GUID::out() const {
    return EWS_MODEL_SERVER::guid_text(value_);
}

void XLNK_GUID::from_string(const std::string& text) {
    GUID parsed{};
    const std::u16string wide = text::utf8_to_utf16(text);
    // Parsing fills a local first, so text that does not parse leaves the present value unchanged.
    if (CLSIDFromString(wide.c_str(), &parsed) == S_OK) value_ = parsed;
}

void XLNK_GUID::adapt(const XLNK_GUID& other) {
    value_ = other.value_;
}
