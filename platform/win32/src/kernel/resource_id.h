#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace win32 {

// A resource type or name: an integer id (IS_INTRESOURCE) or a string. Strings equal each
// other without regard to ASCII letter case; an integer never equals a string.
class ResourceId {
public:
    explicit ResourceId(LPCWSTR id);
    explicit ResourceId(LPCSTR utf8_id);

    friend bool operator==(const ResourceId& left, const ResourceId& right);

private:
    WORD number_ = 0;
    std::optional<std::u16string> text_;
};

}  // namespace win32
