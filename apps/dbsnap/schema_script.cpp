#include "schema_script.h"

#include "fields/fields.h"
#include "odbc/tarn_error_handler.h"
#include "sql/sql_script.h"
#include "tables/db_table.h"
#include "tables/indexes.h"

namespace {

bool splits(const std::string& name) { return name.find(';') != std::string::npos; }

void refuse_splitting_names(DB_TABLE& table) {
    bool found = splits(table.name().value_or(""));
    FIELDS& fields = table.fields();
    for (int n = 1; n <= fields.count(); ++n) found = found || splits(fields.field_no(n).name());
    INDEXES& indexes = table.indexes();
    for (int n = 1; n <= indexes.count(); ++n) {
        const INDEX& index = *indexes.item_no(n);
        found = found || splits(index.name());
        for (const std::string& column : index.column_names()) found = found || splits(column);
    }
    if (found) TARN_ERROR_HANDLER::fail("DUMP", "create_script", "a name holds \";\"", 12);
}

}  // namespace

void SchemaScript::create_all_scripts() {
    script_.clear();
    for (const int position : choices_.select_tables) {
        if (position >= 0 && position < static_cast<int>(table_list_.size())) {
            create_script(*table_list_[static_cast<std::size_t>(position)]);
        }
    }
}

void SchemaScript::create_script(DB_TABLE& table) {
    refuse_splitting_names(table);
    const int kind = choices_.sel_types;
    INDEXES& indexes = table.indexes();
    if (choices_.drop_index) {
        for (int n = 1; n <= indexes.count(); ++n) script_.add_with_sep(indexes.item_no(n)->drop_sql(kind));
    }
    if (choices_.drop_table) script_.add_with_sep(table.drop_sql(kind));
    if (choices_.create_table) script_.add_with_sep(table.create_sql(kind));
    if (choices_.create_index) {
        for (int n = 1; n <= indexes.count(); ++n) script_.add_with_sep(indexes.item_no(n)->create_sql(kind));
    }
}
