/*
 * Reads host arrays and their items over JNI and turns failures into plain empty answers. Two
 * templates hold the steps for whole arrays and for single elements; the integer and double
 * functions only supply the element types and the JNIEnv members to call. The array functions test
 * for a host exception after their JNI calls, so that none stays pending for the next one.
 * Positions count from 0 for every host, and the lower bound is a separate question.
 */
#include "host_arrays.h"

#include "loomrun/binding.h"

#include "host_table.h"

namespace {

// Every element of a basic array, lent by the host and given back unwritten.
template <typename Element, typename Typed, typename Get, typename Release>
std::vector<Element> elements_of(JNIEnv* env, jobject array, Get get, Release release) {
    // A null array has length 0, so it returns below before any element is asked for.
    const int32_t length = host_array_length(env, array);
    if (length == 0) return {};
    const auto typed = static_cast<Typed>(array);
    Element* elements = (env->*get)(typed, nullptr);
    if (take_host_exception(env) || elements == nullptr) return {};
    // The items are copied before the release, after which the lent pointer is no longer valid.
    std::vector<Element> items(elements, elements + length);
    (env->*release)(typed, elements, JNI_ABORT);
    take_host_exception(env);
    return items;
}

template <typename Element, typename Typed, typename Get>
std::optional<Element> element_at(JNIEnv* env, jobject array, int32_t position, Get get) {
    if (array == nullptr) return std::nullopt;
    Element value{};
    (env->*get)(static_cast<Typed>(array), position, 1, &value);
    // A position outside the array raises a host exception and so gives nothing: position 3 in an
    // array of three, for example.
    if (take_host_exception(env)) return std::nullopt;
    return value;
}

}  // namespace

int32_t host_array_length(JNIEnv* env, jobject array) {
    if (array == nullptr) return 0;
    const jsize length = env->GetArrayLength(static_cast<jarray>(array));
    return take_host_exception(env) ? 0 : length;
}

int32_t host_array_lower(JNIEnv* env, jobject array) {
    // A Java array has no such attribute, so other hosts get 0 without a lookup that would fail.
    if (array == nullptr || !is_eiffel_host(env)) return 0;
    const jclass array_class = env->GetObjectClass(array);
    if (take_host_exception(env) || array_class == nullptr) return 0;
    const jfieldID lower = env->GetFieldID(array_class, "lower", "I");
    if (take_host_exception(env) || lower == nullptr) return 0;
    const jint value = env->GetIntField(array, lower);
    return take_host_exception(env) ? 0 : value;
}

jobject host_array_item(JNIEnv* env, jobject array, int32_t position) {
    if (array == nullptr) return nullptr;
    const jobject item = env->GetObjectArrayElement(static_cast<jobjectArray>(array), position);
    // Null has three meanings here that the caller cannot tell apart: no array, a failed read, or
    // an item that is itself null.
    return take_host_exception(env) ? nullptr : item;
}

std::vector<int32_t> host_int_items(JNIEnv* env, jobject array) {
    return elements_of<jint, jintArray>(env, array, &JNIEnv::GetIntArrayElements, &JNIEnv::ReleaseIntArrayElements);
}

std::vector<double> host_double_items(JNIEnv* env, jobject array) {
    return elements_of<jdouble, jdoubleArray>(env, array, &JNIEnv::GetDoubleArrayElements,
                                              &JNIEnv::ReleaseDoubleArrayElements);
}

std::optional<int32_t> host_int_item(JNIEnv* env, jobject array, int32_t position) {
    return element_at<jint, jintArray>(env, array, position, &JNIEnv::GetIntArrayRegion);
}

std::optional<double> host_double_item(JNIEnv* env, jobject array, int32_t position) {
    return element_at<jdouble, jdoubleArray>(env, array, position, &JNIEnv::GetDoubleArrayRegion);
}

std::optional<int32_t> host_selection_value(JNIEnv* env, jobject selection, int32_t position) {
    if (!is_eiffel_host(env)) return host_int_item(env, selection, position);
    const jobject item = env->GetObjectArrayElement(static_cast<jobjectArray>(selection), position);
    if (take_host_exception(env)) return std::nullopt;
    // The pointer's bits are the number: index 5 arrives as the address 5. It must not be used as
    // a reference.
    return static_cast<int32_t>(reinterpret_cast<intptr_t>(item));
}

std::optional<std::u16string> host_item_text(JNIEnv* env, jobject item) {
    if (item == nullptr) return std::nullopt;
    const char16_t* text = loomrun_get_native_string(env, static_cast<jstring>(item));
    // An item without readable text gives an empty string, which differs from the nothing of a
    // null item.
    return std::u16string(text != nullptr ? text : u"");
}
