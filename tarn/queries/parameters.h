#pragma once

#include "fields/fields.h"
#include "queries/describe_parameter.h"

#include <optional>
#include <string>
#include <vector>

class DB_PROCEDURE;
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
    // The parameters of a stored procedure, read from the procedure-column catalog at the next
    // `refresh`: in the catalog's order, a nameless one named "RESULT", every one bindable.
    void from_procedure(DB_PROCEDURE& procedure);
    bool query_is_function() const { return query_is_function_; }
    // The key of a parameter: its name alone.
    COMPOSED_NAME compose_name_for_parameter(const std::string& name) const;
    // The driver's descriptions of the markers of the prepared statement, asked once; none when
    // there is no parameter or the driver cannot describe them.
    const std::optional<std::vector<DESCRIBE_PARAMETER>>& describe_parameters();
    // The descriptions asked for so far, without asking.
    const std::optional<std::vector<DESCRIBE_PARAMETER>>& describe_params() const { return describe_params_; }
    const std::string& sql_string() const { return sql_string_; }
    // A call whose last parameter is its result binds as a function, any other by marker order.
    void bind();
    // Binds every parameter not bound yet at its own marker; long values are bound for data at
    // execution.
    void bind_to_query();
    // The result (the last parameter) at marker 1, the arguments behind it; failure 5 for a
    // parameter that never got a value of a kind.
    void bind_to_function();
    // Failure 6 naming `unbind` when the driver refuses.
    void unbind();
    bool is_bound() const;
    bool blob_contains() const { return blob_contains_; }
    // Only the parameters whose direction lets values in, or out.
    void save() override;
    void load() override;
    QUERY* query() const { return query_; }
    // The procedure whose parameters these are; none for a plain query.
    DB_PROCEDURE* procedure() const { return procedure_; }

protected:
    std::string_view list_name() const override { return "PARAMETERS"; }
    std::shared_ptr<const COMPOSED_NAME_ATTRIBUTES> create_composed_name_attributes() const override;
    void enumerate_data() override { enumerate_proc_params(); }
    // Failure 6 naming `enumerate_proc_params` when the procedure's columns cannot be read.
    void enumerate_proc_params();
    // Directions the driver leaves open become input, a return value becomes output.
    void finalize_catalog() override;

private:
    // A flat parameter of kind 1000, nullable.
    void add_unknown(const std::string& name);
    void bind_one(int i, int marker, std::string_view feature);

    QUERY* query_ = nullptr;
    DB_PROCEDURE* procedure_ = nullptr;
    std::string sql_string_;
    bool blob_contains_ = false;
    bool query_is_function_ = false;
    std::optional<std::vector<DESCRIBE_PARAMETER>> describe_params_;
};
