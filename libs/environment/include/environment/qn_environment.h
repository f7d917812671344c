#pragma once

#include "environment/qn_registry.h"

#include <optional>
#include <string>

// Settings of the environment: a process environment variable, else the registry value of
// the same name, else the folder of the program's own tree. Nothing is cached, so every call
// sees the current state.
class QN_ENVIRONMENT : public QN_REGISTRY {
public:
    // The tree of the running program.
    QN_ENVIRONMENT();
    // The tree of the program at `program_path`.
    explicit QN_ENVIRONMENT(const std::string& program_path);

    // The variable is read through GetEnvironmentVariableA, so its name compares without regard
    // to ASCII case and an empty value counts as absent.
    std::optional<std::string> env_item(const std::string& name) const;
    // The process environment variable alone, by the same rule.
    std::optional<std::string> variable(const std::string& name) const;
    // QN_Bin, QN_LIB and QN_Data, in any case, name the bin, lib and data folders of the tree
    // whose bin folder holds the program; nothing for other names or a program outside a tree.
    std::optional<std::string> tree_folder(const std::string& name) const;

private:
    std::optional<std::string> tree_;
};
