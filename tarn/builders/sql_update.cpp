/*
 * Builds the text of an UPDATE from a table, parallel lists of columns and values, and an optional
 * condition. Each setter stores its part and rebuilds everything, so values() can replace the
 * values while the columns stay.
 */
#include "builders/sql_update.h"

#include "odbc/database.h"

void SQL_UPDATE::update(const std::string& table) {
    update_section_ = table;
    reconstruct();
}

void SQL_UPDATE::set_columns(const std::vector<std::string>& columns, const std::vector<Value>& values) {
    columns_section_ = columns;
    values_section_ = values;
    reconstruct();
}

void SQL_UPDATE::values(const std::vector<Value>& values) {
    values_section_ = values;
    reconstruct();
}

void SQL_UPDATE::where(const std::string& condition) {
    where_section_ = condition;
    reconstruct();
}

void SQL_UPDATE::and_where(const std::string& condition) {
    where_section_ = where_section_ ? *where_section_ + " AND " + condition : condition;
    reconstruct();
}

void SQL_UPDATE::or_where(const std::string& condition) {
    where_section_ = where_section_ ? *where_section_ + " OR " + condition : condition;
    reconstruct();
}

void SQL_UPDATE::compose(const std::string& table, const std::vector<std::string>& columns,
                         const std::vector<Value>& values, const std::string& where) {
    update_section_ = table;
    columns_section_ = columns;
    values_section_ = values;
    where_section_ = where;
    reconstruct();
}

void SQL_UPDATE::reconstruct() {
    edit();
    replace_text("UPDATE " + update_section_);
    // Columns and values are paired by position. With columns a and b and one value, b gets an
    // empty Value, so the text can be built before the values are complete;
    // is_ready_for_execution() stays false until the counts agree.
    for (std::size_t i = 0; i < columns_section_.size(); ++i) {
        const std::string& column = columns_section_[i];
        // The name is written by the connection's rules when there is one, and as given while the
        // query has no home().
        plus_text((i ? "," : " SET ") + (home() ? home()->sql_str_terminator(column) : column) + " = ");
        append_object(i < values_section_.size() ? values_section_[i] : Value{}, true);
    }
    if (where_section_ && !where_section_->empty()) plus_text(" WHERE " + *where_section_);
}
