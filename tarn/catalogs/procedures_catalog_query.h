#pragma once

#include "catalogs/catalog_query.h"

// The statement of SQLProcedures. The owner and the name are search patterns ("_" matches one
// character, "%" any text).
class PROCEDURES_CATALOG_QUERY final : public CATALOG_QUERY {
public:
    explicit PROCEDURES_CATALOG_QUERY(DATABASE& database);
    ~PROCEDURES_CATALOG_QUERY() override;

    std::string_view class_name() const override { return "PROCEDURES_CATALOG_QUERY"; }
    void execute() override;
    // Restricts nothing.
    void init_parameters() override;

    const Text& qualifier() const { return qualifier_; }
    const Text& owner() const { return owner_; }
    const Text& name() const { return name_; }
    void set_qualifier(const Text& s) { qualifier_ = s; }
    void set_owner(const Text& s) { owner_ = s; }
    void set_name(const Text& s) { name_ = s; }

private:
    Text qualifier_;
    Text owner_;
    Text name_;
};
