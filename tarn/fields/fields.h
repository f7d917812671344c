#pragma once

#include "fields/data_catalog.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class DB_TABLE;
class TABLE_FIELDS_CATALOG_QUERY;
class TABLES;

// An ordered, name-keyed list of fields: the columns of a table or of a row, the parameters of a
// statement. Keys are composed names of qualifier, owner, table and column.
class FIELDS : public DATA_CATALOG<FIELD> {
public:
    using Text = std::optional<std::string>;

    FIELDS(DATABASE& database, std::shared_ptr<const TypeCatalog> types) : DATA_CATALOG<FIELD>(database, false), types_(std::move(types)) {}

    // The name column lists are cached under.
    static constexpr std::string_view dir_table_fields = "TFS";

    std::string type_name() const override { return "FIELDS"; }
    const std::shared_ptr<const TypeCatalog>& types() const { return types_; }

    // The columns of the table, read from the column catalog at the next `refresh`. The table
    // outlives the list (a table owns the list of its columns).
    void from_table(const DB_TABLE& table);
    // The table whose columns the list holds; none for other lists.
    const DB_TABLE* table() const { return table_; }
    const Text& get_qualifier_from_parent() const { return parent_qualifier_; }
    const Text& get_owner_from_parent() const { return parent_owner_; }
    const Text& get_name_from_parent() const { return parent_name_; }
    // The fields of every table of the catalog, in its order; the list is no longer read from
    // the data source.
    void from_tables(const TABLES& tables);

    // Where the column catalog's columns stand: one further on for a catalog that puts one more
    // column first. Each list answers from its own shift.
    int p_shift() const { return p_shift_; }
    int p_data_type() const { return p_shift_ + 5; }
    int p_type_name() const { return p_shift_ + 6; }
    int p_precision() const { return p_shift_ + 7; }
    int p_length() const { return p_shift_ + 8; }
    int p_scale() const { return p_shift_ + 9; }
    int p_radix() const { return p_shift_ + 10; }
    int p_required() const { return p_shift_ + 11; }
    int p_remarks() const { return p_shift_ + 12; }

    // The field class of a description: plain for flat ones and kind 1000, typed for kinds 1001
    // to 1009, blob for 1010 to 1012; failure 5 for any other kind.
    static std::shared_ptr<FIELD> create_field(const std::shared_ptr<FIELD_ATTRIBUTES>& attributes);
    void add(const std::shared_ptr<FIELD>& field);
    // Field n made anew from its own description, under the same key and number.
    void enhance(int n);
    void enhance_all();
    // Null without searching for an empty name.
    std::shared_ptr<FIELD> find_field(const Text& qualifier, const Text& owner, const Text& table,
                                      const std::string& name) const;
    COMPOSED_NAME compose_name_for_field(const Text& qualifier, const Text& owner, const Text& table,
                                         const std::string& name) const;

    std::vector<Value> to_array() const;
    std::vector<std::string> sql_names_array() const;
    std::string sql_names() const;
    // The column definitions of CREATE TABLE, joined by ",".
    std::string sql_create_fields(int dbms) const;
    void set_bindable(bool flag);
    bool is_touched() const;
    void clear_touched();
    virtual void save();
    virtual void load();
    // As many fields, each of the same name and kind.
    bool same_as(const FIELDS& other) const;
    void print_it() const;

protected:
    std::string_view list_name() const override { return "FIELDS"; }
    void enumerate_data() override { enumerate_table_columns(); }
    // Failure 6 naming `enumerate_table_columns` when the column catalog cannot be read.
    void enumerate_table_columns();
    std::shared_ptr<const COMPOSED_NAME_ATTRIBUTES> create_composed_name_attributes() const override;
    void set_p_shift(int shift) { p_shift_ = shift; }
    // The object whose columns or parameters the list describes.
    void set_parent(const Text& qualifier, const Text& owner, const Text& name);

private:
    std::shared_ptr<const TypeCatalog> types_;
    const DB_TABLE* table_ = nullptr;
    Text parent_qualifier_;
    Text parent_owner_;
    Text parent_name_;
    int p_shift_ = 0;
};
