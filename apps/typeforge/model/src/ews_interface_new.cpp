/*
 * Models an interface that the user can edit and generate. The constructor assigns a fresh IID, a
 * creator and the interface to extend, looked up by name in the project. Methods are stored in
 * order and rendered into the generated class by methods_text().
 */
#include "model/ews_interface_new.h"

#include "model/ews_coclass.h"
#include "model/ews_model_server.h"
#include "model/ews_project.h"
#include "model/xlnk_name_server.h"

#include <utility>

// The coclass is only asked whether it is dispatched and is not kept; null means not dispatched.
// Without a cluster, the project's root cluster is used.
EWS_INTERFACE_NEW::EWS_INTERFACE_NEW(std::string name, ClusterRef cluster, EWS_PROJECT& prj,
                                     const EWS_COCLASS* coclass)
    : EWS_CLASS_NEW(prj, std::move(name), cluster ? std::move(cluster) : prj.root_cluster()),
      iid_(prj.server().new_guid()) {
    set_creator(EWS_MODEL_SERVER::get_new_feature("make", {}, nullptr));
    const bool dispatched = coclass != nullptr && coclass->is_dispatched();
    // The project must already know the standard interface. If the lookup yields something that is
    // not an interface, the cast leaves a null reference.
    implemented_interface_ = std::dynamic_pointer_cast<EWS_INTERFACE_BASE>(prj.get_class(
        dispatched ? XLNK_NAME_SERVER::dispatch_interface_name() : XLNK_NAME_SERVER::unknown_interface_name()));
}

GUID EWS_INTERFACE_NEW::iid() const {
    return iid_;
}

const std::vector<FeatureRef>& EWS_INTERFACE_NEW::methods() const {
    return *methods_;
}

InterfaceRef EWS_INTERFACE_NEW::implemented_interface() const {
    return implemented_interface_;
}

// Checks the name alone; methods and the extended interface do not count.
bool EWS_INTERFACE_NEW::is_valid() const {
    return EWS_MODEL_SERVER::is_identifier(name());
}

void EWS_INTERFACE_NEW::on_remove() {
    prj().remove_class(implemented_interface_);
}

// Takes the name without prefix and adds it, the reverse of what int_name() strips.
void EWS_INTERFACE_NEW::set_int_name(const std::string& name) {
    set_name(XLNK_NAME_SERVER::xlnk_prefix() + name);
}

void EWS_INTERFACE_NEW::set_iid(const GUID& iid) {
    iid_ = iid;
}

void EWS_INTERFACE_NEW::set_implemented_interface(InterfaceRef interface) {
    implemented_interface_ = std::move(interface);
}

void EWS_INTERFACE_NEW::add_method(FeatureRef method) {
    methods_->push_back(std::move(method));
}

void EWS_INTERFACE_NEW::change_method(FeatureRef method, std::size_t position) {
    methods_->at(position) = std::move(method);
}

// The position must be below the number of methods, as erase() does not check it.
void EWS_INTERFACE_NEW::delete_method(std::size_t position) {
    methods_->erase(methods_->begin() + static_cast<std::ptrdiff_t>(position));
}

std::string EWS_INTERFACE_NEW::methods_text() const {
    std::string text;
    // Uses each method's own deferred state, unlike to_implement(), which asks for bodies.
    for (const auto& method : *methods_) text += method->text(prj().server().tmpl()).value_or("");
    return text;
}

void EWS_INTERFACE_NEW::generate_class() {
    prj().server().tmpl().write(
        "co_int.qnt",
        {{"FILE_NAME", file_name()},
         {"CLASS_NAME", name()},
         {"IMPL_INT", implemented_interface_ ? implemented_interface_->name() : std::string()},
         {"METHODS", methods_text()}},
        path().value_or(""));
}
