#pragma once

#include "model/ews_cluster_base.h"

#include <string>

// A cluster of a library of the environment; its path begins with "$" and a variable's name.
class EWS_EXISTING_CLUSTER : public EWS_CLUSTER_BASE {
public:
    EWS_EXISTING_CLUSTER(std::string name, std::string path, Classes classes = {});

    std::string name() const override;
    std::optional<std::string> path() const override;
    const Classes& classes() const override;
    // Libraries are never written.
    void generate() override;
    std::string generating_info() const override;

    void set_name(std::string name);
    void set_path(std::string path);
    void set_classes(Classes classes);

private:
    std::string name_;
    std::string path_;
    Classes classes_;
};
