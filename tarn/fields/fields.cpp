/*
 * Keeps an ordered, name-keyed set of fields and fills it from a table's catalog columns or by
 * merging the fields of several tables. For one table, from_table prepares the parent names and
 * the query, and enumerate_table_columns then runs it, turning each matching row into a
 * description, a field of the fitting class and an entry under its composed name. Positions run
 * from 1 to count(), and the bulk methods walk them in that order. Flags such as bindable and
 * touched live in the descriptions, so fields sharing a description share them too.
 */
#include "fields/fields.h"

#include "catalogs/catalog_columns.h"
#include "catalogs/search_pattern.h"
#include "catalogs/table_fields_catalog_query.h"
#include "fields/blob_field.h"
#include "fields/field_of_type.h"
#include "fields/data_type_constants.h"
#include "odbc/database.h"
#include "odbc/tarn_failure.h"
#include "odbc/tarn_server.h"
#include "tables/db_table.h"
#include "tables/tables.h"

#include <iostream>

namespace {

using K = DATA_TYPE_CONSTANTS;

}  // namespace

// Prepares the set without reading any column. The table's address is kept, not a copy, and the
// query gets no qualifier although the parent names, which go into the field descriptions, keep
// it.
void FIELDS::from_table(const DB_TABLE& table) {
    wipe_out();
    table_ = &table;
    set_parent(table.qualifier(), table.owner(), table.name());
    set_catalog_query(
        std::make_unique<TABLE_FIELDS_CATALOG_QUERY>(database(), std::nullopt, table.owner(), table.name().value_or("")));
}

void FIELDS::set_parent(const Text& qualifier, const Text& owner, const Text& name) {
    parent_qualifier_ = qualifier;
    parent_owner_ = owner;
    parent_name_ = name;
}

// The merged fields have no single parent, so the parent names, the table and the query left from
// an earlier from_table are cleared.
void FIELDS::from_tables(const TABLES& tables) {
    wipe_out();
    table_ = nullptr;
    set_parent(std::nullopt, std::nullopt, std::nullopt);
    set_catalog_query(nullptr);
    for (int n = 1; n <= tables.count(); ++n) merge_in_order(tables.item_no(n)->fields());
}

std::shared_ptr<FIELD> FIELDS::create_field(const std::shared_ptr<FIELD_ATTRIBUTES>& attributes) {
    const int kind = attributes->type();
    // A flat description stays with the plain class even when its kind is known, because the typed
    // classes refuse it with failure 5. The new field shares the description passed in rather than
    // copying it.
    if (attributes->is_flat() || kind == K::unknown_type) return std::make_shared<FIELD>(attributes);
    switch (kind) {
    case K::boolean_type:
        return std::make_shared<BOOLEAN_FIELD>(attributes);
    case K::character_type:
        return std::make_shared<CHARACTER_FIELD>(attributes);
    case K::integer_type:
        return std::make_shared<INTEGER_FIELD>(attributes);
    case K::real_type:
        return std::make_shared<REAL_FIELD>(attributes);
    case K::double_type:
        return std::make_shared<DOUBLE_FIELD>(attributes);
    case K::date_type:
        return std::make_shared<DATE_FIELD>(attributes);
    case K::time_type:
        return std::make_shared<TIME_FIELD>(attributes);
    case K::datetime_type:
        return std::make_shared<DATETIME_FIELD>(attributes);
    case K::string_type:
        return std::make_shared<STRING_FIELD>(attributes);
    default:
        if (K::is_blob_type(kind)) return std::make_shared<BLOB_FIELD>(attributes);
        TARN_ERROR_HANDLER::fail("FIELDS", "create_field", std::nullopt, 5);
    }
}

void FIELDS::add(const std::shared_ptr<FIELD>& field) {
    const FIELD_ATTRIBUTES& a = field->attributes();
    put(field, compose_name_for_field(a.qualifier(), a.owner(), a.table_name(), a.name()));
}

// Replaces the field at n by a new object of the class its description now calls for; a
// description that is still flat gives a plain FIELD again. The description is shared with the old
// field, but a value held inside a typed field is not carried over, and pointers to the old object
// no longer refer to a member of the set.
void FIELDS::enhance(int n) {
    const std::shared_ptr<FIELD> field = create_field(field_no(n).shared_attributes());
    field->set_index(n);
    NUMBERED_SORTED_TABLE::put_no(field, n);
}

void FIELDS::enhance_all() {
    for (int n = 1; n <= count(); ++n) enhance(n);
}

// Both add and find_field build their keys here, so a change to the parts affects storing and
// searching alike.
COMPOSED_NAME FIELDS::compose_name_for_field(const Text& qualifier, const Text& owner, const Text& table,
                                             const std::string& name) const {
    COMPOSED_NAME key = create_composed_name();
    key.set_qualifier(qualifier);
    key.set_owner(owner);
    key.set_container(table);
    key.set_name(name);
    return key;
}

std::shared_ptr<FIELD> FIELDS::find_field(const Text& qualifier, const Text& owner, const Text& table,
                                          const std::string& name) const {
    if (name.empty()) return nullptr;
    return NUMBERED_SORTED_TABLE::item(compose_name_for_field(qualifier, owner, table, name)).value_or(nullptr);
}

std::vector<Value> FIELDS::to_array() const {
    std::vector<Value> values;
    // A null field adds an empty Value instead of being skipped, so field n is always at index n -
    // 1.
    for (int n = 1; n <= count(); ++n) values.push_back(field_no(n).item());
    return values;
}

std::vector<std::string> FIELDS::sql_names_array() const {
    std::vector<std::string> names;
    for (int n = 1; n <= count(); ++n) names.push_back(field_no(n).name());
    return names;
}

std::string FIELDS::sql_names() const {
    std::string text;
    // Unlike sql_names_array, names carry their table when they have one: columns A and B of T
    // give "T.A,T.B" if no database alters the names.
    for (int n = 1; n <= count(); ++n) text += (n > 1 ? "," : "") + field_no(n).attributes().sql_name();
    return text;
}

std::string FIELDS::sql_create_fields(int dbms) const {
    std::string text;
    for (int n = 1; n <= count(); ++n) text += (n > 1 ? "," : "") + field_no(n).attributes().sql_create_field(dbms);
    return text;
}

void FIELDS::set_bindable(bool flag) {
    for (int n = 1; n <= count(); ++n) field_no(n).attributes().set_bindable(flag);
}

bool FIELDS::is_touched() const {
    for (int n = 1; n <= count(); ++n) {
        if (field_no(n).attributes().is_touched()) return true;
    }
    return false;
}

void FIELDS::clear_touched() {
    for (int n = 1; n <= count(); ++n) field_no(n).attributes().set_touched(false);
}

void FIELDS::save() {
    for (int n = 1; n <= count(); ++n) field_no(n).save();
}

void FIELDS::load() {
    // Fields load in order, so a failure, such as an integer beyond 32 bits, leaves the earlier
    // ones with new values and the later ones with their old values.
    for (int n = 1; n <= count(); ++n) field_no(n).load();
}

bool FIELDS::same_as(const FIELDS& other) const {
    // Equal counts also keep the positions below valid in the other set. The comparison goes by
    // position, so A,B and B,A differ, while precision and scale play no part.
    if (count() != other.count()) return false;
    for (int n = 1; n <= count(); ++n) {
        if (!field_no(n).is_same(other.field_no(n))) return false;
    }
    return true;
}

void FIELDS::print_it() const {
    for (int n = 1; n <= count(); ++n) {
        const FIELD_ATTRIBUTES& a = field_no(n).attributes();
        std::cout << a.name() << "\ttype=" << a.type() << "\tsql_type=" << a.sql_type() << "\tc_type=" << a.c_type()
                  << "\tprec=" << a.precision() << "\n";
    }
}

std::shared_ptr<const COMPOSED_NAME_ATTRIBUTES> FIELDS::create_composed_name_attributes() const {
    DB_INFORMATION* info = database().info();
    // Without driver information names are treated as single, case-sensitive ones; otherwise the
    // driver's answers decide whether qualifier and owner take part, where the qualifier stands
    // and how case counts.
    if (!info) return std::make_shared<COMPOSED_NAME_ATTRIBUTES>(COMPOSED_NAME_ATTRIBUTES::make_single(SQL_IC_SENSITIVE));
    return std::make_shared<COMPOSED_NAME_ATTRIBUTES>(
        info->to_bit(SQL_QUALIFIER_USAGE, SQL_QU_DML_STATEMENTS), info->to_bit(SQL_OWNER_USAGE, SQL_OU_DML_STATEMENTS),
        true, info->to_integer(SQL_QUALIFIER_LOCATION) == SQL_QL_END,
        static_cast<int>(info->to_integer(SQL_IDENTIFIER_CASE)), info->to_string(SQL_QUALIFIER_NAME_SEPARATOR));
}

void FIELDS::enumerate_table_columns() {
    wipe_out();
    // The cast is unchecked and relies on from_table having set the query; after from_tables there
    // is none to run.
    auto& query = static_cast<TABLE_FIELDS_CATALOG_QUERY&>(*catalog_query());
    query.execute();
    if (query.status()->error()) {
        TARN_ERROR_HANDLER::fail_op("FIELDS", "enumerate_table_columns", "sql_columns", query.status());
    }
    read_catalog_columns(query, false, [this, &query](const CATALOG_COLUMN& row) {
        // ODBC column catalogs can read a table name as a pattern in which _ matches any
        // character, so a request for A_B could also bring columns of AXB. Rows whose owner_name
        // is not the requested table are skipped.
        if (!same_identifier(database(), row.owner_name, query.table_name())) return;
        try {
            // Kind 0 instead of 1000 makes the description expanded whatever the SQL type is, so
            // the field gets its typed class at once. All columns share the one catalog in types_.
            auto attributes =
                std::make_shared<FIELD_ATTRIBUTES>(&database(), types_, parent_qualifier_, parent_owner_, parent_name_,
                                                   row.name, 0, row.data_type, row.precision, row.scale, row.nullable);
            attributes->set_param_type(SQL_PARAM_INPUT);
            add(create_field(attributes));
        } catch (const TarnFailure& failure) {
            // A refused type alone does not tell the person which column of which table holds it.
            throw TarnFailure(failure.code(), std::string(failure.what()) + ": column \"" + row.name + "\" of table \"" +
                                     query.table_name() + "\", SQL type " + std::to_string(row.data_type));
        }
    });
}
