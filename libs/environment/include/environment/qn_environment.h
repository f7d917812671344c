#pragma once

#include "environment/qn_environment_common.h"
#include "environment/qn_registry.h"

#include <optional>
#include <string>

// Settings of the environment: a process environment variable, else the registry value of
// the same name, else the folder of the program's own tree. Nothing is cached, so every call
// sees the current state.
class QN_ENVIRONMENT : public QN_REGISTRY, public QN_ENVIRONMENT_COMMON {
public:
    // The tree of the running program.
    QN_ENVIRONMENT();
    // The tree of the program at `program_path`.
    explicit QN_ENVIRONMENT(const std::string& program_path);

    // The process environment variable, else the registry value, else the tree's folder. Names
    // compare without regard to ASCII case and an empty variable counts as absent.
    std::optional<std::string> env_item(const std::string& name) const;
    // QN_Bin, QN_LIB and QN_Data, in any case, name the bin, lib and data folders of the tree
    // whose bin folder holds the program; nothing for other names or a program outside a tree.
    std::optional<std::string> tree_folder(const std::string& name) const;

private:
    std::optional<std::string> tree_;
};
