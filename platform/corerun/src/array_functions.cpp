/*
 * Implements the table's array functions on top of Array objects: length, single items, lent
 * element buffers, region copies and creation. Each body runs inside table_call and signals a
 * wrong handle type, range or mode by throwing TableError. Getting elements lends a copy that the
 * runtime's leases keep; the matching release finds it by address and, depending on the mode,
 * copies it back into the array. install_array_functions puts them all into the table.
 */
#include "errors.hpp"
#include "jni_types.hpp"
#include "object_access.hpp"
#include "runtime.hpp"
#include "strict_mode.hpp"
#include "table_areas.hpp"
#include "table_call.hpp"

#include <corerun/array.hpp>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace corerun {
namespace {

// The table's typed array functions and the arrays they serve.
template <typename J>
struct ArrayOf;
template <>
struct ArrayOf<jint> {
    using Handle = jintArray;
    using Item = std::int32_t;
};
template <>
struct ArrayOf<jdouble> {
    using Handle = jdoubleArray;
    using Item = double;
};
// Table bytes are jbyte and items are char, so copying converts them one at a time.
template <>
struct ArrayOf<jbyte> {
    using Handle = jbyteArray;
    using Item = char;
};

// Buffers are lent for jint and jdouble only; another element type needs its own leases and a
// branch here.
template <typename J>
Leases<J>& element_leases() {
    if constexpr (std::is_same_v<J, jint>)
        return runtime().int_elements;
    else
        return runtime().double_elements;
}

// The class is noted before the item type is checked, so the call knows it even when that check
// then fails.
const Entry& array_entry(TableCall& call, jobject handle) {
    const Entry& entry = resolve_object(handle);
    call.note_class(entry.object_class->name());
    return entry;
}

// Accepts an array of any item type, for functions that do not depend on it; items_of insists on
// one.
detail::ArrayBase& resolve_array(TableCall& call, jobject handle) {
    const Entry& entry = array_entry(call, handle);
    auto* array = dynamic_cast<detail::ArrayBase*>(entry.object);
    if (array == nullptr) throw TableError(entry.object_class->name() + " object is no array");
    return *array;
}

// Answers the array's own vector, so writes through it change the array. The item type must match
// exactly: asking for jint items of an ARRAY[_DOUBLE] throws.
template <typename J>
auto& items_of(TableCall& call, jobject handle) {
    using Item = typename ArrayOf<J>::Item;
    const Entry& entry = array_entry(call, handle);
    auto* array = dynamic_cast<Array<Item>*>(entry.object);
    if (array == nullptr)
        throw TableError(entry.object_class->name() + " object is no " +
                         detail::array_class_name<Item>());
    return array->items();
}

// The sum is formed in 64 bits, so start 2147483647 with length 1 gives 2147483648 and is refused
// instead of overflowing. An empty region right at the end, such as 3 + 0 of 3 items, is accepted.
void check_region(jsize start, jsize length, std::size_t count) {
    if (start < 0 || length < 0 || std::int64_t{start} + length > static_cast<std::int64_t>(count))
        throw TableError("region " + std::to_string(start) + " + " + std::to_string(length) +
                         " outside the " + std::to_string(count) + " items");
}

jsize JNICALL GetArrayLength(JNIEnv*, jarray array) {
    return table_call<jsize>({"GetArrayLength"}, Permit::ordinary,
                             [&](TableCall& call) { return resolve_array(call, array).count(); });
}

// Items of basic arrays come as the values themselves, so that an ARRAY[_INTEGER] of
// selected indices reads like an array of objects.
jobject JNICALL GetObjectArrayElement(JNIEnv*, jobjectArray array, jsize position) {
    return table_call<jobject>({"GetObjectArrayElement"}, Permit::ordinary, [&](TableCall& call) {
        const detail::ArrayBase& items = resolve_array(call, array);
        // A region of length 1 checks a single position: of 3 items, position 2 passes (2 + 1 = 3)
        // and position 3 fails.
        check_region(position, 1, static_cast<std::size_t>(items.count()));
        return std::visit(
            [](auto&& item) -> jobject {
                using V = std::decay_t<decltype(item)>;
                // Integers and characters travel in the bits of the handle itself, so integer 7
                // comes back as the pointer value 7 and must not be used as an object. A char
                // passes through unsigned char first, so that one holding -1 arrives as 255
                // instead of being sign-extended.
                if constexpr (std::is_same_v<V, std::int32_t>)
                    return reinterpret_cast<jobject>(static_cast<std::intptr_t>(item));
                else if constexpr (std::is_same_v<V, char>)
                    return reinterpret_cast<jobject>(
                        static_cast<std::intptr_t>(static_cast<unsigned char>(item)));
                else if constexpr (std::is_same_v<V, std::string>)
                    return make_string(std::move(item));
                else if constexpr (std::is_same_v<V, Object*>)
                    return handle_for(item);
                else
                    throw TableError("the items are no objects");
            },
            items.item_at(position));
    });
}

template <typename J>
J* JNICALL get_elements(JNIEnv*, typename ArrayOf<J>::Handle array, jboolean* is_copy) {
    return table_call<J*>({"Get", JniType<J>::name, "ArrayElements"}, Permit::ordinary,
                          [&](TableCall& call) {
                              // The caller works on a copy, which is why is_copy is set to
                              // JNI_TRUE; changes reach the array only through a later release or
                              // commit. The lease records the array's handle id, not its address.
                              const auto& items = items_of<J>(call, array);
                              if (is_copy != nullptr) *is_copy = JNI_TRUE;
                              return element_leases<J>().lend(
                                  handle_id(array), std::vector<J>(items.begin(), items.end()));
                          });
}

template <typename J>
void write_back(TableCall& call, const typename Leases<J>::Lease& lease) {
    // The owner is resolved again from its handle, because the array may have changed or gone
    // since the buffer was lent.
    auto& items = items_of<J>(call, to_jobject(lease.owner));
    // The array may have another size by now. Lent with 5 items and shrunk to 3, it takes the
    // first 3; grown to 8, it keeps its last 3 as they are.
    const std::size_t count = std::min(items.size(), lease.items.size());
    std::copy_n(lease.items.begin(), count, items.begin());
}

// Mode 0 writes back and frees, JNI_COMMIT writes back, JNI_ABORT frees without writing.
template <typename J>
void JNICALL release_elements(JNIEnv*, typename ArrayOf<J>::Handle, J* elements, jint mode) {
    // Permitted while an exception is pending, so that a caller can give its buffer back on an
    // error path. The array argument is ignored, as the lease knows its owner.
    table_call<void>({"Release", JniType<J>::name, "ArrayElements"}, Permit::while_pending,
                     [&](TableCall& call) {
                         // Checked before the lease is touched, so after a bad mode the buffer can
                         // still be released properly.
                         if (mode != 0 && mode != JNI_COMMIT && mode != JNI_ABORT)
                             throw TableError("release mode " + std::to_string(mode));
                         Leases<J>& leases = element_leases<J>();
                         const auto* lent = leases.find(elements);
                         // An address without a lease, released earlier or never lent, is reported
                         // and the call ends without a TableError.
                         if (lent == nullptr) {
                             report(call.name().text() + ": double release of a buffer");
                             return;
                         }
                         // The lease stays, so the same buffer can be changed, committed again and
                         // finally released.
                         if (mode == JNI_COMMIT) {
                             write_back<J>(call, *lent);
                             return;
                         }
                         // The lease is taken out before writing back, so it is gone even if
                         // write_back throws, and a second release of the same address finds
                         // nothing.
                         const auto lease = leases.take(elements);
                         if (mode == 0) write_back<J>(call, *lease);
                     });
}

// Copies straight into the caller's buffer, so there is no lease and nothing to release.
template <typename J>
void JNICALL get_region(JNIEnv*, typename ArrayOf<J>::Handle array, jsize start, jsize length,
                        J* buffer) {
    table_call<void>({"Get", JniType<J>::name, "ArrayRegion"}, Permit::ordinary,
                     [&](TableCall& call) {
                         const auto& items = items_of<J>(call, array);
                         check_region(start, length, items.size());
                         // A null buffer is accepted for an empty region, where nothing is copied.
                         if (buffer == nullptr && length > 0) throw TableError("no buffer");
                         std::copy_n(items.begin() + start, length, buffer);
                     });
}

template <typename J>
void JNICALL set_region(JNIEnv*, typename ArrayOf<J>::Handle array, jsize start, jsize length,
                        const J* buffer) {
    table_call<void>({"Set", JniType<J>::name, "ArrayRegion"}, Permit::ordinary,
                     [&](TableCall& call) {
                         auto& items = items_of<J>(call, array);
                         // Range and buffer are both checked before the first write, so a refused
                         // call leaves every item unchanged.
                         check_region(start, length, items.size());
                         if (buffer == nullptr && length > 0) throw TableError("no buffer");
                         std::copy_n(buffer, length, items.begin() + start);
                     });
}

// A new array of the innermost frame, lower bound 1, every item 0.
template <typename J>
typename ArrayOf<J>::Handle JNICALL new_array(JNIEnv*, jsize length) {
    using Handle = typename ArrayOf<J>::Handle;
    using Typed = Array<typename ArrayOf<J>::Item>;
    return table_call<Handle>(
        {"New", JniType<J>::name, "Array"}, Permit::ordinary, [&](TableCall& call) {
            // Must come before the vector is sized, since a negative length would convert to a
            // huge unsigned count.
            if (length < 0) throw TableError("length " + std::to_string(length));
            // Needs the array class of this item type to be registered already.
            const HostClass& host_class = *runtime().registry.class_of(typeid(Typed));
            call.note_class(host_class.name());
            // The parentheses make this a count of zeroed items; braces would give an integer
            // array a single item holding the length.
            auto array = std::make_unique<Typed>(1, std::vector<typename ArrayOf<J>::Item>(length));
            // Ownership of the array passes to make_local, and the caller receives only its
            // handle.
            return static_cast<Handle>(make_local(std::move(array), host_class));
        });
}

}  // namespace

// A get-elements function and its release belong together, because both use the leases of the same
// element type. Byte arrays can be created and filled here but lend no buffers.
void install_array_functions(JNINativeInterface_& table) {
    table.GetArrayLength = GetArrayLength;
    table.GetObjectArrayElement = GetObjectArrayElement;
    table.GetIntArrayElements = get_elements<jint>;
    table.ReleaseIntArrayElements = release_elements<jint>;
    table.GetIntArrayRegion = get_region<jint>;
    table.SetIntArrayRegion = set_region<jint>;
    table.NewIntArray = new_array<jint>;
    table.GetDoubleArrayElements = get_elements<jdouble>;
    table.ReleaseDoubleArrayElements = release_elements<jdouble>;
    table.GetDoubleArrayRegion = get_region<jdouble>;
    table.NewByteArray = new_array<jbyte>;
    table.SetByteArrayRegion = set_region<jbyte>;
}

}  // namespace corerun
