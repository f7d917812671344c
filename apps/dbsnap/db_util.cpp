/*
 * Keeps the table list, the field list and the field kinds of one current database, and runs
 * single statements on it. Both set_database and attach make a database current, list its tables,
 * set the success flag and then have make_entrylist walk the listed tables for their fields. The
 * other utilities reach the database through dbase(), which throws while there is none. Replaced
 * lists go to retire instead of being destroyed, so rows a form still refers to stay valid.
 */
#include "db_util.h"

#include "connection_text.h"
#include "database_checks.h"

#include "builders/sql_select.h"
#include "fields/fields.h"
#include "odbc/database.h"
#include "odbc/tarn_failure.h"
#include "queries/query.h"
#include "tables/tables.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>

namespace {

// The most of a connection-string file `attach` reads.
constexpr std::size_t connection_file_limit = 132;

// No value means "ask the person"; an empty string still counts as a connection string and brings
// no prompt. The error_code overload makes an unreadable path count as no file instead of
// throwing.
std::optional<std::string> connection_in_file(const std::string& file_name) {
    std::error_code error;
    if (file_name.empty() || !std::filesystem::is_regular_file(file_name, error)) return std::nullopt;
    std::ifstream file(file_name, std::ios::binary);
    std::string text(connection_file_limit, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the limit ends the read early, so gcount tells how much arrived: a
    // 40-byte file leaves 40 characters, not 132 padded with zeros.
    text.resize(static_cast<std::size_t>(file.gcount()));
    // The string ends with its line.
    text = text.substr(0, text.find_first_of("\r\n"));
    return text;
}

std::unique_ptr<TypeTableHost> new_type_table() {
    return std::make_unique<TypeTableHost>(std::make_shared<TypeTable>());
}

}  // namespace

// The type table exists from the start because type_table() dereferences it without a check.
DB_UTIL::DB_UTIL(PROJECT_OUTPUT& po) : OUTPUT_SERVER(po), type_table_(new_type_table()) {}

DB_UTIL::~DB_UTIL() = default;

void DB_UTIL::make_table_list(DATABASE& a) {
    // The move leaves table_list_ null, so if reading the new list throws, the list is void and
    // not that of the earlier database.
    retire(std::move(table_list_));
    table_list_ = new_table_list(a);
}

std::unique_ptr<TableList> DB_UTIL::new_table_list(DATABASE& a) const {
    // Checked before the catalog is dropped, so a database that cannot be read fails here with its
    // catalog still in place.
    check_database_readable(a);
    a.drop_database_tables();
    TABLES& tables = a.tables();
    auto list = std::make_unique<TableList>();
    for (int n = 1; n <= tables.count(); ++n) {
        const std::shared_ptr<DB_TABLE>& table = tables.item_no(n);
        if (table->type() == "TABLE") list->add(std::make_unique<TableRow>(table));
    }
    return list;
}

void DB_UTIL::make_field_list(const TableRow& a) {
    retire(std::move(field_list_));
    field_list_ = new_field_list(a);
}

std::unique_ptr<FieldList> DB_UTIL::new_field_list(const TableRow& a) const {
    FIELDS& fields = a.table().fields();
    auto list = std::make_unique<FieldList>();
    for (int n = 1; n <= fields.count(); ++n) list->add(std::make_unique<FieldRow>(fields.item_no(n)));
    return list;
}

void DB_UTIL::drop_table_list() { retire(std::move(table_list_)); }

void DB_UTIL::drop_field_list() { retire(std::move(field_list_)); }

DATABASE& DB_UTIL::dbase() const {
    if (!the_dbase_) throw std::logic_error("no database: the_dbase is void");
    return the_dbase_->object();
}

std::unique_ptr<DB_TABLE> DB_UTIL::table(const std::string& name) const { return dbase().table(name); }

void DB_UTIL::set_database(DatabaseHost& a) {
    // The host must already be owned by a shared_ptr, since shared_from_this shares that
    // ownership.
    the_dbase_ = a.shared_from_this();
    make_table_list(a.object());
    success_ = true;
    make_entrylist();
}

// Only a failed connection is swallowed, and the earlier database and its lists then stay current.
// A failure while listing the tables of a connected database goes on to the caller, with success()
// still false.
void DB_UTIL::attach(const std::string& file_name, bool verbose) {
    success_ = false;
    auto database = std::make_shared<DATABASE>();
    const std::optional<std::string> connection = connection_in_file(file_name);
    try {
        connect_waiting_briefly(*database, connection);
    } catch (const TarnFailure&) {
        // Reported below as a connection that did not come about.
    }
    // Printed before the early return, so both outcomes are reported. "DSN=a;PWD=b;" shows as
    // "DSN=a;".
    if (verbose) {
        print_list({database->is_connected() ? "connected to: " + without_password(database->connect_string())
                                             : std::string("could not connect"),
                    "\r\n"});
    }
    if (!database->is_connected()) return;
    the_dbase_ = std::make_shared<DatabaseHost>(database);
    make_table_list(*database);
    success_ = true;
    make_entrylist();
}

void DB_UTIL::action(const std::string& sql) {
    if (is_verbose_) {
        po().put_newline();
        po().put_string("SQL: " + sql);
        po().put_newline();
    }
    // Only TarnFailure becomes output text; the std::logic_error dbase() throws without a database
    // passes through to the caller.
    try {
        dbase().execute(sql);
    } catch (const TarnFailure&) {
        po().put_newline();
        po().put_string("SQL Error in:" + sql);
        po().put_newline();
        success_ = false;
        return;
    }
    success_ = true;
}

std::string DB_UTIL::db_name() const { return dbase().connect_string(); }

void DB_UTIL::drop_cache() {
    // Fetched first, so that without a database the refusal comes before any table forgets its
    // fields.
    DATABASE& database = dbase();
    // The rows keep their tables when the catalog goes, so each table forgets its fields itself.
    if (table_list_) {
        for (std::int32_t n = 1; n <= table_list_->count(); ++n) table_list_->row(n).table().drop_fields();
    }
    database.drop_database_tables();
    database.drop_database_types();
}

// Starts from an empty type table, which is also what remains when there is no table list.
void DB_UTIL::make_entrylist() {
    retire(std::move(type_table_));
    type_table_ = new_type_table();
    if (!table_list_) return;
    std::unique_ptr<FieldList> fields;
    for (std::int32_t n = 1; n <= table_list_->count(); ++n) {
        const TableRow& row = table_list_->row(n);
        fields = new_field_list(row);
        for (std::int32_t f = 1; f <= fields->count(); ++f) {
            const FIELD& field = fields->row(f).field();
            type_table_->object().put(field.type(), pack_pair(row.name(), field.name()));
        }
    }
    // After the loop, fields holds the list of the last table, which becomes the shown field list.
    // With no tables it is null and the shown list stays as it was.
    if (fields) {
        retire(std::move(field_list_));
        field_list_ = std::move(fields);
    }
}

// "Orders" and "id" give "ORDERS#ID", so lookups ignore letter case. The separator keeps "AB" with
// "C" apart from "A" with "BC". The characters pass as unsigned char because toupper is undefined
// for negative values.
std::string DB_UTIL::pack_pair(const std::string& a, const std::string& b) {
    std::string packed = a + "#" + b;
    std::transform(packed.begin(), packed.end(), packed.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return packed;
}

std::unique_ptr<SQL_SELECT> DB_UTIL::new_select(const std::string& from, const std::string& where) {
    auto select = std::make_unique<SQL_SELECT>();
    select->select_("*");
    select->from_(from);
    select->where(where);
    return select;
}

RECORDSET& DB_UTIL::new_recordset(QUERY& query, DATABASE& database) {
    query.prepare_on(database);
    query.execute();
    return query.recordset();
}

// Several codes share a name, such as 1006 and 1008 for DATE, so a name cannot be turned back into
// its code. A code outside the map, such as 1010, gives the question marks, escaped so that they
// cannot form a trigraph.
std::string DB_UTIL::field_type(int code) {
    static const std::map<int, std::string> names = {
        {1000, "<Unknown>"},     {1001, "BOOLEAN"},       {1002, "STRING"},          {1003, "INTEGER"},
        {1004, "REAL"},          {1005, "DOUBLE"},        {1006, "DATE"},            {1007, "TIME"},
        {1008, "DATE"},          {1009, "STRING"},        {1012, "STRING"},          {1500, "QUERY"},
        {2000, "FIELDS"},        {2001, "ARRAY[ANY]"},    {2002, "ARRAY[STRING]"},   {2003, "ARRAY[CHARACTER]"},
        {2004, "ARRAY[BOOLEAN]"}, {2005, "ARRAY[REAL]"},  {2006, "ARRAY[DOUBLE]"},   {2007, "ARRAY[INTEGER]"},
        {3000, "ANY"},           {3001, "NONE"}};
    const auto found = names.find(code);
    return found == names.end() ? "<\?\?\?>" : found->second;
}
