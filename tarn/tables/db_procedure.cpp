/*
 * Turns a catalog entry into a statement that calls the procedure. Opening copies the entry found
 * by name and attaches the object to the database, which the parameter list then needs to ask what
 * the driver supports. The call text is built anew on each request from the procedure type and the
 * current parameter count, so changing either changes the markers.
 */
#include "tables/db_procedure.h"

#include "odbc/database.h"
#include "odbc/tarn_error_handler.h"
#include "queries/parameters.h"
#include "tables/procedures.h"

#include <algorithm>

DB_PROCEDURE::DB_PROCEDURE(const Text& qualifier, const Text& owner, const std::string& name, int proc_type,
                           const Text& remarks)
    : qualifier_(qualifier), owner_(owner), name_(kill_tail(name)), proc_type_(proc_type), remarks_(remarks) {}

DB_PROCEDURE::~DB_PROCEDURE() { dispose(); }

std::string DB_PROCEDURE::kill_tail(const std::string& name) {
    // "calc;1" becomes "calc". Just the ';' in the second last place is tested, so whatever
    // character follows it goes too.
    if (name.size() >= 2 && name[name.size() - 2] == ';') return name.substr(0, name.size() - 2);
    return name;
}

void DB_PROCEDURE::open(DATABASE& database, const std::string& name) {
    const std::shared_ptr<DB_PROCEDURE> entry = database.procedures().item(name);
    // Checked before the first assignment, so a name that is not found leaves the earlier entry in
    // place.
    if (!entry) TARN_ERROR_HANDLER::fail(class_name(), "open", "stored procedure not found", 2);
    qualifier_ = entry->qualifier_;
    owner_ = entry->owner_;
    name_ = entry->name_;
    proc_type_ = entry->proc_type_;
    remarks_ = entry->remarks_;
    attach(database);
    replace_text(name);
}

void DB_PROCEDURE::set_params_count(int n) { set_parameter_count(n); }

void DB_PROCEDURE::use_return_value() {
    proc_type_ = SQL_PT_FUNCTION;
    // With no parameters yet only the type changes, and no parameter is marked.
    if (has_parameters() && parameters().count() > 0) {
        parameters().field_no(parameters().count()).attributes().set_param_type(SQL_RETURN_VALUE);
    }
}

FIELD& DB_PROCEDURE::return_value() {
    PARAMETERS& list = parameters();
    if (list.count() == 0) TARN_ERROR_HANDLER::fail(class_name(), "return_value", std::nullopt, 2);
    FIELD& last = list.field_no(list.count());
    return last.attributes().param_type() == SQL_RETURN_VALUE ? last : list.field_no(1);
}

bool DB_PROCEDURE::parameters_list_available() const {
    return home()->info()->function_supported(SQL_API_SQLPROCEDURECOLUMNS);
}

void DB_PROCEDURE::fill_parameters(PARAMETERS& list) {
    list.from_procedure(*this);
    if (parameters_list_available()) list.refresh();
}

int DB_PROCEDURE::argument_count() {
    if (!has_parameters()) return 0;
    // A function's result takes one parameter: 3 parameters mean 2 arguments. The lower bound
    // keeps a function without parameters at 0 instead of -1.
    return std::max(parameters().count() - (is_function() ? 1 : 0), 0);
}

std::string DB_PROCEDURE::sql_string() {
    std::string marks;
    for (int i = 0; i < argument_count(); ++i) marks += i ? ",?" : "?";
    if (home() && home()->it_is_oracle()) {
        // Function f of owner own with two arguments gives "begin ?:=own.f(?,?);end;". The
        // parentheses go when there are no arguments.
        const std::string target = owner_ && !owner_->empty() ? *owner_ + "." + name_ : name_;
        return std::string("begin ") + (is_function() ? "?:=" : "") + target + (marks.empty() ? "" : "(" + marks + ")") +
               ";end;";
    }
    // The same function gives "{?=call f(?,?)}" here; the owner is left out and the parentheses
    // stay even when empty.
    return std::string("{") + (is_function() ? "?=" : "") + "call " + name_ + "(" + marks + ")}";
}
