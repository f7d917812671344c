/*
 * Tests an id with IS_INTRESOURCE before reading it as a string: an integer is kept as a number,
 * while a real pointer is read as text and copied, so it need not outlive the constructor.
 */
#include "resource_id.h"

#include <cstdint>

#include <text/utf.h>

#include "../ascii_case.h"

namespace win32 {
namespace {

WORD integer_id(const void* id) { return static_cast<WORD>(reinterpret_cast<std::uintptr_t>(id)); }

}  // namespace

ResourceId::ResourceId(LPCWSTR id) {
    if (IS_INTRESOURCE(id)) {
        number_ = integer_id(id);
    } else {
        text_ = id;
    }
}

ResourceId::ResourceId(LPCSTR utf8_id) {
    if (IS_INTRESOURCE(utf8_id)) {
        number_ = integer_id(utf8_id);
    } else {
        text_ = text::utf8_to_utf16(utf8_id);
    }
}

bool operator==(const ResourceId& left, const ResourceId& right) {
    // Past this line both ids are of the same kind.
    if (left.text_.has_value() != right.text_.has_value()) return false;
    if (left.text_) return equal_ignoring_ascii_case<char16_t>(*left.text_, *right.text_);
    return left.number_ == right.number_;
}

}  // namespace win32
