/*
 * Maps a JNI type at compile time to the word that stands for it in JNI function names, so a
 * template over the type can spell the name of the function it implements: "Get", the word for
 * jint and "Field" give GetIntField. The primary template has no definition, so asking for a type
 * without a specialization fails to compile.
 */
#pragma once

#include <jni.h>

#include <string_view>

namespace corerun {

// The type word of the typed table functions: GetIntField, CallVoidMethodA ...
template <typename J>
struct JniType;
template <> struct JniType<void> { static constexpr std::string_view name = "Void"; };
template <> struct JniType<jobject> { static constexpr std::string_view name = "Object"; };
template <> struct JniType<jboolean> { static constexpr std::string_view name = "Boolean"; };
template <> struct JniType<jbyte> { static constexpr std::string_view name = "Byte"; };
template <> struct JniType<jchar> { static constexpr std::string_view name = "Char"; };
template <> struct JniType<jshort> { static constexpr std::string_view name = "Short"; };
template <> struct JniType<jint> { static constexpr std::string_view name = "Int"; };
template <> struct JniType<jlong> { static constexpr std::string_view name = "Long"; };
template <> struct JniType<jfloat> { static constexpr std::string_view name = "Float"; };
template <> struct JniType<jdouble> { static constexpr std::string_view name = "Double"; };

}  // namespace corerun
