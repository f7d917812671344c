/*
 * Looks a host class up under the name as given and, if that raises an exception and the name has
 * a bracket, once more under the respelled generic name. An exception from the second lookup stays
 * pending for the caller.
 */
#include "loomrun/cecil.h"

#include "host_table.h"

#include <array>
#include <cstring>
#include <string>
#include <string_view>

namespace {

constexpr std::size_t longest_generic_name = 1023;

bool starts_basic_type(std::string_view rest) {
    static constexpr std::array<std::string_view, 5> basic_types = {
        "INTEGER", "CHARACTER", "DOUBLE", "FLOAT", "BOOLEAN"};
    for (std::string_view type : basic_types)
        if (rest.starts_with(type)) return true;
    return false;
}

// HASH_TABLE[INTEGER,STRING] becomes HASH_TABLE[_INTEGER, STRING], as the Eiffel run time
// names its generic derivations.
std::string run_time_generic_name(std::string_view name) {
    std::string built;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        built += c == ',' ? std::string(", ") : std::string(1, c);
        // The type test looks past the character just appended, so the underscore lands directly
        // before the type. At the last character substr yields an empty view, which matches
        // nothing.
        if ((c == ',' || c == '[') && starts_basic_type(name.substr(i + 1))) built += '_';
    }
    return built;
}

}  // namespace

jclass cecil_find_class(JNIEnv* env, const char* class_name) {
    jclass found = env->FindClass(class_name);
    if (!env->ExceptionCheck() || std::strchr(class_name, '[') == nullptr) return found;
    // FindClass must not be called again while the first lookup's exception is pending.
    env->ExceptionClear();
    const std::string second = run_time_generic_name(class_name);
    if (second.size() > longest_generic_name) return nullptr;
    return env->FindClass(second.c_str());
}
