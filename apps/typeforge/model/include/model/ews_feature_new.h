#pragma once

#include "model/ews_feature_base.h"

#include <optional>
#include <string>

// A feature the wizard writes; its kind answers the kind queries.
class EWS_FEATURE_NEW : public EWS_FEATURE_BASE {
public:
    static constexpr int routine_kind = 0;
    static constexpr int attribute_kind = 1;
    static constexpr int once_kind = 2;
    static constexpr int constant_kind = 3;
    static constexpr int deferred_kind = 4;

    // A routine.
    EWS_FEATURE_NEW(std::string name, Entities params, TypeRef type);
    static EWS_FEATURE_NEW make_attr(std::string name, TypeRef type);

    std::string name() const override;
    const Entities& params() const override;
    TypeRef type() const override;
    std::optional<std::string> implementation() const override;
    std::optional<std::string> const_value() const override;
    bool is_routine() const override;
    bool is_once() const override;
    bool is_deferred() const override;
    bool is_constant() const override;
    bool is_attribute() const override;
    bool is_valid() const override;

    int ftr_kind() const;
    void set_name(std::string name);
    void set_implementation(std::optional<std::string> body);
    void set_ftr_kind(int kind);
    void set_const_value(std::optional<std::string> value);

private:
    std::string name_;
    Entities params_;
    TypeRef type_;
    std::optional<std::string> implementation_;
    std::optional<std::string> const_value_;
    int ftr_kind_ = routine_kind;
};
