/*
 * Implements an index entry that can be built whole from a table, or started nearly empty and
 * filled one key column at a time. The key lives in two parallel lists, column names and sorting
 * flags, matched by slot. Setters can replace either list alone, so the methods that walk both
 * call check_key first. The statements use table_name_, not the table pointer, so they also work
 * for an index known by table name only.
 */
#include "tables/index.h"

#include "odbc/database.h"
#include "tables/db_table.h"

#include <iostream>
#include <stdexcept>

// The default constructor is private, which std::make_shared cannot reach, hence the plain new.
std::shared_ptr<INDEX> INDEX::make_empty() { return std::shared_ptr<INDEX>(new INDEX()); }

INDEX::INDEX(DB_TABLE& table, bool non_unique, const Text& qualifier, const std::string& name,
             const std::vector<std::string>& column_names, const std::vector<bool>& sorting_types,
             const Text& filter_conditions)
    : non_unique_(non_unique), qualifier_(qualifier), name_(name), column_names_(column_names),
      sorting_types_(sorting_types), filter_conditions_(filter_conditions) {
    set_table(table);
}

void INDEX::set_table(DB_TABLE& table) {
    // The pointer is not owned, so the table must outlive its use here. The name is copied:
    // renaming the table later does not change the statements until set_table runs again.
    table_ = &table;
    table_name_ = table.name().value_or("");
}

void INDEX::set_column(int position, const std::string& column, bool ascending) {
    // Positions count from 1 and slots from 0. Position 3 on empty lists grows both to three
    // entries, leaving slots 0 and 1 as "" and false until their own columns arrive. Only the name
    // list is measured, so both lists must be equally long on entry.
    const auto at = static_cast<std::size_t>(position - 1);
    if (column_names_.size() <= at) {
        column_names_.resize(at + 1);
        sorting_types_.resize(at + 1);
    }
    column_names_[at] = column;
    sorting_types_[at] = ascending;
}

void INDEX::check_key() const {
    if (column_names_.size() == sorting_types_.size()) return;
    throw std::logic_error("index " + name_ + " has " + std::to_string(column_names_.size()) + " key columns and " +
                           std::to_string(sorting_types_.size()) + " sorting flags");
}

std::string INDEX::drop_sql(int kind) const {
    std::string text = "DROP INDEX " + DATABASE::str_terminator(name_, kind);
    // Only kind 1 gets the table name in its DROP INDEX statement.
    if (kind == 1) text += " ON " + DATABASE::str_terminator(table_name_, kind);
    return text;
}

std::string INDEX::create_sql(int kind) const {
    check_key();
    std::string text = non_unique_ ? "CREATE INDEX " : "CREATE UNIQUE INDEX ";
    text += DATABASE::str_terminator(name_, kind) + " ON " + DATABASE::str_terminator(table_name_, kind) + "(";
    for (std::size_t i = 0; i < column_names_.size(); ++i) {
        // With columns a and b flagged true and false, the list reads a ASC,b DESC, apart from
        // what str_terminator does to the names.
        text += (i ? "," : "") + DATABASE::str_terminator(column_names_[i], kind) +
                (sorting_types_[i] ? " ASC" : " DESC");
    }
    return text + ")";
}

void INDEX::print_it() const {
    check_key();
    std::cout << "name=" << name_ << "\tunique=" << (non_unique_ ? "False" : "True")
              << "\tqualifier=" << qualifier_.value_or("NULL") << "\tcolumns=";
    for (std::size_t i = 0; i < column_names_.size(); ++i) {
        std::cout << (i ? "," : "") << column_names_[i] << ' ' << (sorting_types_[i] ? "True" : "False");
    }
    std::cout << "\tfilter_condition=" << filter_conditions_.value_or("NULL") << "\n";
}
