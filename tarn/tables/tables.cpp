/*
 * Builds table catalogs from three sources: the driver's table list, a text of names, and a record
 * set. Each way makes a DB_TABLE and stores it under a key from key(), so find_table can look it
 * up by the same three parts. Key format comes from the driver's answers about table definitions.
 * A catalog from from_string has no query attached and draws on the database's own table catalog,
 * which must already hold the tables named.
 */
#include "tables/tables.h"

#include "catalogs/catalog_texts.h"
#include "catalogs/tables_catalog_query.h"
#include "fields/field.h"
#include "odbc/database.h"
#include "odbc/tarn_error_handler.h"
#include "odbc/tarn_server.h"
#include "sql/composed_names_list.h"

std::unique_ptr<TABLES> TABLES::from_database(DATABASE& database) {
    auto tables = std::make_unique<TABLES>(database);
    tables->set_catalog_query(std::make_unique<TABLES_CATALOG_QUERY>(database));
    return tables;
}

std::shared_ptr<const COMPOSED_NAME_ATTRIBUTES> TABLES::create_composed_name_attributes() const {
    DB_INFORMATION* info = database().info();
    return std::make_shared<COMPOSED_NAME_ATTRIBUTES>(
        info->to_bit(SQL_QUALIFIER_USAGE, SQL_QU_TABLE_DEFINITION), info->to_bit(SQL_OWNER_USAGE, SQL_OU_TABLE_DEFINITION),
        false, info->to_integer(SQL_QUALIFIER_LOCATION) == SQL_QL_END,
        static_cast<int>(info->to_integer(SQL_IDENTIFIER_CASE)), info->to_string(SQL_QUALIFIER_NAME_SEPARATOR));
}

COMPOSED_NAME TABLES::key(const Text& qualifier, const Text& owner, const std::string& name) const {
    // The lookup in find_table and the stores in this code share this method; a key built
    // differently could miss its entry.
    COMPOSED_NAME k = create_composed_name();
    k.set_qualifier(qualifier);
    k.set_owner(owner);
    k.set_name(name);
    return k;
}

std::shared_ptr<DB_TABLE> TABLES::find_table(const Text& qualifier, const Text& owner, const std::string& name) const {
    if (name.empty()) return nullptr;
    // item gives an optional; value_or turns a missing entry into a null pointer, so callers test
    // one thing only.
    return NUMBERED_SORTED_TABLE::item(key(qualifier, owner, name)).value_or(nullptr);
}

std::unique_ptr<TABLES> TABLES::from_string(DATABASE& database, const std::string& text) {
    const TABLES& all = database.tables();
    auto listed = std::make_unique<TABLES>(database);
    // The list gets the naming rules of the catalog it is looked up in, so the names are split the
    // way that catalog's keys are formed.
    COMPOSED_NAMES_LIST names(all.composed_name_attributes());
    names.from_string(text);
    for (int i = 1; i <= names.count(); ++i) {
        const std::shared_ptr<DB_TABLE> found = all.NUMBERED_SORTED_TABLE::item(names.item(i)).value_or(nullptr);
        // The lines below dereference found, so they rely on this call not returning.
        if (!found) TARN_ERROR_HANDLER::fail("TABLES", "from_string", "table not found", 2);
        // An entry of its own, since a catalog numbers its entries.
        auto table =
            std::make_shared<DB_TABLE>(database, found->qualifier(), found->owner(), found->name(), found->type());
        listed->put(table, listed->key(found->qualifier(), found->owner(), found->name().value_or("")));
    }
    return listed;
}

std::string TABLES::to_string() const {
    std::string text;
    // Entries count from 1, and the comma goes before each one but the first, so tables a and b
    // give a,b and an empty catalog gives an empty text.
    for (int n = 1; n <= count(); ++n) text += (n > 1 ? "," : "") + item_no(n)->sql_name();
    return text;
}

void TABLES::fill_up(RECORDSET& rows) {
    for (const std::unique_ptr<RS_CURSOR> c = rows.cursor(); !c->is_finished(); c->forth()) {
        // Reads from the row the cursor stands on at the time of the call, so the same column can
        // be read again for the key.
        const auto text = [&](int n) { return rows.field_no(*c, n).to_string(); };
        // Existing entries are kept, as there is no wipe_out here, unlike in enumerate_tables. A
        // null name stays none in the table but becomes "" in its key.
        put(std::make_shared<DB_TABLE>(database(), text(1), text(2), text(3), text(4), text(5)),
            key(text(1), text(2), text(3).value_or("")));
    }
}

void TABLES::enumerate_tables() {
    wipe_out();
    CATALOG_QUERY& query = *catalog_query();
    query.execute();
    if (!query.status()->success()) TARN_ERROR_HANDLER::fail_op("TABLES", "enumerate_tables", "sql_tables", query.status());
    const CatalogTexts texts(query, {1, 2, 3, 4}, "TABLES", "enumerate_tables");
    ODBC_API& api = TARN_SERVER::api();
    // The loop runs while the status is ok, so the end of the rows stops it. An empty result adds
    // no table.
    for (api.sql_fetch(query.handler()); query.status()->ok(); api.sql_fetch(query.handler())) {
        const auto text = texts.row();
        // The four texts follow the order of the column numbers given to CatalogTexts: qualifier,
        // owner, name, type. Remarks are not read here, while fill_up passes them.
        auto table = std::make_shared<DB_TABLE>(database(), text[0], text[1], text[2], text[3]);
        put(table, key(text[0], text[1], text[2].value_or("")));
    }
}
