#pragma once

#include "model/ews_class_base.h"
#include "model/ews_cluster_base.h"
#include "model/ews_lib.h"

#include <corerun/object.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class EWS_COCLASS_BASE;
class EWS_INTERFACE_BASE;
class EWS_ROOT_CLASS;
class EWS_MODEL_SERVER;

// The new project: name, folder, target kind, libraries, clusters with their classes and the
// root class, and its generation into files.
class EWS_PROJECT : public corerun::Object {
public:
    static constexpr int ews_target_exe_console = 0;
    static constexpr int ews_target_exe_window = 1;
    static constexpr int ews_target_dll = 2;
    static constexpr int ews_target_com = 3;
    static constexpr int ews_target_precomp_lib = 4;

    // `server` must outlive the project.
    explicit EWS_PROJECT(EWS_MODEL_SERVER& server);
    // Classes and their clusters hold each other; the project lets go of both.
    ~EWS_PROJECT();
    EWS_PROJECT(const EWS_PROJECT&) = delete;
    EWS_PROJECT& operator=(const EWS_PROJECT&) = delete;

    EWS_MODEL_SERVER& server() const;

    const std::string& name() const;
    // Blanks become "_".
    void set_name(const std::string& name);
    const std::string& path() const;
    // The project's own cluster, while it is in the project folder, moves with it.
    void set_path(std::string path);
    int target() const;
    void set_target(int target);
    const std::shared_ptr<EWS_ROOT_CLASS>& root() const;
    std::vector<EWS_LIB>& used_libraries();
    // By name, case-sensitively.
    const std::vector<ClusterRef>& clusters() const;

    // Name and path given, the name an identifier.
    bool is_valid() const;
    // Why the project cannot take its name when it uses the libraries, or nothing: a reserved
    // word of Eiffel cannot name the system, and the project's own cluster, named after it,
    // would keep out a library's cluster of that name. Names are compared without regard to
    // letter case, as Eiffel compares them.
    std::optional<std::string> name_refusal(const std::vector<EWS_LIB>& libraries) const;
    std::string exe_name() const;
    std::string esd_target() const;

    // Makes the root class fit the target; called whenever the project page is accepted.
    void reset_root();
    // The project's cluster of its own name, or a new one in the project folder.
    ClusterRef root_cluster();

    // A new cluster whose name is taken is refused with message 5; a library cluster is ignored.
    void add_cluster(ClusterRef cluster);
    void delete_cluster(std::size_t position);
    ClusterRef get_cluster(const std::string& name) const;
    bool has_class(const EWS_CLASS_BASE& c) const;
    ClassRef get_class(const std::string& name) const;
    // Files a class the wizard writes into the project's cluster of its cluster's name.
    void add_class(ClassRef c);
    void change_class(ClassRef c);
    void delete_class(ClassRef c);
    void remove_class(ClassRef c);
    std::vector<std::shared_ptr<EWS_COCLASS_BASE>> co_classes() const;
    std::vector<std::shared_ptr<EWS_INTERFACE_BASE>> avalable_interfaces() const;

    std::string esd_clusters() const;
    std::optional<std::string> get_calback_text() const;
    std::string generating_info() const;
    // Writes every file of the project and answers how many errors were recorded meanwhile.
    // With a name that is no identifier nothing is written. No option is defined, so `gen_opt`
    // changes nothing.
    int generate(int gen_opt = 0);
    void generate_esd_d();
    void generate_esd_f();

private:
    void generate_esd(const std::string& template_name, const std::string& file_name);
    // Reports every name that would make a file escape its folder or break a script.
    bool names_are_valid();
    void replace_root(std::shared_ptr<EWS_ROOT_CLASS> new_root);

    EWS_MODEL_SERVER& server_;
    std::string name_;
    std::string path_ = "New Project";
    int target_ = ews_target_com;
    std::shared_ptr<EWS_ROOT_CLASS> root_;
    std::vector<EWS_LIB> used_libraries_;
    std::vector<ClusterRef> clusters_;
};
