/*
 * Converts between the values host features work with and the typed forms of the JNI table. Going
 * out, to_jni visits whichever alternative the value holds; coming in, from_jni goes by the
 * declared kind of the attribute. Numbers in both directions share number_from, while strings and
 * objects travel as handles. A pairing of kind and form that makes no sense throws a TableError.
 */
#include "value_conversion.hpp"

#include "errors.hpp"
#include "jni_types.hpp"
#include "object_access.hpp"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>

namespace corerun {
namespace {

// Only these two forms can carry a handle: jobject directly and jint as the handle's number.
template <typename J>
constexpr bool is_handle_form = std::is_same_v<J, jint> || std::is_same_v<J, jobject>;

// Out-of-range reals saturate instead of invoking undefined behaviour; NaN gives 0.
template <typename N>
N number_from_real(double real) {
    if constexpr (std::is_floating_point_v<N>) {
        return static_cast<N>(real);
    } else {
        // NaN compares false with both limits, so without this test it would fall through to the
        // cast.
        if (std::isnan(real)) return 0;
        if (real <= static_cast<double>(std::numeric_limits<N>::min()))
            return std::numeric_limits<N>::min();
        // The comparison includes equality because the largest 64-bit integer rounds up to 2^63 as
        // a double, which no longer fits. For a jint, 3e9 gives 2147483647.
        if (real >= static_cast<double>(std::numeric_limits<N>::max()))
            return std::numeric_limits<N>::max();
        return static_cast<N>(real);
    }
}

// Integers wrap to the target width, as C++ conversions do.
template <typename N, typename V>
N number_from(V value) {
    // Comparing with zero keeps 256 and 0.5 true; a plain cast to the 8-bit jboolean would make
    // both 0.
    if constexpr (std::is_same_v<N, jboolean>)
        return value != 0 ? JNI_TRUE : JNI_FALSE;
    else if constexpr (std::is_floating_point_v<V>)
        return number_from_real<N>(static_cast<double>(value));
    else if constexpr (std::is_same_v<V, char>)
        return static_cast<N>(static_cast<unsigned char>(value));
    else
        return static_cast<N>(value);
}

template <typename J>
[[noreturn]] void wrong_form(Kind kind) {
    throw TableError(detail::kind_name(kind) + " value does not go through the " +
                     std::string(JniType<J>::name) + " form");
}

template <typename J>
J handle_as(jobject handle) {
    if constexpr (std::is_same_v<J, jobject>)
        return handle;
    else
        return handle_id(handle);
}

template <typename J>
Value number_as_kind(J value, Kind declared) {
    switch (declared) {
    case Kind::integer: return number_from<std::int32_t>(value);
    case Kind::boolean: return value != 0;
    // Goes through a 32-bit integer first, so reals saturate before the low byte is kept: 300.7
    // becomes 300, then 44.
    case Kind::character: return static_cast<char>(number_from<std::int32_t>(value) & 0xFF);
    case Kind::real: return static_cast<float>(value);
    case Kind::double_precision: return static_cast<double>(value);
    default: break;
    }
    // Strings, references and pointers end here, since a plain number cannot stand for them.
    wrong_form<J>(declared);
}

}  // namespace

template <typename J>
J to_jni(Value value) {
    // Relies on the alternatives of Value standing in the same order as the enumerators of Kind.
    const auto kind = static_cast<Kind>(value.index());
    return std::visit(
        [kind](auto& held) -> J {
            using V = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<V, std::monostate>) {
                return J{};
            } else if constexpr (std::is_same_v<V, std::string> || std::is_same_v<V, Object*>) {
                if constexpr (!is_handle_form<J>)
                    wrong_form<J>(kind);
                else if constexpr (std::is_same_v<V, std::string>)
                    return handle_as<J>(make_string(std::move(held)));
                else
                    return handle_as<J>(handle_for(held));
            } else if constexpr (std::is_same_v<V, const void*> || std::is_same_v<J, jobject>) {
                // Pointers leave through no form at all, and numbers not through the Object form,
                // where a caller would take them for handles.
                wrong_form<J>(kind);
            } else {
                return number_from<J>(held);
            }
        },
        value);
}

template <typename J>
Value from_jni(J value, Kind declared) {
    if constexpr (std::is_same_v<J, jobject>) {
        return value_of_handle(value, declared);
    } else if constexpr (std::is_same_v<J, jint>) {
        // The declared kind decides whether an integer is a handle or a number; 0 becomes the null
        // handle and so an empty string or a void reference.
        if (declared == Kind::string || declared == Kind::reference)
            return value_of_handle(to_jobject(static_cast<jint>(value)), declared);
        return number_as_kind(value, declared);
    } else {
        return number_as_kind(value, declared);
    }
}

Value value_of_handle(jobject handle, Kind declared) {
    switch (declared) {
    case Kind::string:
        if (handle == nullptr) return std::string();
        return string_text(handle);
    case Kind::reference:
        if (handle == nullptr) return static_cast<Object*>(nullptr);
        return resolve_object(handle).object;
    case Kind::pointer: return static_cast<const void*>(handle);
    default: throw TableError("handles do not give " + detail::kind_name(declared) + " values");
    }
}

// The templates are only declared in the header, so a form missing from this list would leave its
// callers without a definition at link time.
#define CORERUN_CONVERSIONS(J)   \
    template J to_jni<J>(Value); \
    template Value from_jni<J>(J, Kind);
CORERUN_CONVERSIONS(jobject)
CORERUN_CONVERSIONS(jboolean)
CORERUN_CONVERSIONS(jbyte)
CORERUN_CONVERSIONS(jchar)
CORERUN_CONVERSIONS(jshort)
CORERUN_CONVERSIONS(jint)
CORERUN_CONVERSIONS(jlong)
CORERUN_CONVERSIONS(jfloat)
CORERUN_CONVERSIONS(jdouble)
#undef CORERUN_CONVERSIONS

}  // namespace corerun
