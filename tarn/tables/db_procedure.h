#pragma once

#include "catalogs/db_catalog_item.h"
#include "queries/query.h"

#include <optional>
#include <string>

class FIELD;

// A stored procedure of a data source: a catalog entry and, once opened, the statement that
// calls it with "?" markers for its arguments.
class DB_PROCEDURE : public DB_CATALOG_ITEM, public QUERY {
public:
    using Text = std::optional<std::string>;

    DB_PROCEDURE() = default;
    // A catalog entry; a name ending in ";" and a digit is kept without them.
    DB_PROCEDURE(const Text& qualifier, const Text& owner, const std::string& name, int proc_type,
                 const Text& remarks = std::nullopt);
    ~DB_PROCEDURE() override;

    static std::string type_name() { return "DB_PROCEDURE"; }
    std::string_view class_name() const override { return "DB_PROCEDURE"; }

    // Failure 2 naming `open` when the database lists no procedure of that name.
    void open(DATABASE& database, const std::string& name);
    static std::string kill_tail(const std::string& name);

    const Text& qualifier() const { return qualifier_; }
    const Text& owner() const { return owner_; }
    const std::string& name() const { return name_; }
    int proc_type() const { return proc_type_; }
    const Text& remarks() const { return remarks_; }
    bool is_procedure() const { return proc_type_ == SQL_PT_PROCEDURE; }
    bool result_not_available() const { return is_procedure(); }
    bool is_function() const { return proc_type_ == SQL_PT_FUNCTION; }
    bool result_available() const { return is_function(); }
    static bool valid_procedure_type(int t) { return SQL_PT_UNKNOWN <= t && t <= SQL_PT_FUNCTION; }
    // Any owner and any qualifier, none included: the catalog decides which names exist.
    static bool valid_owner(const Text&) { return true; }
    static bool valid_qualifier(const Text&) { return true; }
    // A function whose result is its last parameter, bound at the call's first marker.
    void use_return_value();
    // The parameter that receives the result: the last one once `use_return_value` marked it, since
    // the call binds that one at its first marker; else the first, where the call's first marker
    // binds it and catalogs list a function's result, on Oracle as elsewhere. Failure 2 without
    // parameters.
    FIELD& return_value();
    // The driver lists procedure parameters (SQLProcedureColumns).
    bool parameters_list_available() const;
    // n unnamed parameters; a function's result is one of them.
    void set_params_count(int n);
    int argument_count();
    // The ODBC call, or an anonymous block on Oracle.
    std::string sql_string() override;

protected:
    // The procedure's own parameters, read from the data source when the driver lists them.
    void fill_parameters(PARAMETERS& list) override;

private:
    Text qualifier_;
    Text owner_;
    std::string name_;
    int proc_type_ = SQL_PT_UNKNOWN;
    Text remarks_;
};
