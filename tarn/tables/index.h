#pragma once

#include "catalogs/db_catalog_item.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class DB_TABLE;

// One index of a table, with the statements that drop and create it.
class INDEX : public DB_CATALOG_ITEM {
public:
    using Text = std::optional<std::string>;

    // An index of no table, with no name and no key columns, for a program to fill.
    static std::shared_ptr<INDEX> make_empty();
    // An index of the table; the ODBC index type of a catalog row is not kept.
    INDEX(DB_TABLE& table, bool non_unique, const Text& qualifier, const std::string& name,
          const std::vector<std::string>& column_names, const std::vector<bool>& sorting_types,
          const Text& filter_conditions);
    // An index of a table known by its name only.
    INDEX(const std::string& table_name, bool non_unique, const Text& qualifier, const std::string& name,
          const Text& filter_conditions)
        : table_name_(table_name), non_unique_(non_unique), qualifier_(qualifier), name_(name),
          filter_conditions_(filter_conditions) {}

    static std::string type_name() { return "INDEX"; }

    // The indexed table, which owns the catalog the index is read into; null when the index was
    // made without one.
    DB_TABLE* table() const { return table_; }
    const std::string& table_name() const { return table_name_; }
    bool non_unique() const { return non_unique_; }
    const Text& qualifier() const { return qualifier_; }
    const std::string& name() const { return name_; }
    std::string out() const { return name_; }
    // Key columns by position from 1; a column's sorting flag is true for ascending.
    const std::vector<std::string>& column_names() const { return column_names_; }
    const std::vector<bool>& sorting_types() const { return sorting_types_; }
    const Text& filter_conditions() const { return filter_conditions_; }
    // The table's name becomes the one the statements write.
    void set_table(DB_TABLE& table);
    void set_non_unique(bool b) { non_unique_ = b; }
    void set_qualifier(const Text& s) { qualifier_ = s; }
    void set_name(const std::string& s) { name_ = s; }
    void set_column_names(const std::vector<std::string>& names) { column_names_ = names; }
    void set_sorting_types(const std::vector<bool>& types) { sorting_types_ = types; }
    void set_filter_conditions(const Text& s) { filter_conditions_ = s; }
    // Places a key column at its position, growing the lists as needed.
    void set_column(int position, const std::string& column, bool ascending);

    // The texts carry no terminating ";". Names are written for the target database kind. A key
    // whose column names and sorting flags differ in number is a programming error
    // (std::logic_error), here and in print_it.
    std::string drop_sql(int kind) const;
    std::string create_sql(int kind) const;
    void print_it() const;

private:
    INDEX() = default;
    void check_key() const;

    DB_TABLE* table_ = nullptr;
    std::string table_name_;
    bool non_unique_ = false;
    Text qualifier_;
    std::string name_;
    std::vector<std::string> column_names_;
    std::vector<bool> sorting_types_;
    Text filter_conditions_;
};
