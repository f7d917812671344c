/*
 * Recognizes literal links and reads their values into a HostValue. The item's tag picks the union
 * member that is filled, and a caller may demand a certain tag. The flag in the result is true
 * only when a new Java string was made, which tells a host reference apart from a plain value or a
 * pointer to the base's text.
 */
#include "loomrun/JavaXCP.h"
#include "loomrun/cecil.h"
#include "loomrun/link_signs.h"

#include "host_table.h"
#include "link_reading.h"

bool loomrun_internal_is_literal(ItemHandle link) {
    if (link == nullptr) fail("InternalError (loomrun_internal_is_literal).\nHandle is Void");
    return kind_letter(link) == 'L';
}

namespace {

WalkResult host_string_literal(JNIEnv* env, const char* text) {
    HostValue value = zero_value();
    // A null text is no failure: it gives a zero value with a false flag, as there is no reference
    // to release.
    if (text == nullptr) return {value, false};
    // A host exception left pending fails the string, as it would after the call.
    if (take_host_exception(env)) throw CFeatureException("Can't get literal ", text);
    value.l = env->NewStringUTF(host_utf8(env, text).c_str());
    if (take_host_exception(env)) throw CFeatureException("Can't get literal ", text);
    // NewStringUTF can fail with an exception or with a bare null; each raises its own exception
    // type, so both are checked.
    if (value.l == nullptr) throw CDescriptionException("Can't get literal ", text);
    return {value, true};
}

}  // namespace

WalkResult loomrun_internal_get_literal_value(JNIEnv* env, ItemHandle link, ValueKind expected,
                                              bool as_host_string) {
    // Called only for its failure: a link without a kind letter stops here, before the literal is
    // looked up.
    kind_letter(link);
    ItemHandle literal = vlf_get_prop(link, VL_LITERAL);
    if (literal == nullptr)
        fail("InternalError (loomrun_internal_get_literal_value).\nLiteral handle is Void");
    const ValueKind kind = vlf_get_item_tag(literal);
    // An expected tag of 0 accepts any kind; otherwise the tags must be equal, with no conversion
    // between, say, integer and double.
    if (expected != 0 && expected != kind) fail("Uncompatible tags");
    HostValue value = zero_value();
    switch (kind) {
    case VL_KIND_INTEGER: value.i = vlf_get_prop_int(literal); break;
    case VL_KIND_BOOLEAN: value.z = static_cast<jboolean>(vlf_get_prop_boo(literal)); break;
    case VL_KIND_CHARACTER:
        // The character is widened with its sign whatever the platform's char is: the byte 0xE9
        // becomes -23, not 233.
        value.s = static_cast<jshort>(static_cast<signed char>(vlf_get_prop_char(literal)));
        break;
    case VL_KIND_DOUBLE: value.d = vlf_get_prop_double(literal); break;
    case VL_KIND_STRING:
        if (as_host_string) return host_string_literal(env, vlf_get_prop_str(literal));
        // The text stays the form base's; it is valid while the base is open.
        value.l = reinterpret_cast<jobject>(const_cast<char*>(vlf_get_prop_str(literal)));
        break;
    default: fail("Unknown literal value");
    }
    return {value, false};
}
