/*
 * Copies host strings into UTF-16 blocks and makes host strings from UTF-16 text. Both directions
 * split on is_eiffel_host: an Eiffel host exchanges UTF-8 through the UTF calls, while a JVM
 * exchanges UTF-16 units directly, which keeps its modified UTF-8 out of the conversion.
 */
#include "host_strings.h"

#include "loomrun/JavaXCP.h"
#include "loomrun/string_conversions.h"

#include "host_table.h"

#include "text/utf.h"

#include <cstring>
#include <string>
#include <string_view>

namespace {

// The count excludes the terminator, which is added here, so empty text still gives a block of one
// zero unit. A failed allocation gives a null block.
WideText copy_units(const char16_t* units, std::size_t count) {
    WideText block(static_cast<char16_t*>(std::malloc((count + 1) * sizeof(char16_t))));
    if (!block) return block;
    std::memcpy(block.get(), units, count * sizeof(char16_t));
    block[count] = 0;
    return block;
}

}  // namespace

WideText read_host_string(JNIEnv* env, jstring string) {
    if (string == nullptr) return nullptr;
    if (is_eiffel_host(env)) {
        // This length is in bytes, while GetStringLength below counts UTF-16 units.
        const jsize length = env->GetStringUTFLength(string);
        const char* bytes = env->GetStringUTFChars(string, nullptr);
        const std::u16string converted = text::utf8_to_utf16(std::string_view(bytes, length));
        env->ReleaseStringUTFChars(string, bytes);
        return copy_units(converted.data(), converted.size());
    }
    const jsize length = env->GetStringLength(string);
    const jchar* units = env->GetStringChars(string, nullptr);
    // The units belong to the host until they are released, so the copy has to come first.
    WideText block = copy_units(reinterpret_cast<const char16_t*>(units), length);
    env->ReleaseStringChars(string, units);
    return block;
}

jstring make_host_string(JNIEnv* env, const char16_t* text, const char* failure) {
    // Converted before anything can fail, because each exception thrown below carries the text as
    // UTF-8, also for a JVM.
    const Utf8Text utf8(wide_to_utf8(text));
    // A host exception left pending fails the string, as it would after the call.
    if (take_host_exception(env)) throw CFeatureException(failure, utf8.get());
    jstring made = is_eiffel_host(env)
                       ? env->NewStringUTF(utf8.get())
                       : env->NewString(reinterpret_cast<const jchar*>(text),
                                        static_cast<jsize>(std::char_traits<char16_t>::length(text)));
    // The exception is tested before the null result, since a failing call may leave both and the
    // two cases throw different types.
    if (take_host_exception(env)) throw CFeatureException(failure, utf8.get());
    if (made == nullptr) throw CDescriptionException(failure, utf8.get());
    return made;
}
