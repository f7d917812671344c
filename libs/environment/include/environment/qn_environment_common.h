#pragma once

#include <optional>
#include <string>

// The process environment of the platform.
class QN_ENVIRONMENT_COMMON {
public:
    // The variable is read through GetEnvironmentVariableA, so its name compares without regard
    // to ASCII case and an empty value counts as absent.
    std::optional<std::string> variable(const std::string& name) const;
};
