#pragma once

#include "catalogs/db_catalog.h"
#include "catalogs/db_type.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The data types of a data source, read with SQLGetTypeInfo and keyed by name; for every SQL
// type it also keeps the type of that SQL type with the largest precision, which decides where
// each kind of value is stored.
class TYPES final : public DB_CATALOG<DB_TYPE> {
public:
    // A catalog of no data source; refresh leaves it as it is.
    explicit TYPES(DATABASE& database);
    // A catalog read from the database.
    static std::unique_ptr<TYPES> from_database(DATABASE& database);

    std::string type_name() const override { return "TYPES"; }

    // Null when the data source has no type of that SQL type.
    std::shared_ptr<DB_TYPE> item_by_sql_type(int sql_type) const;
    bool has_sql_type(int sql_type) const { return item_by_sql_type(sql_type) != nullptr; }
    // The value kind of an SQL type; failure 5 for an SQL type no kind takes.
    int sql2e_type(int sql_type) const;
    // The SQL type of the data source that stores a value kind; failure 5 for an unknown kind,
    // 12 when the data source has no candidate.
    int ppe2sql_type(int kind) const;
    int sql2sql_type(int sql_type) const { return ppe2sql_type(sql2e_type(sql_type)); }
    // The name of the type that stores a value kind, none for an unknown kind.
    std::optional<std::string> pick_up_type_name(int kind) const;
    // The name before its first blank, none when it has none or starts with one.
    static std::optional<std::string> tuned_type_name(const std::string& name);
    // The mappings that need no data source.
    static int par_e2sql_type(int kind);
    static int sql2c_type(int sql_type);
    static int ppe2c_type(int kind);
    static bool valid_type(int kind);
    static bool valid_sql_type(int sql_type);
    // By SQL type from the lowest the data source's kind uses up to SQL_VARCHAR: the type of that
    // SQL type with the largest precision, null where there is none.
    const std::vector<std::shared_ptr<DB_TYPE>>& sql_type_array() const { return sql_type_array_; }

protected:
    void enumerate_data() override { enumerate_types(); }
    std::shared_ptr<const COMPOSED_NAME_ATTRIBUTES> create_composed_name_attributes() const override;

private:
    // Failure 6 naming `enumerate_types` when SQLGetTypeInfo fails.
    void enumerate_types();
    // The lowest SQL type the array covers; the highest is SQL_VARCHAR.
    int lowest_sql_type() const;
    void offer_for_sql_type(const std::shared_ptr<DB_TYPE>& type);

    std::vector<std::shared_ptr<DB_TYPE>> sql_type_array_;
};
