/*
 * Ties the model to the wizard's services: help, program execution, messages, interface lists and
 * the interface selection dialog. Interface names come from a file or, failing that, from the
 * built-in list, and the xlnk cluster, interface lookups and control categories are derived from
 * them. Names, clusters and categories are made on first use and then reused, so later changes to
 * the file are not seen. The order of the control categories matters beyond this class, as the
 * control page stores positions in it.
 */
#include "wizard/ews_server.h"

#include "builtin_interface_names.h"

#include "wizard/execution_server.h"
#include "wizard/help_server.h"
#include "wizard/select_interface_widget.h"

#include "model/ews_coclass.h"
#include "model/ews_unique_names.h"
#include "model/ews_xlnk_interface.h"

#include "files/text_lines.h"

#include <formhost/displayable.h>
#include <formhost/vl_windows_system.h>

#include <fstream>

namespace {

InterfaceNames name_set(const std::vector<std::string>& names) {
    InterfaceNames set;
    set.max_load_factor(0.7f);
    // Entries are built by get_co_int_name(), so a lookup must first convert its name with
    // get_e_int_name(), as xlnk_interface() does.
    for (const auto& name : names) set.insert(EWS_MODEL_SERVER::get_co_int_name(name));
    return set;
}

}  // namespace

// HELP_SERVER is given this server while it is still under construction, so its constructor must
// not rely on members that are set up later.
EWS_SERVER::EWS_SERVER(GuidSource guids)
    : EWS_MODEL_SERVER(std::move(guids)), hlp_(std::make_unique<HELP_SERVER>(*this)),
      exe_(std::make_unique<EXECUTION_SERVER>()) {}

// Defined here because the unique_ptr members need the complete HELP_SERVER and EXECUTION_SERVER
// types to delete them.
EWS_SERVER::~EWS_SERVER() = default;

bool EWS_SERVER::has_templates() {
    const std::string& folder = tmpl().templ_dir();
    if (fs().is_folder(folder)) return true;
    DISPLAYABLE::sys().message_error(caption, "The wizard's templates are not found: there is no folder '" + folder +
                                                  "'. Set QN_BIN to the bin folder of the tool set.");
    // The missing folder is recorded as exit status 1; stopping is left to the caller.
    set_exit_status(1);
    return false;
}

HELP_SERVER& EWS_SERVER::hlp() {
    return *hlp_;
}

EXECUTION_SERVER& EWS_SERVER::exe() {
    return *exe_;
}

int EWS_SERVER::exit_status() const {
    return exit_status_;
}

void EWS_SERVER::set_exit_status(int status) {
    exit_status_ = status;
}

std::unique_ptr<std::ifstream> EWS_SERVER::get_int_file() {
    // Without a library folder there is no path to try, and the error below is reported with a
    // default Parameter.
    const auto path = qn_lib() ? std::optional(full_path(qn_lib(), "platform/win32/com/xlnk/interfaces.lst")) : std::nullopt;
    auto file = path ? std::make_unique<std::ifstream>(*path, std::ios::binary) : nullptr;
    if (file && file->is_open()) return file;
    messages().pm().error(MESSAGE_CODE::cannot_open_file, {path ? Parameter(*path) : Parameter()});
    return nullptr;
}

const InterfaceNames& EWS_SERVER::co_interface_names() {
    if (co_interface_names_) return *co_interface_names_;
    std::vector<std::string> names;
    // The built-in names serve only when the file cannot be opened; an empty file gives an empty
    // set.
    if (auto file = get_int_file()) {
        for (std::string line; files::read_line(*file, line);) names.push_back(line);
    } else {
        names = builtin_interface_names();
    }
    // Stored after a failed open too, so the next call neither tries the file nor reports the
    // error again.
    co_interface_names_ = name_set(names);
    return *co_interface_names_;
}

std::shared_ptr<EWS_EXISTING_CLUSTER> EWS_SERVER::xlnk_cluster() {
    if (xlnk_cluster_) return xlnk_cluster_;
    // The interfaces refer to the cluster that lists them, so both are made together.
    xlnk_cluster_ = std::make_shared<EWS_EXISTING_CLUSTER>("xlnk", "$QN_Lib/platform/win32/com/xlnk");
    Classes interfaces;
    for (const auto& pair : co_interface_names()) interfaces.push_back(std::make_shared<EWS_XLNK_INTERFACE>(pair, xlnk_cluster_));
    xlnk_cluster_->set_classes(std::move(interfaces));
    return xlnk_cluster_;
}

const Classes& EWS_SERVER::xlnk_interfaces() {
    return xlnk_cluster()->classes();
}

std::shared_ptr<EWS_EXISTING_CLUSTER> EWS_SERVER::vl_cluster() {
    if (!vl_cluster_) vl_cluster_ = std::make_shared<EWS_EXISTING_CLUSTER>("vl", "$QN_Lib/vl");
    return vl_cluster_;
}

std::shared_ptr<EWS_EXISTING_CLUSTER> EWS_SERVER::tarn_cluster() {
    if (!tarn_cluster_) tarn_cluster_ = std::make_shared<EWS_EXISTING_CLUSTER>("tarn", "$QN_Lib/tarn");
    return tarn_cluster_;
}

// Makes a new object on each call, so its results cannot be matched by address with those in
// xlnk_interfaces(). A name that is not in the list gives null.
InterfaceRef EWS_SERVER::xlnk_interface(const std::string& name) {
    const auto& names = co_interface_names();
    auto found = names.find(get_e_int_name(name));
    if (found == names.end()) return nullptr;
    return std::make_shared<EWS_XLNK_INTERFACE>(*found, xlnk_cluster());
}

std::shared_ptr<EWS_COCLASS_IMPLEMENTATION> EWS_SERVER::get_co_cat(const std::string& class_name,
                                                                    const std::vector<std::string>& interface_names) {
    SortedInterfaces interfaces;
    // Names missing from the interface list are left out, so a category can hold fewer interfaces
    // than its row asks for: XLNK_PERSISTSTORAGE gets one if only IPersistStreamInit is missing.
    for (const auto& name : interface_names)
        if (auto interface = xlnk_interface(name)) insert_sorted(interfaces, std::move(interface));
    return std::make_shared<EWS_COCLASS_IMPLEMENTATION>(*this, class_name, std::move(interfaces));
}

const std::vector<std::shared_ptr<EWS_COCLASS_IMPLEMENTATION>>& EWS_SERVER::co_control_categories() {
    if (co_control_categories_) return *co_control_categories_;
    // Row order sets the positions that CO_CLASS_CONTROL_WIDGET selects by: XLNK_DATAOBJECT, in
    // the second row, is position 2. Moving a row moves its place in the page's list as well.
    const std::vector<std::pair<std::string, std::vector<std::string>>> table{
        {"XLNK_OLEOBJECT", {"IOleObject"}},
        {"XLNK_DATAOBJECT", {"IDataObject"}},
        {"XLNK_OLEINPLACEOBJECTWINDOWLESS", {"IOleInPlaceObjectWindowless"}},
        {"XLNK_OLEINPLACEACTIVEOBJECT", {"IOleInPlaceActiveObject"}},
        {"XLNK_OLECONTROL", {"IOleControl"}},
        {"XLNK_OLEINPLACEOBJECT", {"IOleInPlaceObject"}},
        {"XLNK_OLEWINDOW", {"IOleInPlaceObject"}},
        {"XLNK_PERPROPERTYBROWSING", {"IPerPropertyBrowsing"}},
        {"XLNK_PERSISTPROPERTYBAG", {"IPersistPropertyBag"}},
        {"XLNK_PERSISTSTORAGE", {"IPersistStorage", "IPersistStreamInit"}},
        {"XLNK_PERSISTSTREAMINIT", {"IPersistStreamInit"}},
        {"XLNK_QUICKACTIVATE", {"IQuickActivate"}},
        {"XLNK_RUNNABLEOBJECT", {"IRunnableObject"}},
        {"XLNK_SPECIFYPROPERTYPAGES", {"ISpecifyPropertyPages"}},
        {"XLNK_VIEWOBJECT", {"IViewObjectEx"}},
    };
    std::vector<std::shared_ptr<EWS_COCLASS_IMPLEMENTATION>> categories;
    for (const auto& [class_name, interfaces] : table) categories.push_back(get_co_cat(class_name, interfaces));
    // Later calls return this same vector, so references handed out earlier still refer to the
    // current list.
    co_control_categories_ = std::move(categories);
    return *co_control_categories_;
}

std::string EWS_SERVER::a2s(const Parameters& items) {
    // No parameters give str_void; otherwise the texts are joined without a separator.
    if (items.empty()) return std::string(str_void);
    std::string text;
    for (const auto& item : items) text += item.out();
    return text;
}

std::string EWS_SERVER::unique_coclass_name(const EWS_PROJECT& prj) const {
    // The :: is needed to reach the free function; without it the method would call itself.
    return ::unique_coclass_name(prj);
}

std::string EWS_SERVER::unique_interface_name(const EWS_PROJECT& prj, const EWS_CLASS_BASE* coclass,
                                              const std::optional<std::string>& suffix) const {
    return ::unique_interface_name(prj, coclass, suffix);
}

InterfaceRef EWS_SERVER::select_interface(const std::vector<InterfaceRef>& available, ClusterRef cluster, EWS_PROJECT& prj,
                                          EWS_COCLASS* coclass, const std::optional<std::string>& name) {
    // value_or() has its argument evaluated first, so a unique name is worked out even when the
    // caller gives one.
    EWS_SELECT_INTERFACE_WIDGET dialog(*this, available, std::move(cluster), prj, coclass,
                                       name.value_or(unique_interface_name(prj, coclass, std::nullopt)));
    // The selection is read while the dialog still exists; cancelling gives null.
    return dialog.shown(1) ? dialog.selected_interface() : nullptr;
}
