#pragma once

#include <corerun/object.hpp>

#include <windows.h>

#include <string>

// A GUID as forms show and edit it: its braced text, parsed back from an edited text.
class XLNK_GUID : public corerun::Object {
public:
    XLNK_GUID() = default;
    explicit XLNK_GUID(const GUID& value);

    const GUID& value() const;
    // The standard braced form, 38 characters.
    std::string out() const;
    // A text that does not parse keeps the last valid value.
    void from_string(const std::string& text);
    void adapt(const XLNK_GUID& other);

private:
    GUID value_{};
};
