/*
 * Extends the dispatched coclass with a default outgoing interface for events. That interface is
 * filed in the project but kept apart from interfaces(), so it is not among the interfaces the
 * coclass implements. Validity, removal, refiling and generation therefore each handle it
 * separately, next to the inherited work.
 */
#include "model/ews_coclass_connectable.h"

#include <memory>

#include "model/ews_feature_new.h"
#include "model/ews_interface_new.h"
#include "model/ews_model_server.h"
#include "model/ews_project.h"
#include "model/ews_unique_names.h"
#include "model/xlnk_name_server.h"

#include <utility>

void EWS_COCLASS_CONNECTABLE::make(const std::optional<std::string>& name, ClusterRef cluster) {
    // Must run first: it sets the cluster and name that the outgoing interface is built with.
    EWS_COCLASS_DISPATCHED::make(name, std::move(cluster));
    set_default_outgoing_interface(std::make_shared<EWS_INTERFACE_NEW>(
        unique_interface_name(prj(), this, "Events"), EWS_CLASS_NEW::cluster(), prj(), this));
}

CoclassCategory EWS_COCLASS_CONNECTABLE::category() const {
    return CoclassCategory::connect;
}

std::string EWS_COCLASS_CONNECTABLE::base_coclass_name() const {
    return XLNK_NAME_SERVER::connectable_coclass_name();
}

std::string EWS_COCLASS_CONNECTABLE::features_text() const {
    std::string text = EWS_COCLASS_DISPATCHED::features_text();
    // The attribute is typed by the interface itself and is left out while no outgoing interface
    // is set.
    if (default_outgoing_interface_) {
        const auto attribute = EWS_FEATURE_NEW::make_attr(XLNK_NAME_SERVER::default_outgoing_interface_name(),
                                                          default_outgoing_interface_);
        text += attribute.text(prj().server().tmpl()).value_or("");
        text += EWS_MODEL_SERVER::vk;
    }
    return text;
}

bool EWS_COCLASS_CONNECTABLE::is_valid() const {
    return EWS_COCLASS_DISPATCHED::is_valid() && default_outgoing_interface_ &&
           default_outgoing_interface_->is_valid();
}

void EWS_COCLASS_CONNECTABLE::on_remove() {
    EWS_COCLASS_DISPATCHED::on_remove();
    prj().remove_class(default_outgoing_interface_);
}

void EWS_COCLASS_CONNECTABLE::file_interfaces() {
    EWS_COCLASS_DISPATCHED::file_interfaces();
    prj().add_class(default_outgoing_interface_);
}

const InterfaceRef& EWS_COCLASS_CONNECTABLE::default_outgoing_interface() const {
    return default_outgoing_interface_;
}

// Replaces the stored reference and files the new interface in the project; the previous one is
// not taken out here.
void EWS_COCLASS_CONNECTABLE::set_default_outgoing_interface(InterfaceRef interface) {
    default_outgoing_interface_ = interface;
    prj().add_class(std::move(interface));
}

void EWS_COCLASS_CONNECTABLE::generate_dependencies() {
    // The outgoing interface is not in interfaces(), so its generation is started from here.
    if (default_outgoing_interface_) default_outgoing_interface_->generate();
}

std::shared_ptr<EWS_COCLASS> EWS_COCLASS_CONNECTABLE::shallow_copy() const {
    return std::make_shared<EWS_COCLASS_CONNECTABLE>(*this);
}
