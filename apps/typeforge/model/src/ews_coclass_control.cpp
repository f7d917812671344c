/*
 * Specialises the connectable coclass for controls. It adds a drawing feature when made and lets
 * the class inherit from a list of chosen categories as well as from the control base class.
 */
#include "model/ews_coclass_control.h"

#include <memory>

#include "model/ews_model_server.h"
#include "model/xlnk_name_server.h"

#include <utility>

void EWS_COCLASS_CONTROL::make(const std::optional<std::string>& name, ClusterRef cluster) {
    EWS_COCLASS_CONNECTABLE::make(name, std::move(cluster));
    // Making the object again starts with no categories.
    categories_.clear();
    const Entities draw_info{EWS_MODEL_SERVER::get_new_param("di", EWS_MODEL_SERVER::get_new_type("XLNK_DRAWINFO"))};
    // Declares OnDraw with one parameter, di, and an XLNK_HRESULT result.
    add_feature(EWS_MODEL_SERVER::get_new_feature("OnDraw", draw_info, EWS_MODEL_SERVER::get_new_type("XLNK_HRESULT")));
}

CoclassCategory EWS_COCLASS_CONTROL::category() const {
    return CoclassCategory::control;
}

std::string EWS_COCLASS_CONTROL::base_coclass_name() const {
    return XLNK_NAME_SERVER::control_coclass_name();
}

std::string EWS_COCLASS_CONTROL::category_inheritance() const {
    // The inherited text already names the control base through base_coclass_name(). Each category
    // then adds one more inheritance clause, in list order.
    std::string text = EWS_COCLASS_CONNECTABLE::category_inheritance();
    for (const auto& category : categories_) text += inh_sim(category->name());
    return text;
}

const std::vector<std::shared_ptr<EWS_COCLASS_IMPLEMENTATION>>& EWS_COCLASS_CONTROL::categories() const {
    return categories_;
}

void EWS_COCLASS_CONTROL::set_categories(std::vector<std::shared_ptr<EWS_COCLASS_IMPLEMENTATION>> categories) {
    categories_ = std::move(categories);
}

std::shared_ptr<EWS_COCLASS> EWS_COCLASS_CONTROL::shallow_copy() const {
    return std::make_shared<EWS_COCLASS_CONTROL>(*this);
}
