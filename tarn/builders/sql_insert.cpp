/*
 * Builds the text of an INSERT from three stored sections. Each setter stores its section and then
 * rebuilds the whole statement, so the text never depends on the order of the calls.
 */
#include "builders/sql_insert.h"

void SQL_INSERT::insert_into(const std::string& table) {
    insert_section_ = table;
    reconstruct();
}

void SQL_INSERT::columns(const std::string& text) {
    columns_section_ = text;
    reconstruct();
}

void SQL_INSERT::values(const std::vector<Value>& values) {
    values_section_ = values;
    reconstruct();
}

void SQL_INSERT::compose(const std::string& table, const std::string& columns, const std::vector<Value>& values) {
    insert_section_ = table;
    columns_section_ = columns;
    values_section_ = values;
    reconstruct();
}

void SQL_INSERT::reconstruct() {
    edit();
    replace_text("INSERT INTO " + insert_section_);
    if (!columns_section_.empty()) plus_text(" (" + columns_section_ + ")");
    // Without values the text ends here, for example "INSERT INTO t (a,b)", and
    // is_ready_for_execution() is false.
    if (values_section_.empty()) return;
    plus_text(" VALUES(");
    append_array(values_section_, true);
    plus_text(")");
}
