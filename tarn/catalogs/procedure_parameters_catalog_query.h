#pragma once

#include "catalogs/catalog_query.h"

#include <optional>
#include <string>

// The statement of SQLProcedureColumns for the parameters of one procedure.
class PROCEDURE_PARAMETERS_CATALOG_QUERY final : public CATALOG_QUERY {
public:
    static constexpr int query_type = 8;

    PROCEDURE_PARAMETERS_CATALOG_QUERY(DATABASE& database, const std::optional<std::string>& qualifier,
                                       const std::optional<std::string>& owner, const std::string& proc_name);
    ~PROCEDURE_PARAMETERS_CATALOG_QUERY() override;

    std::string_view class_name() const override { return "PROCEDURE_PARAMETERS_CATALOG_QUERY"; }
    // The names go as search patterns, so their pattern characters are escaped.
    void execute() override;

    const std::string& proc_name() const { return proc_name_; }
    void set_param_name(const std::optional<std::string>& s) { param_name_ = s; }

private:
    std::optional<std::string> qualifier_;
    std::optional<std::string> owner_;
    std::string proc_name_;
    std::optional<std::string> param_name_;
};
