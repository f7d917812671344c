#pragma once

#include "environment/qn_registry.h"

#include <optional>
#include <string>

// Settings of the environment: a process environment variable, else the registry value of
// the same name. Nothing is cached, so every call sees the current state.
class QN_ENVIRONMENT : public QN_REGISTRY {
public:
    // The variable is read through GetEnvironmentVariableA, so its name compares without regard
    // to ASCII case and an empty value counts as absent.
    std::optional<std::string> env_item(const std::string& name) const;
    // The process environment variable alone, by the same rule.
    std::optional<std::string> variable(const std::string& name) const;
};
