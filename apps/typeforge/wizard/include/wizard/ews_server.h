#pragma once

#include "model/ews_coclass_implementation.h"
#include "model/ews_existing_cluster.h"
#include "model/ews_interface_base.h"
#include "model/ews_model_server.h"
#include "model/gtlb_int_name.h"

#include "messages/parameter.h"

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

class EWS_COCLASS;
class EWS_PROJECT;
class EWS_SELECT_INTERFACE_WIDGET;
class EXECUTION_SERVER;
class HELP_SERVER;

using InterfaceNames = std::unordered_set<GTLB_INT_NAME, GTLB_INT_NAME::Hash>;

// The services of one run of the wizard: the model's, and the COM binding library as the pages
// offer it (its interface names, clusters and control categories), each made on first use.
class EWS_SERVER : public EWS_MODEL_SERVER {
public:
    explicit EWS_SERVER(GuidSource guids = {});
    ~EWS_SERVER();

    // The caption of the wizard's boxes.
    static constexpr const char* caption = "Project Wisard";

    // Whether the template folder exists. Without it the wizard could generate nothing, so it
    // says so once, in a box naming the folder, and sets exit status 1.
    bool has_templates();

    HELP_SERVER& hlp();
    EXECUTION_SERVER& exe();

    // Makes a wizard page and keeps it for the rest of the run: pages lead back to the
    // neighbours that made them, and their forms open inside one another's callbacks. A dialog
    // is owned by the routine that shows it, as its form closes before it returns.
    template <class T, class... Arguments>
    std::shared_ptr<T> make(Arguments&&... arguments) {
        auto made = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        kept_.push_back(made);
        return made;
    }

    // The names of interfaces.lst below QN_LIB; a list that cannot be read is reported as
    // message 3 and the built-in names stand in.
    const InterfaceNames& co_interface_names();
    const Classes& xlnk_interfaces();
    std::shared_ptr<EWS_EXISTING_CLUSTER> xlnk_cluster();
    std::shared_ptr<EWS_EXISTING_CLUSTER> vl_cluster();
    std::shared_ptr<EWS_EXISTING_CLUSTER> tarn_cluster();
    const std::vector<std::shared_ptr<EWS_COCLASS_IMPLEMENTATION>>& co_control_categories();

    // The library's interface of that name in any case, or null.
    InterfaceRef xlnk_interface(const std::string& name);
    // A category with the library's interfaces of the names that are known.
    std::shared_ptr<EWS_COCLASS_IMPLEMENTATION> get_co_cat(const std::string& class_name,
                                                           const std::vector<std::string>& interface_names);

    // The printed forms of the items joined without separator, "Void" for a void item; "Void"
    // for no items. Titles and composite names of the pages are built with it.
    static std::string a2s(const Parameters& items);

    std::string unique_coclass_name(const EWS_PROJECT& prj) const;
    std::string unique_interface_name(const EWS_PROJECT& prj, const EWS_CLASS_BASE* coclass,
                                      const std::optional<std::string>& suffix) const;

    // Shows the interface selection dialog; the interface accepted, or null. A void proposed
    // name stands for the coclass's unique interface name.
    InterfaceRef select_interface(const std::vector<InterfaceRef>& available, ClusterRef cluster, EWS_PROJECT& prj,
                                  EWS_COCLASS* coclass, const std::optional<std::string>& name);

    // The status the program ends with.
    int exit_status() const;
    void set_exit_status(int status);

    // The interface list below QN_LIB opened for reading; null after message 3, which names
    // the list, or no file without QN_LIB.
    std::unique_ptr<std::ifstream> get_int_file();

private:
    std::vector<std::shared_ptr<corerun::Object>> kept_;
    std::unique_ptr<HELP_SERVER> hlp_;
    std::unique_ptr<EXECUTION_SERVER> exe_;
    int exit_status_ = 0;
    std::optional<InterfaceNames> co_interface_names_;
    std::shared_ptr<EWS_EXISTING_CLUSTER> xlnk_cluster_;
    std::shared_ptr<EWS_EXISTING_CLUSTER> vl_cluster_;
    std::shared_ptr<EWS_EXISTING_CLUSTER> tarn_cluster_;
    std::optional<std::vector<std::shared_ptr<EWS_COCLASS_IMPLEMENTATION>>> co_control_categories_;
};
