#pragma once

#include "catalogs/catalog_query.h"

// The statement of SQLProcedureColumns for the parameters of one procedure.
class PROCEDURE_PARAMETERS_CATALOG_QUERY final : public CATALOG_QUERY {
public:
    PROCEDURE_PARAMETERS_CATALOG_QUERY(DATABASE& database, const Text& qualifier, const Text& owner,
                                       const std::string& proc_name);
    ~PROCEDURE_PARAMETERS_CATALOG_QUERY() override;

    std::string_view class_name() const override { return "PROCEDURE_PARAMETERS_CATALOG_QUERY"; }
    // The names go as search patterns, so their pattern characters are escaped.
    void execute() override;
    // Restricts nothing: every parameter of every procedure.
    void init_parameters() override;

    const Text& qualifier() const { return qualifier_; }
    const Text& owner() const { return owner_; }
    // Empty when none is set.
    std::string proc_name() const { return proc_name_.value_or(""); }
    const Text& param_name() const { return param_name_; }
    void set_qualifier(const Text& s) { qualifier_ = s; }
    void set_owner(const Text& s) { owner_ = s; }
    void set_proc_name(const Text& s) { proc_name_ = s; }
    void set_param_name(const Text& s) { param_name_ = s; }

private:
    Text qualifier_;
    Text owner_;
    Text proc_name_;
    Text param_name_;
};
