/*
 * Models a COM coclass of the project and renders its source text through templates. make() gives
 * a new object its name, CLSID, ProgID, creator, cluster and first interface, and the later calls
 * depend on that state. The interface list is kept here, while adding, changing and deleting an
 * entry is also reported to the project. generate_class() collects the text fragments built by the
 * other methods, and derived coclasses change the result by overriding those fragments.
 */
#include "model/ews_coclass.h"

#include "model/ews_interface_new.h"
#include "model/ews_model_server.h"
#include "model/ews_project.h"
#include "model/ews_unique_names.h"
#include "model/xlnk_name_server.h"

#include <algorithm>
#include <utility>

EWS_COCLASS::EWS_COCLASS(EWS_PROJECT& prj) : EWS_CLASS_NEW(prj, "", nullptr) {}

void EWS_COCLASS::make(const std::optional<std::string>& name, ClusterRef cluster) {
    // The name comes first because set_progid() and the interface name are derived from it.
    // value_or() evaluates its argument eagerly, so a unique name is computed even when the caller
    // supplied one.
    set_name(name.value_or(unique_coclass_name(prj())));
    clsid_ = prj().server().new_guid();
    set_progid();
    set_creator(EWS_MODEL_SERVER::get_new_feature("make", {}, nullptr));
    take_cluster(cluster ? std::move(cluster) : prj().root_cluster());
    // Needs the cluster taken just above. Passing this lets the interface constructor ask
    // is_dispatched(), which picks the interface it extends.
    add_interface(std::make_shared<EWS_INTERFACE_NEW>(unique_interface_name(prj(), this, std::nullopt),
                                                      EWS_CLASS_NEW::cluster(), prj(), this));
}

std::optional<std::string> EWS_COCLASS::progid() const {
    return progid_;
}

std::optional<GUID> EWS_COCLASS::clsid() const {
    return clsid_;
}

std::optional<std::string> EWS_COCLASS::version() const {
    return "1";
}

// Stores the text instead of computing it on demand: project Shop and class Cart give "Shop.Cart".
void EWS_COCLASS::set_progid() {
    progid_ = prj().name() + "." + name();
}

void EWS_COCLASS::set_clsid(const GUID& clsid) {
    clsid_ = clsid;
}

const SortedInterfaces& EWS_COCLASS::interfaces() const {
    return *interfaces_;
}

// insert_sorted() leaves the list unchanged when an equal interface is present, but the project is
// told in either case.
void EWS_COCLASS::add_interface(InterfaceRef interface) {
    insert_sorted(*interfaces_, interface);
    prj().add_class(std::move(interface));
}

void EWS_COCLASS::change_interface(InterfaceRef interface, std::size_t position) {
    prj().change_class(interface);
    interfaces_->at(position) = std::move(interface);
}

void EWS_COCLASS::delete_interface(std::size_t position) {
    // The project must be told while the entry still exists. at() also throws on a bad position
    // before erase() can run with it.
    prj().delete_class(interfaces_->at(position));
    interfaces_->erase(interfaces_->begin() + static_cast<std::ptrdiff_t>(position));
}

// Derived coclasses supply their own version so that the copy keeps its real type.
std::shared_ptr<EWS_COCLASS> EWS_COCLASS::shallow_copy() const {
    return std::make_shared<EWS_COCLASS>(*this);
}

CoclassCategory EWS_COCLASS::category() const {
    return CoclassCategory::non_aggregated;
}

bool EWS_COCLASS::is_aggregated() const {
    return false;
}

bool EWS_COCLASS::is_dispatched() const {
    return false;
}

std::string EWS_COCLASS::base_coclass_name() const {
    return is_aggregated() ? XLNK_NAME_SERVER::aggregated_coclass_name()
                           : XLNK_NAME_SERVER::non_aggregated_coclass_name();
}

std::string EWS_COCLASS::attr_name() const {
    return "fc_" + name();
}

std::optional<std::string> EWS_COCLASS::root_attr() const {
    return prj().server().tmpl().get_line("cls_attr.qnt", {{"NAME", attr_name()}, {"TYPE", name()}});
}

// Uses the same attr_name() as root_attr(), so declaration and creation match: class Cart with a
// creator make that has no parameters gives "!!fc_Cart.make".
std::string EWS_COCLASS::root_attr_init() const {
    return "!!" + attr_name() + "." + creator()->call_text();
}

std::string EWS_COCLASS::inh_sim(const std::string& parent) const {
    return prj().server().tmpl().get_string("inh_sim.qnt", {{"CLASS", parent}}).value_or("");
}

std::string EWS_COCLASS::int_inheritance() const {
    std::string text;
    for (const auto& interface : *interfaces_) text += inh_sim(interface->name());
    return text;
}

std::string EWS_COCLASS::category_inheritance() const {
    return inh_sim(base_coclass_name());
}

// Flattens each interface together with the ones it extends. If A and B both extend U, the result
// holds U once, so its methods are not implemented twice.
SortedInterfaces EWS_COCLASS::all_interfaces_to_implement() const {
    SortedInterfaces result;
    for (const auto& interface : *interfaces_)
        for (auto& implemented : interface->all_implemented_interfaces()) insert_sorted(result, implemented);
    return result;
}

std::string EWS_COCLASS::ints_iml_text() const {
    EWS_TMPL_SERVER& tmpl = prj().server().tmpl();
    std::string text;
    for (const auto& interface : all_interfaces_to_implement()) {
        text += tmpl.get_string("ftrs_bun.qnt", {{"CONSTR", "ANY"}, {"COMMENT", "Interface " + interface->int_name()}})
                    .value_or("");
        text += interface->to_implement(tmpl);
    }
    return text;
}

// A coclass without interfaces is invalid; the explicit check is needed because all_of() returns
// true for an empty list.
bool EWS_COCLASS::is_valid() const {
    return EWS_CLASS_NEW::is_valid() && !interfaces_->empty() &&
           std::ranges::all_of(*interfaces_, [](const InterfaceRef& i) { return i->is_valid(); });
}

void EWS_COCLASS::on_remove() {
    for (const auto& interface : *interfaces_) prj().remove_class(interface);
}

// Reverses on_remove(): puts the listed interfaces back into the project after a removal took them
// out.
void EWS_COCLASS::file_interfaces() {
    for (const auto& interface : *interfaces_) prj().add_class(interface);
}

// Requires a creator, which make() sets. A missing path is passed on as empty text.
void EWS_COCLASS::generate_class() {
    prj().server().tmpl().write("co_class.qnt",
                                {{"FILE_NAME", file_name()},
                                 {"CLASS_NAME", name()},
                                 {"CATEGORY", category_inheritance()},
                                 {"INTERFACES", int_inheritance()},
                                 {"INHERITANCE", inheritance()},
                                 {"CREATOR", creator()->name()},
                                 {"CREATION", creator()->text(prj().server().tmpl())},
                                 {"INTERFACES_IMPLEMENTATION", ints_iml_text()},
                                 {"OTHER_FEATURES", features_text()}},
                                path().value_or(""));
}
