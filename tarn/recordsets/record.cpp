/*
 * Builds a row's fields from the driver's description of a statement's result columns, and works
 * over the whole row: sizes, copies, text and checks. from_resultset describes the columns into a
 * temporary list and then takes the same field objects into the row, which keeps them once the
 * list is gone. Fields go in by column order, counted from 1, and the binding of buffers relies on
 * that numbering.
 */
#include "recordsets/record.h"

#include "odbc/simple_query.h"
#include "odbc/tarn_server.h"

#include <array>

void RECORD::from_resultset(SIMPLE_QUERY& query) { from_fields(*get_resultset_fields(query)); }

std::unique_ptr<FIELDS> RECORD::get_resultset_fields(SIMPLE_QUERY& query) const {
    auto fields = std::make_unique<FIELDS>(database(), types());
    ODBC_API& api = TARN_SERVER::api();
    const int columns = api.sql_num_result_cols(query.handler());
    if (query.status()->error() || columns < 1) {
        TARN_ERROR_HANDLER::fail_op(list_name(), "get_resultset_fields", "sql_num_result_cols", query.status());
    }
    for (int i = 1; i <= columns; ++i) {
        std::array<char, 256> name{};
        SQLSMALLINT name_length = 0;
        SQLSMALLINT sql_type = 0;
        SQLULEN precision = 0;
        SQLSMALLINT scale = 0;
        SQLSMALLINT nullable = 0;
        api.sql_describe_column(query.handler(), static_cast<SQLUSMALLINT>(i), name.data(), name.size(), &name_length,
                                &sql_type, &precision, &scale, &nullable);
        if (query.status()->error()) {
            TARN_ERROR_HANDLER::fail_op(list_name(), "get_resultset_fields", "sql_describe_col", query.status());
        }
        // Read up to the terminator, because ODBC reports the full length even for a name cut to
        // fit the buffer. A column without a name becomes "?".
        const std::string column = name_length < 1 ? "?" : std::string(name.data());
        // The size is capped at 1 << 30, which is 1073741824, so that a larger figure reported for
        // a long column still fits an int.
        fields->add(create_field(std::make_shared<FIELD_ATTRIBUTES>(
            &database(), types(), std::nullopt, std::nullopt, std::nullopt, column, 0, sql_type,
            static_cast<int>(std::min<SQLULEN>(precision, 1 << 30)), scale, nullable)));
    }
    return fields;
}

void RECORD::from_fields(const FIELDS& fields, const FIELDS* table_fields) {
    wipe_out();
    for (int n = 1; n <= fields.count(); ++n) {
        if (table_fields && n <= table_fields->count() && table_fields->item_no(n)->attributes().find_table()) {
            put(table_fields->item_no(n), table_fields->key_no(n));
        } else {
            put(fields.item_no(n), fields.key_no(n));
        }
    }
}

FIELD& RECORD::field_at(int i) const {
    int slot = i >= 1 ? first_slot() : 0;
    // With two fields and i = 3 the walk goes first, second, 0, and ends in failure 11; an i below
    // 1 starts at 0.
    for (int k = 1; slot && k < i; ++k) slot = next_slot(slot);
    if (!slot) TARN_ERROR_HANDLER::fail(list_name(), "field_at", std::nullopt, 11);
    const std::shared_ptr<FIELD>& found = entry(slot);
    on_lookup(found);
    return *found;
}

int RECORD::total_size() const {
    int size = 0;
    for (int n = 1; n <= count(); ++n) size += item_no(n)->storage_size() + 1;
    return size;
}

int RECORD::max_total_size() const {
    int size = 0;
    for (int n = 1; n <= count(); ++n) size += item_no(n)->attributes().max_storage_size() + 1;
    return size;
}

// The copy is a plain RECORD even when this row is of a derived class, so it has the fields but
// none of that class's attributes or checks.
std::shared_ptr<RECORD> RECORD::duplicate() const {
    auto copy = std::make_shared<RECORD>(database(), types());
    for (int n = 1; n <= count(); ++n) copy->put(std::shared_ptr<FIELD>(field_no(n).duplicate()), key_no(n));
    return copy;
}

std::string RECORD::out() const {
    std::string text;
    for (int n = 1; n <= count(); ++n) text += field_no(n).out() + "\t";
    return text;
}

void RECORD::on_fetch() {
    load_attributes();
    if (!is_valid()) TARN_ERROR_HANDLER::fail(list_name(), "on_fetch", std::nullopt, 9);
}

void RECORD::on_modify() {
    // Checked before storing, so that the attributes of an invalid row never reach the fields.
    if (!is_valid()) TARN_ERROR_HANDLER::fail(list_name(), "on_modify", std::nullopt, 9);
    store_attributes();
}
