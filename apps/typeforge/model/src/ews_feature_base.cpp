/*
 * Turns a feature into source text by choosing a template from its kind, result type, parameters
 * and body. text() uses the feature's own deferred state, while ftr_text() lets the caller
 * override it, as when a coclass implements an interface's deferred methods.
 */
#include "model/ews_feature_base.h"

#include "generator/ews_tmpl_server.h"

std::optional<std::string> EWS_FEATURE_BASE::text(EWS_TMPL_SERVER& tmpl) const {
    return ftr_text(tmpl, is_deferred());
}

// Checks the kinds in order: attribute, routine or once, constant. A feature that is none of these
// gives no text.
std::optional<std::string> EWS_FEATURE_BASE::ftr_text(EWS_TMPL_SERVER& tmpl, bool deferred) const {
    const TypeRef t = type();
    const TemplateVariable ft{"FT", ftr_do(deferred)};
    const TemplateVariable feature_name{"NAME", name()};
    const TemplateVariable type_name{"TYPE", t ? std::optional(t->name()) : std::nullopt};
    const TemplateVariable default_impl{"IMPL", impl_text(deferred)};
    if (is_attribute()) {
        // An attribute has no deferred form, so it is written as a function without parameters.
        if (deferred) return tmpl.get_string("funk_va.qnt", {ft, feature_name, type_name, default_impl});
        return tmpl.get_line("cls_attr.qnt", {feature_name, type_name});
    }
    if (is_routine() || is_once()) {
        const TemplateVariable params{"PARAMS", params_text(tmpl)};
        // An own body takes precedence, and its template receives PARAMS even when there are none.
        if (implementation()) {
            const TemplateVariable own_impl{"IMPL", implementation()};
            if (t) return tmpl.get_string("funk_wi.qnt", {ft, feature_name, type_name, own_impl, params});
            return tmpl.get_string("proc_wi.qnt", {ft, feature_name, own_impl, params});
        }
        // this-> is needed because the local variable params hides the method.
        if (!this->params().empty()) {
            if (t) return tmpl.get_string("funk_wa.qnt", {ft, feature_name, type_name, default_impl, params});
            return tmpl.get_string("proc_wa.qnt", {ft, feature_name, default_impl, params});
        }
        if (t) return tmpl.get_string("funk_va.qnt", {ft, feature_name, type_name, default_impl});
        return tmpl.get_string("proc_va.qnt", {ft, feature_name, default_impl});
    }
    if (is_constant()) {
        if (deferred) return tmpl.get_string("funk_va.qnt", {ft, feature_name, type_name, default_impl});
        return tmpl.get_string("const.qnt", {feature_name, type_name, {"VALUE", const_value()}});
    }
    return std::nullopt;
}

// Deferred wins over once.
std::string EWS_FEATURE_BASE::ftr_do(bool deferred) const {
    if (deferred) return "deferred";
    return is_once() ? "once" : "do";
}

// A deferred feature has no body; otherwise default_body stands in when no implementation was
// given.
std::optional<std::string> EWS_FEATURE_BASE::impl_text(bool deferred) const {
    if (deferred) return std::nullopt;
    return implementation().value_or(default_body);
}

std::string EWS_FEATURE_BASE::params_text(EWS_TMPL_SERVER& tmpl) const {
    std::string text;
    for (const auto& param : params()) text += param->text(tmpl).value_or("");
    return text;
}

void EWS_FEATURE_BASE::generate() const {
    if (const TypeRef t = type()) t->generate();
    for (const auto& param : params()) param->generate();
}

// Builds a call whose arguments are the parameter names with an underscore added: move with x and
// y gives "move (x_, y_)". Without parameters the brackets are dropped.
std::string EWS_FEATURE_BASE::call_text() const {
    if (params().empty()) return name();
    std::string text = name() + " (";
    for (std::size_t i = 0; i < params().size(); ++i) {
        if (i > 0) text += ", ";
        text += params()[i]->name() + "_";
    }
    return text + ")";
}
