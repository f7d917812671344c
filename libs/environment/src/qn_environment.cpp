#include "environment/qn_environment.h"

#include <unistd.h>

#include <algorithm>
#include <string_view>

namespace {

char ascii_upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool equal_ignoring_ascii_case(std::string_view left, std::string_view right) {
    return std::ranges::equal(left, right, {}, ascii_upper, ascii_upper);
}

}  // namespace

QN_ENVIRONMENT::QN_ENVIRONMENT() : block_(nullptr) {}

QN_ENVIRONMENT::QN_ENVIRONMENT(const char* const* block) : block_(block) {}

std::optional<std::string> QN_ENVIRONMENT::env_item(const std::string& name) const {
    if (auto found = variable(name)) return found;
    return value(name);
}

std::optional<std::string> QN_ENVIRONMENT::variable(const std::string& name) const {
    // environ moves when the process changes its environment, so it is read at every call.
    const char* const* entries = block_ ? block_ : environ;
    std::optional<std::string_view> chosen;
    for (; entries && *entries; ++entries) {
        std::string_view entry = *entries;
        auto equals = entry.find('=');
        if (equals == std::string_view::npos) continue;
        auto entry_name = entry.substr(0, equals);
        auto entry_value = entry.substr(equals + 1);
        if (entry_name == name) {
            chosen = entry_value;
            break;
        }
        if (!chosen && equal_ignoring_ascii_case(entry_name, name)) chosen = entry_value;
    }
    if (!chosen || chosen->empty()) return std::nullopt;
    return std::string(*chosen);
}
