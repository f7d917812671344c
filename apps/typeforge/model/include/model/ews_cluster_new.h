#pragma once

#include "model/ews_cluster_base.h"

#include <optional>
#include <string>

class EWS_MODEL_SERVER;

// A cluster the wizard creates: a folder with class files, a registry script and its batch file.
class EWS_CLUSTER_NEW : public EWS_CLUSTER_BASE {
public:
    // `server` must outlive the cluster.
    EWS_CLUSTER_NEW(EWS_MODEL_SERVER& server, std::string name, const std::optional<std::string>& path,
                    Classes classes = {});

    std::string name() const override;
    std::optional<std::string> path() const override;
    const Classes& classes() const override;
    // The name must be an identifier too, as it names the registry script.
    bool is_valid() const override;

    void set_name(std::string name);
    // Stored absolute.
    void set_path(const std::optional<std::string>& path);

    // A class the cluster already holds by name is refused, with message 4 for a class the
    // wizard writes.
    void add_class(ClassRef c);
    void delete_class(const EWS_CLASS_BASE& c);
    // Puts `c` in the place of the class of its name, whose dependents leave with it.
    void change_class(ClassRef c);
    // Classes hold their cluster, so the project lets go of them this way when it ends.
    void clear_classes();

    std::string reg_file_name() const;
    std::string bat_file_name() const;
    std::string generating_info() const override;
    // A folder or file that cannot be made is reported and the rest is still written.
    void generate() override;

private:
    EWS_MODEL_SERVER& server_;
    std::string name_;
    std::optional<std::string> path_;
    Classes classes_;
};
