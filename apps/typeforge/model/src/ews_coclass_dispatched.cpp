/*
 * Adds dispatch support to the aggregated coclass: a default interface and a choice of where the
 * type library lives. The is_tlb_inside_ flag steers two fragments of the generated class that
 * have to agree, the inheritance clause and the feature list.
 */
#include "model/ews_coclass_dispatched.h"

#include <memory>

#include "model/ews_feature_new.h"
#include "model/ews_model_server.h"
#include "model/ews_project.h"
#include "model/xlnk_name_server.h"

#include <utility>

void EWS_COCLASS_DISPATCHED::make(const std::optional<std::string>& name, ClusterRef cluster) {
    EWS_COCLASS_AGGREGATED::make(name, std::move(cluster));
    is_tlb_inside_ = false;
    // The inherited make() has just added the first interface, so the list is not empty here;
    // front() has no check of its own.
    default_interface_ = interfaces().front();
}

CoclassCategory EWS_COCLASS_DISPATCHED::category() const {
    return CoclassCategory::dispatch;
}

bool EWS_COCLASS_DISPATCHED::is_dispatched() const {
    return true;
}

std::string EWS_COCLASS_DISPATCHED::base_coclass_name() const {
    return XLNK_NAME_SERVER::std_dispatch_coclass_name();
}

std::string EWS_COCLASS_DISPATCHED::category_inheritance() const {
    // With the library inside, plain inheritance is enough. Otherwise type_lib_path is redefined
    // here, and features_text() must supply the matching feature.
    if (is_tlb_inside_) return inh_sim(base_coclass_name());
    return prj()
        .server()
        .tmpl()
        .get_string("inh_full.qnt", {{"CLASS", base_coclass_name()}, {"REDEFINE", "      type_lib_path"}})
        .value_or("");
}

std::string EWS_COCLASS_DISPATCHED::features_text() const {
    EWS_TMPL_SERVER& tmpl = prj().server().tmpl();
    std::string text = EWS_COCLASS_AGGREGATED::features_text();
    // Counterpart of the redefinition in category_inheritance(); changing one condition without
    // the other breaks the generated class.
    if (!is_tlb_inside_) {
        const auto type_lib_path = EWS_MODEL_SERVER::get_new_feature("type_lib_path", {}, EWS_MODEL_SERVER::get_new_type("STRING"));
        text += type_lib_path->text(tmpl).value_or("");
        text += EWS_MODEL_SERVER::vk;
    }
    if (default_interface_) {
        const auto attribute = EWS_FEATURE_NEW::make_attr(XLNK_NAME_SERVER::default_interface_name(), default_interface_);
        text += attribute.text(tmpl).value_or("");
        text += EWS_MODEL_SERVER::vk;
    }
    return text;
}

// Stricter than the inherited check: a default interface must be set and valid as well.
bool EWS_COCLASS_DISPATCHED::is_valid() const {
    return EWS_COCLASS_AGGREGATED::is_valid() && default_interface_ && default_interface_->is_valid();
}

const InterfaceRef& EWS_COCLASS_DISPATCHED::default_interface() const {
    return default_interface_;
}

void EWS_COCLASS_DISPATCHED::set_default_interface(InterfaceRef interface) {
    default_interface_ = interface;
    // The default interface must also be implemented, so it joins the normal list. An equal entry
    // is not added twice.
    add_interface(std::move(interface));
}

bool EWS_COCLASS_DISPATCHED::is_tlb_inside() const {
    return is_tlb_inside_;
}

void EWS_COCLASS_DISPATCHED::set_is_tlb_inside(bool inside) {
    is_tlb_inside_ = inside;
}

std::shared_ptr<EWS_COCLASS> EWS_COCLASS_DISPATCHED::shallow_copy() const {
    return std::make_shared<EWS_COCLASS_DISPATCHED>(*this);
}
