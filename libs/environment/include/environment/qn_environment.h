#pragma once

#include "environment/qn_registry.h"

#include <optional>
#include <string>

// Settings of the environment: a process environment variable, else the registry value of
// the same name. Nothing is cached, so every call sees the current state.
class QN_ENVIRONMENT : public QN_REGISTRY {
public:
    // Reads the process environment as it is at each call.
    QN_ENVIRONMENT();
    // Reads `block`, a null-terminated array of "NAME=value" entries that the caller keeps alive
    // and may change between calls.
    explicit QN_ENVIRONMENT(const char* const* block);

    // Names compare without regard to ASCII case, as on the original platform; an entry of
    // exactly that name wins over one that differs in case. An empty value counts as absent.
    std::optional<std::string> env_item(const std::string& name) const;

private:
    std::optional<std::string> variable(const std::string& name) const;

    const char* const* block_;
};
