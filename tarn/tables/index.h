#pragma once

#include "catalogs/db_catalog_item.h"

#include <optional>
#include <string>
#include <vector>

// One index of a table, with the statements that drop and create it.
class INDEX : public DB_CATALOG_ITEM {
public:
    using Text = std::optional<std::string>;

    INDEX(const std::string& table_name, bool non_unique, const Text& qualifier, const std::string& name,
          const Text& filter_conditions)
        : table_name_(table_name), non_unique_(non_unique), qualifier_(qualifier), name_(name),
          filter_conditions_(filter_conditions) {}

    static std::string type_name() { return "INDEX"; }

    const std::string& table_name() const { return table_name_; }
    bool non_unique() const { return non_unique_; }
    const Text& qualifier() const { return qualifier_; }
    const std::string& name() const { return name_; }
    std::string out() const { return name_; }
    // Key columns by position from 1; a column's sorting flag is true for ascending.
    const std::vector<std::string>& column_names() const { return column_names_; }
    const std::vector<bool>& sorting_types() const { return sorting_types_; }
    const Text& filter_conditions() const { return filter_conditions_; }
    // Places a key column at its position, growing the lists as needed.
    void set_column(int position, const std::string& column, bool ascending);

    // The texts carry no terminating ";". Names are written for the target database kind.
    std::string drop_sql(int kind) const;
    std::string create_sql(int kind) const;
    void print_it() const;

private:
    std::string table_name_;
    bool non_unique_;
    Text qualifier_;
    std::string name_;
    std::vector<std::string> column_names_;
    std::vector<bool> sorting_types_;
    Text filter_conditions_;
};
