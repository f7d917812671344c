#include "tables/index.h"

#include "odbc/database.h"

#include <iostream>

void INDEX::set_column(int position, const std::string& column, bool ascending) {
    const auto at = static_cast<std::size_t>(position - 1);
    if (column_names_.size() <= at) {
        column_names_.resize(at + 1);
        sorting_types_.resize(at + 1);
    }
    column_names_[at] = column;
    sorting_types_[at] = ascending;
}

std::string INDEX::drop_sql(int kind) const {
    std::string text = "DROP INDEX " + DATABASE::str_terminator(name_, kind);
    if (kind == 1) text += " ON " + DATABASE::str_terminator(table_name_, kind);
    return text;
}

std::string INDEX::create_sql(int kind) const {
    std::string text = non_unique_ ? "CREATE INDEX " : "CREATE UNIQUE INDEX ";
    text += DATABASE::str_terminator(name_, kind) + " ON " + DATABASE::str_terminator(table_name_, kind) + "(";
    for (std::size_t i = 0; i < column_names_.size(); ++i) {
        text += (i ? "," : "") + DATABASE::str_terminator(column_names_[i], kind) +
                (sorting_types_[i] ? " ASC" : " DESC");
    }
    return text + ")";
}

void INDEX::print_it() const {
    std::cout << "name=" << name_ << "\tunique=" << (non_unique_ ? "False" : "True")
              << "\tqualifier=" << qualifier_.value_or("NULL") << "\tcolumns=";
    for (std::size_t i = 0; i < column_names_.size(); ++i) {
        std::cout << (i ? "," : "") << column_names_[i] << ' ' << (sorting_types_[i] ? "True" : "False");
    }
    std::cout << "\tfilter_condition=" << filter_conditions_.value_or("NULL") << "\n";
}
