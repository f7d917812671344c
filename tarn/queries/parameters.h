#pragma once

#include "fields/fields.h"

#include <string>

class QUERY;

// The parameters of a statement, numbered in marker order and keyed by their names alone.
class PARAMETERS : public FIELDS {
public:
    PARAMETERS(DATABASE& database, std::shared_ptr<const TypeCatalog> types) : FIELDS(database, std::move(types)) {}

    std::string type_name() const override { return "PARAMETERS"; }

    // One flat, bindable parameter per name in braces or "?" of the query's text.
    void fill_up_from_query(QUERY& query);
    // n parameters named "?".
    void from_count(QUERY& query, int n);
    const std::string& sql_string() const { return sql_string_; }
    // Binds every parameter not bound yet; long values are bound for data at execution.
    void bind_to_query();
    // Failure 6 naming `unbind` when the driver refuses.
    void unbind();
    bool is_bound() const;
    bool blob_contains() const { return blob_contains_; }
    // Only the parameters whose direction lets values in, or out.
    void save_input();
    void load_output();

protected:
    std::string_view list_name() const override { return "PARAMETERS"; }
    std::shared_ptr<const COMPOSED_NAME_ATTRIBUTES> create_composed_name_attributes() const override;

private:
    void bind_one(int i);

    QUERY* query_ = nullptr;
    std::string sql_string_;
    bool blob_contains_ = false;
};
