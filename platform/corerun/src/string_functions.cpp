/*
 * Implements the string functions of the table on top of string objects that hold UTF-8. Creating
 * functions hand out a new local string, and the Get...Chars functions lend a zero-terminated copy
 * that stays in the runtime's leases until the matching release. Bodies run inside table_call, so
 * a TableError thrown here becomes the pending exception.
 */
#include "errors.hpp"
#include "object_access.hpp"
#include "runtime.hpp"
#include "strict_mode.hpp"
#include "table_areas.hpp"
#include "table_call.hpp"

#include "text/utf.h"

#include <string>
#include <vector>

namespace corerun {
namespace {

// Strings hold UTF-8; the UTF-16 functions convert with the one conversion of the tool set,
// so malformed bytes count as U+FFFD.
std::u16string utf16_text(jstring string) { return text::utf8_to_utf16(string_text(string)); }

// Taking the lease out and dropping it frees the buffer. An address that is not lent, null
// included, is reported in strict mode and otherwise ignored. Buffers are found by address alone,
// so the string passed to the release functions plays no part.
template <typename T>
void give_back(TableCall& call, Leases<T>& leases, const T* chars) {
    if (!leases.take(chars)) report(call.name().text() + ": double release of a buffer");
}

jstring JNICALL NewStringUTF(JNIEnv*, const char* bytes) {
    return table_call<jstring>({"NewStringUTF"}, Permit::ordinary, [&](TableCall&) {
        if (bytes == nullptr) throw TableError("no text");
        // The text ends at the first zero byte, unlike in NewString, which goes by the length it
        // is given.
        return static_cast<jstring>(make_string(bytes));
    });
}

jstring JNICALL NewString(JNIEnv*, const jchar* units, jsize length) {
    return table_call<jstring>({"NewString"}, Permit::ordinary, [&](TableCall&) {
        // Null units are accepted with length 0 and give an empty string.
        if (length < 0 || (units == nullptr && length > 0))
            throw TableError("no text of length " + std::to_string(length));
        // jchar and char16_t are distinct types, so the units are copied one by one instead of the
        // pointer being cast.
        const std::u16string utf16(units, units + length);
        return static_cast<jstring>(make_string(text::utf16_to_utf8(utf16)));
    });
}

// Counts UTF-8 bytes without a terminator: a string holding U+00E9 gives 2 here and 1 from
// GetStringLength.
jsize JNICALL GetStringUTFLength(JNIEnv*, jstring string) {
    return table_call<jsize>({"GetStringUTFLength"}, Permit::ordinary, [&](TableCall&) {
        return static_cast<jsize>(string_text(string).size());
    });
}

// Counts UTF-16 units, not characters, so U+1F600 gives 2. The whole text is converted for each
// call.
jsize JNICALL GetStringLength(JNIEnv*, jstring string) {
    return table_call<jsize>({"GetStringLength"}, Permit::ordinary, [&](TableCall&) {
        return static_cast<jsize>(utf16_text(string).size());
    });
}

// The chars are a copy, valid until released, whatever happens to the string meanwhile.
const char* JNICALL GetStringUTFChars(JNIEnv*, jstring string, jboolean* is_copy) {
    return table_call<const char*>({"GetStringUTFChars"}, Permit::ordinary, [&](TableCall&) {
        const std::string& text = string_text(string);
        std::vector<char> chars(text.begin(), text.end());
        // The terminator is not part of the length that GetStringUTFLength reports.
        chars.push_back('\0');
        if (is_copy != nullptr) *is_copy = JNI_TRUE;
        return runtime().utf8_chars.lend(handle_id(string), std::move(chars));
    });
}

void JNICALL ReleaseStringUTFChars(JNIEnv*, jstring, const char* chars) {
    table_call<void>({"ReleaseStringUTFChars"}, Permit::while_pending,
                     [&](TableCall& call) { give_back(call, runtime().utf8_chars, chars); });
}

const jchar* JNICALL GetStringChars(JNIEnv*, jstring string, jboolean* is_copy) {
    return table_call<const jchar*>({"GetStringChars"}, Permit::ordinary, [&](TableCall&) {
        const std::u16string utf16 = utf16_text(string);
        std::vector<jchar> units(utf16.begin(), utf16.end());
        units.push_back(0);
        if (is_copy != nullptr) *is_copy = JNI_TRUE;
        return runtime().utf16_chars.lend(handle_id(string), std::move(units));
    });
}

void JNICALL ReleaseStringChars(JNIEnv*, jstring, const jchar* chars) {
    table_call<void>({"ReleaseStringChars"}, Permit::while_pending,
                     [&](TableCall& call) { give_back(call, runtime().utf16_chars, chars); });
}

}  // namespace

void install_string_functions(JNINativeInterface_& table) {
    table.NewStringUTF = NewStringUTF;
    table.NewString = NewString;
    table.GetStringUTFLength = GetStringUTFLength;
    table.GetStringLength = GetStringLength;
    table.GetStringUTFChars = GetStringUTFChars;
    table.ReleaseStringUTFChars = ReleaseStringUTFChars;
    table.GetStringChars = GetStringChars;
    table.ReleaseStringChars = ReleaseStringChars;
}

}  // namespace corerun
