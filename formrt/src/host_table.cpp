/*
 * Tells an Eiffel host from a JVM by the version its table reports, and on that basis picks the
 * encoding for text handed over. It also clears pending exceptions, silently or after describing
 * them, and expands short signature words.
 */
#include "host_table.h"

#include "text/utf.h"

#include <cstring>

bool is_eiffel_host(JNIEnv* env) { return env->GetVersion() == eiffel_host_version; }

bool take_host_exception(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

// Here "void" stands for a whole method signature, one int argument and no result. A "boolean"
// without replace_boolean, like other words, comes back unchanged.
std::string java_signature(const char* word, bool replace_boolean) {
    if (std::strcmp(word, "int") == 0) return "I";
    if (std::strcmp(word, "void") == 0) return "(I)V";
    if (replace_boolean && std::strcmp(word, "boolean") == 0) return "Z";
    return word;
}

namespace {

void append_modified_utf8(std::string& out, char16_t unit) {
    // Zero is kept out of this branch and becomes the two bytes C0 80, so the result holds no zero
    // byte before its end.
    if (unit != 0 && unit < 0x80) {
        out.push_back(static_cast<char>(unit));
    } else if (unit < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (unit >> 6)));
        out.push_back(static_cast<char>(0x80 | (unit & 0x3F)));
    } else {
        // Surrogates arrive here one at a time: U+1F600 is D83D DE00 and becomes ED A0 BD ED B8
        // 80.
        out.push_back(static_cast<char>(0xE0 | (unit >> 12)));
        out.push_back(static_cast<char>(0x80 | ((unit >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (unit & 0x3F)));
    }
}

}  // namespace

std::string host_utf8(JNIEnv* env, const char* utf8) {
    if (is_eiffel_host(env)) return utf8;
    std::string modified;
    for (char16_t unit : text::utf8_to_utf16(utf8)) append_modified_utf8(modified, unit);
    return modified;
}

bool describe_host_exception(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionDescribe();
    env->ExceptionClear();
    return true;
}
