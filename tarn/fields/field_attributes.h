#pragma once

#include "fields/chunk.h"
#include "fields/data_type_constants.h"
#include "fields/type_catalog.h"
#include "fields/value.h"

#include <memory>
#include <optional>
#include <string>

class DATABASE;
class DB_TABLE;

// Everything known of one column or parameter: its names, value kind, ODBC types, sizes,
// nullability, direction and binding buffer.
class FIELD_ATTRIBUTES {
public:
    using Text = std::optional<std::string>;

    // Kind 1000 with SQL type 0 makes a flat description; anything else is fixed at once
    // (`finalize_settings`). Without a catalog no data-source type is known.
    FIELD_ATTRIBUTES(DATABASE* database, std::shared_ptr<const TypeCatalog> types, const Text& qualifier, const Text& owner,
                     const Text& table_name, const std::string& name, int type, int sql_type, int precision,
                     int scale, int required);
    FIELD_ATTRIBUTES(const FIELD_ATTRIBUTES&) = delete;
    FIELD_ATTRIBUTES& operator=(const FIELD_ATTRIBUTES&) = delete;

    // Failure 5 when neither the kind nor the SQL type is usable.
    void finalize_settings(int type, int sql_type);
    // A known kind takes the parameter SQL type of its kind and the default C type.
    void param_correct_types();

    // The value cell of a flat field. The first value a description of kind 1000 gets fixes its
    // kind; a date or time becomes a timestamp where the data source has no such type.
    const Value& value() const { return value_; }
    void set_value(Value v);
    // The cell read as its kind: the default when it is empty, failure 8 when it holds another.
    bool to_boolean() const;
    char to_character() const;
    int to_integer() const;
    float to_real() const;
    double to_double() const;

    const std::string& name() const { return name_; }
    int type() const { return type_; }
    int precision() const { return precision_; }
    int scale() const { return scale_; }
    int sql_type() const { return sql_type_; }
    int c_type() const { return c_type_; }
    int required() const { return required_; }
    // An unknown nullability counts as required.
    bool is_required() const { return required_ != SQL_NULLABLE; }
    const Text& qualifier() const { return qualifier_; }
    const Text& owner() const { return owner_; }
    const Text& table_name() const { return table_name_; }
    int param_type() const { return param_type_; }
    bool may_param_input() const { return param_type_ >= 0 && param_type_ <= 2; }
    bool may_param_output() const { return param_type_ == 0 || (param_type_ >= 2 && param_type_ <= 5); }
    static bool valid_param_type(int p) { return 0 <= p && p <= 5; }
    static bool valid_type(int k) { return DATA_TYPE_CONSTANTS::valid_type(k); }
    static bool valid_sql_type(int t) { return DATA_TYPE_CONSTANTS::valid_sql_type(t); }
    static bool valid_c_type(int t) { return DATA_TYPE_CONSTANTS::valid_c_type(t); }
    static bool valid_required(int r) { return DATA_TYPE_CONSTANTS::valid_required(r); }
    // A valid kind or 1000.
    static bool valid_or_unknown_type(int k) { return valid_type(k) || k == DATA_TYPE_CONSTANTS::unknown_type; }
    DATABASE* database() const { return database_; }
    // The database and its type catalog decide the mappings from now on.
    void attach(DATABASE& database);
    bool is_attached() const;
    // The attached database's catalog entry of the field's table; null without one.
    std::shared_ptr<DB_TABLE> find_table() const;
    const std::shared_ptr<const TypeCatalog>& types() const { return types_; }
    bool is_bindable() const { return is_bindable_; }
    bool is_bound() const { return is_bound_; }
    bool is_fixed() const { return is_fixed_; }
    bool is_expanded() const { return is_expanded_; }
    bool is_flat() const { return !is_expanded_; }
    bool is_touched() const { return is_touched_; }
    CHUNK& chunk() { return chunk_; }
    const CHUNK& chunk() const { return chunk_; }

    void set_name(const std::string& s) { name_ = s; }
    void set_type(int t) { type_ = t; }
    void set_sql_type(int t) { sql_type_ = t; }
    void set_required(int r) { required_ = r; }
    void set_scale(int s) { scale_ = s; }
    // A larger precision allocates a new buffer; its content is lost.
    void set_precision(int p);
    void set_qualifier(const Text& s) { qualifier_ = s; }
    void set_owner(const Text& s) { owner_ = s; }
    void set_table_name(const Text& s) { table_name_ = s; }
    void set_param_type(int p) { param_type_ = p; }
    void set_bound(bool b) { is_bound_ = b; }
    void set_bindable(bool b) { is_bindable_ = b; }
    void set_touched(bool b) { is_touched_ = b; }
    void set_expanded(bool b) { is_expanded_ = b; }

    // Bytes of a value in the buffer. Integers travel as 64-bit cells, so wider columns are
    // range-checked on loading instead of being cut.
    int c_sizeof() const;
    int max_size() const;
    int max_storage_size() const;
    int display_length() const;

    // The C type columns are bound with: one per kind, whatever the driver's default would be.
    SQLSMALLINT column_c_type() const;
    // Parameters: dates and times over their part of the timestamp layout.
    SQLSMALLINT parameter_c_type() const;
    std::size_t parameter_offset() const;

    std::string sql_field_name(int dbms) const;
    std::string sql_name() const;
    std::string sql_type_name(int dbms) const;
    // The column definition of CREATE TABLE.
    std::string sql_create_field(int dbms) const;

private:
    template <class T>
    T cell(std::string_view feature) const;

    DATABASE* database_;
    std::shared_ptr<const TypeCatalog> types_;
    std::string name_;
    int type_;
    int precision_;
    int scale_;
    int sql_type_;
    int required_;
    Text qualifier_;
    Text owner_;
    Text table_name_;
    Value value_;
    int param_type_ = SQL_PARAM_INPUT;
    int c_type_ = SQL_C_DEFAULT;
    bool is_bindable_ = false;
    bool is_bound_ = false;
    bool is_fixed_ = false;
    bool is_expanded_ = false;
    bool is_touched_ = false;
    CHUNK chunk_;
};
