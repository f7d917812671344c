/*
 * Runs the dialogs for a method, a parameter and a property of an interface. The method and
 * parameter dialogs write straight into the object they are given, so a caller that must survive a
 * cancel passes a copy and stores it once shown(1) returns true. The method dialog opens the
 * parameter dialog in just this way. The property dialog holds a name and a type instead, from
 * which get_method() and put_method() build two methods.
 */
#include "wizard/feature_dialogs.h"

#include "wizard/cotype_widget.h"
#include "wizard/ews_server.h"

#include "model/ews_comethod_new.h"
#include "model/ews_coparam_new.h"
#include "model/ews_ptr_cotype.h"
#include "model/ews_std_cotype.h"

#include <utility>

namespace {

// A type that is not set yet shows as an empty name instead of being dereferenced.
std::string name_of(const TypeRef& type) {
    return type ? type->name() : "";
}

// The type chosen in a new type dialog, or null when it was cancelled.
std::shared_ptr<EWS_COTYPE_BASE> chosen_type(EWS_SERVER& server) {
    auto dialog = EWS_COTYPE_WIDGET::make_hresult(server);
    return dialog->shown(1) ? dialog->type : nullptr;
}

}  // namespace

EWS_METHOD_WIDGET::EWS_METHOD_WIDGET(EWS_SERVER& server, std::shared_ptr<EWS_COMETHOD_NEW> edited, std::string title)
    : EWS_WIDGET(server), method(std::move(edited)), form_name_(std::move(title)) {}

bool EWS_METHOD_WIDGET::is_valid() {
    return !method->name().empty();
}

void EWS_METHOD_WIDGET::help() {
    run_help("new method.htm");
}

std::string EWS_METHOD_WIDGET::type_name() const {
    return name_of(method->type());
}

// A cancelled type dialog yields null, and the old type then stays.
void EWS_METHOD_WIDGET::set_type() {
    if (auto type = chosen_type(srv())) method->set_type(std::move(type));
}

corerun::Array<EWS_ENTITY_BASE*>* EWS_METHOD_WIDGET::params() {
    return params_.show(method->params());
}

// selected_index counts from 1, so with two parameters 1 and 2 pass while 0 and 3 do not.
bool EWS_METHOD_WIDGET::can_change() const {
    return selected_index >= 1 && selected_index <= static_cast<std::int32_t>(method->params().size());
}

void EWS_METHOD_WIDGET::add_param() {
    auto param = std::make_shared<EWS_COPARAM_NEW>(EWS_COPARAM_NEW::dmake(""));
    auto dialog = std::make_unique<EWS_PARAM_WIDGET>(srv(), param, "Method '" + method->name() + "' : New parameter");
    if (dialog->shown(1)) method->add_param(param);
}

// The edit runs on a copy, which replaces the parameter at its position when the dialog is
// accepted; a cancel leaves the method as it was.
void EWS_METHOD_WIDGET::change_param() {
    if (!can_change()) return;
    const std::size_t position = static_cast<std::size_t>(selected_index - 1);
    const auto param = std::dynamic_pointer_cast<EWS_COPARAM_NEW>(method->params()[position]);
    // A parameter of another class than EWS_COPARAM_NEW cannot be edited here.
    if (!param) return;
    auto copy = std::make_shared<EWS_COPARAM_NEW>(*param);
    auto dialog = std::make_unique<EWS_PARAM_WIDGET>(srv(), copy, "Method '" + method->name() + "' : New parameter");
    if (dialog->shown(1)) method->change_param(copy, position);
}

void EWS_METHOD_WIDGET::delete_param() {
    if (can_change()) method->delete_param(static_cast<std::size_t>(selected_index - 1));
}

// Starts from the make_hresult() type, so type_name() has a type to name before the user chooses
// one.
EWS_PROPERTY_WIDGET::EWS_PROPERTY_WIDGET(EWS_SERVER& server, std::string title)
    : EWS_WIDGET(server), type(std::make_shared<EWS_STD_COTYPE>(EWS_STD_COTYPE::make_hresult())),
      form_name_(std::move(title)) {}

bool EWS_PROPERTY_WIDGET::is_valid() {
    return !name.empty();
}

void EWS_PROPERTY_WIDGET::help() {
    run_help("new property.htm");
}

void EWS_PROPERTY_WIDGET::set_type() {
    if (auto chosen = chosen_type(srv())) type = std::move(chosen);
}

std::string EWS_PROPERTY_WIDGET::type_name() const {
    return name_of(type);
}

// For the name Size this is get_Size with one parameter Size_, a pointer to the property's type;
// put_method() gives put_Size, whose Size_ has the type itself.
std::shared_ptr<EWS_COMETHOD_NEW> EWS_PROPERTY_WIDGET::get_method() const {
    auto method = std::make_shared<EWS_COMETHOD_NEW>();
    method->set_name("get_" + name);
    method->add_param(std::make_shared<EWS_COPARAM_NEW>(name + "_", std::make_shared<EWS_PTR_COTYPE>(type)));
    return method;
}

std::shared_ptr<EWS_COMETHOD_NEW> EWS_PROPERTY_WIDGET::put_method() const {
    auto method = std::make_shared<EWS_COMETHOD_NEW>();
    method->set_name("put_" + name);
    method->add_param(std::make_shared<EWS_COPARAM_NEW>(name + "_", type));
    return method;
}

EWS_PARAM_WIDGET::EWS_PARAM_WIDGET(EWS_SERVER& server, std::shared_ptr<EWS_COPARAM_NEW> edited, std::string title)
    : EWS_WIDGET(server), param(std::move(edited)), form_name_(std::move(title)) {}

bool EWS_PARAM_WIDGET::is_valid() {
    return !param->name().empty();
}

void EWS_PARAM_WIDGET::help() {
    run_help("new parameter.htm");
}

std::string EWS_PARAM_WIDGET::type_name() const {
    return name_of(param->type());
}

void EWS_PARAM_WIDGET::set_type() {
    if (auto type = chosen_type(srv())) param->set_type(std::move(type));
}
