/*
 * Editable feature whose kind is one stored number. The kind predicates compare against that
 * number, so changing it switches the branch that the text generation takes. Body and constant
 * value are optional and stored independently of the kind.
 */
#include "model/ews_feature_new.h"

#include <utility>

EWS_FEATURE_NEW::EWS_FEATURE_NEW(std::string name, Entities params, TypeRef type)
    : name_(std::move(name)), params_(std::move(params)), type_(std::move(type)) {}

// Builds a parameterless feature and then sets the kind, which the constructor does not take as an
// argument.
EWS_FEATURE_NEW EWS_FEATURE_NEW::make_attr(std::string name, TypeRef type) {
    EWS_FEATURE_NEW feature(std::move(name), {}, std::move(type));
    feature.ftr_kind_ = attribute_kind;
    return feature;
}

std::string EWS_FEATURE_NEW::name() const {
    return name_;
}

const Entities& EWS_FEATURE_NEW::params() const {
    return params_;
}

TypeRef EWS_FEATURE_NEW::type() const {
    return type_;
}

std::optional<std::string> EWS_FEATURE_NEW::implementation() const {
    return implementation_;
}

std::optional<std::string> EWS_FEATURE_NEW::const_value() const {
    return const_value_;
}

bool EWS_FEATURE_NEW::is_routine() const {
    return ftr_kind_ == routine_kind;
}

bool EWS_FEATURE_NEW::is_once() const {
    return ftr_kind_ == once_kind;
}

bool EWS_FEATURE_NEW::is_deferred() const {
    return ftr_kind_ == deferred_kind;
}

bool EWS_FEATURE_NEW::is_constant() const {
    return ftr_kind_ == constant_kind;
}

bool EWS_FEATURE_NEW::is_attribute() const {
    return ftr_kind_ == attribute_kind;
}

bool EWS_FEATURE_NEW::is_valid() const {
    return true;
}

int EWS_FEATURE_NEW::ftr_kind() const {
    return ftr_kind_;
}

void EWS_FEATURE_NEW::set_name(std::string name) {
    name_ = std::move(name);
}

// Passing no value brings back the default body in generated text.
void EWS_FEATURE_NEW::set_implementation(std::optional<std::string> body) {
    implementation_ = std::move(body);
}

// The number is not checked. One that matches no known kind makes every predicate false, and
// ftr_text() then returns nothing.
void EWS_FEATURE_NEW::set_ftr_kind(int kind) {
    ftr_kind_ = kind;
}

void EWS_FEATURE_NEW::set_const_value(std::optional<std::string> value) {
    const_value_ = std::move(value);
}
