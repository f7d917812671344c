#include "environment/qn_environment.h"

#include <windows.h>

std::optional<std::string> QN_ENVIRONMENT::env_item(const std::string& name) const {
    if (auto found = variable(name)) return found;
    return value(name);
}

std::optional<std::string> QN_ENVIRONMENT::variable(const std::string& name) const {
    std::string text;
    // A too small buffer answers the size needed, which may grow again before the next call.
    for (;;) {
        const auto size = static_cast<DWORD>(text.size());
        const DWORD copied = GetEnvironmentVariableA(name.c_str(), text.data(), size);
        if (copied == 0) return std::nullopt;
        text.resize(copied);
        if (copied < size) return text;
    }
}
