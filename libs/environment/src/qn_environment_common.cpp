#include "environment/qn_environment_common.h"

#include <windows.h>

std::optional<std::string> QN_ENVIRONMENT_COMMON::variable(const std::string& name) const {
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
