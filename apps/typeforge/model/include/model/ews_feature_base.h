#pragma once

#include "model/ews_entity_base.h"
#include "model/ews_type_base.h"

#include <corerun/object.hpp>

#include <memory>
#include <optional>
#include <string>

class EWS_TMPL_SERVER;

// A feature of a generated class, turned into Eiffel text by one of the fragment templates.
// Features are ordered and compared by name, case-sensitively.
class EWS_FEATURE_BASE : public corerun::Object {
public:
    static constexpr const char* default_body = "      -- Place your code here";

    virtual ~EWS_FEATURE_BASE() = default;

    virtual std::string name() const = 0;
    virtual const Entities& params() const = 0;
    // Null for a procedure.
    virtual TypeRef type() const = 0;
    virtual std::optional<std::string> implementation() const = 0;
    virtual std::optional<std::string> const_value() const = 0;
    virtual bool is_routine() const = 0;
    virtual bool is_once() const = 0;
    virtual bool is_deferred() const = 0;
    virtual bool is_constant() const = 0;
    virtual bool is_attribute() const = 0;
    virtual bool is_valid() const = 0;

    // The text for the feature's own class.
    std::optional<std::string> text(EWS_TMPL_SERVER& tmpl) const;
    // Void for a feature of no kind the templates cover.
    std::optional<std::string> ftr_text(EWS_TMPL_SERVER& tmpl, bool deferred) const;
    std::string ftr_do(bool deferred) const;
    std::optional<std::string> impl_text(bool deferred) const;
    std::string params_text(EWS_TMPL_SERVER& tmpl) const;
    // "name (a_, b_)", or the name alone without parameters.
    std::string call_text() const;
    // Generates the result type, then each parameter's type, so that classes the feature
    // names are written with it.
    void generate() const;

    friend bool operator<(const EWS_FEATURE_BASE& a, const EWS_FEATURE_BASE& b) { return a.name() < b.name(); }
};

using FeatureRef = std::shared_ptr<EWS_FEATURE_BASE>;
