#include "host_classes.h"

#include "dump.h"
#include "file_names.h"

#include "odbc/database.h"
#include "queries/query.h"
#include "tables/db_table.h"

#include <formhost/host_classes.h>

#include <stdexcept>

namespace {

// A routine's object argument; a void one is refused, as a call on it would be.
template <class T>
T& required(T* object) {
    if (object == nullptr) throw std::invalid_argument("void argument");
    return *object;
}

// A void name crosses the table as the empty string.
std::optional<std::string> void_if_empty(const std::string& name) {
    return name.empty() ? std::nullopt : std::optional<std::string>(name);
}

// One of DUMP's single-instance filter lists as the host array the table hands out.
template <const std::vector<std::string>& (*list)()>
corerun::Array<std::string>* filter_list(DUMP&) {
    static corerun::Array<std::string> items(1, list());
    return &items;
}

void register_tarn_objects() {
    corerun::define<DatabaseHost>("DATABASE");
    corerun::define<QueryHost>("QUERY");
    corerun::define<SelectHost, QueryHost>("SQL_SELECT");
    corerun::define<RecordsetHost>("RECORDSET");
    corerun::define<CursorHost>("RS_CURSOR");
    corerun::define<RecordHost>("RECORD");
    corerun::define<TypeTableHost>("SORTED_TABLE[_INTEGER, STRING]");
}

void register_rows() {
    corerun::define<TableRow>("DB_TABLE").attribute("name", &TableRow::name).attribute("type", &TableRow::type);
    corerun::define<FieldRow>("FIELD")
        .attribute("name", &FieldRow::name)
        .attribute("field_type", &FieldRow::field_type)
        .attribute("field_sql_type", &FieldRow::field_sql_type)
        .attribute("precision", &FieldRow::precision)
        .attribute("scale", &FieldRow::scale)
        .attribute("is_required", &FieldRow::is_required);
    // An empty cell reads as the empty text.
    corerun::define<IndexRow>("INDEX_TBL")
        .attribute("uniq", [](IndexRow& r) { return r.row().uniq().value_or(""); })
        .attribute("qualifier", [](IndexRow& r) { return r.row().qualifier().value_or(""); })
        .attribute("name", [](IndexRow& r) { return r.row().name().value_or(""); })
        .attribute("column_name", [](IndexRow& r) { return r.row().column_name().value_or(""); })
        .attribute("sorting_type", [](IndexRow& r) { return r.row().sorting_type().value_or(""); })
        .attribute("filter_conditions", [](IndexRow& r) { return r.row().filter_conditions().value_or(""); });
    corerun::define<ScriptHost>("SQL_SCRIPT")
        .attribute("script", [](ScriptHost& s) { return s.lines(); })
        .attribute("exec_results", [](ScriptHost& s) { return s.results(); })
        .routine("valid_script", [](ScriptHost& s) { return s.script().valid_script(); })
        .routine("array_to_str",
                 [](ScriptHost&, corerun::Array<std::string>* lines) { return ScriptHost::array_to_str(lines); });
}

// DB_UTIL's features, which DUMP alone has among the host classes.
void add_db_util_features(corerun::ClassBuilder<DUMP>& dump) {
    dump.attribute("table_list", [](DUMP& d) { return d.table_list(); })
        .attribute("field_list", [](DUMP& d) { return d.field_list(); })
        .attribute("the_table", [](DUMP& d) { return d.the_table; }, [](DUMP& d, TableRow* t) { d.the_table = t; })
        .attribute("the_dbase", [](DUMP& d) { return d.the_dbase(); })
        .attribute("is_verbose", [](DUMP& d) { return d.is_verbose(); })
        .attribute("success", [](DUMP& d) { return d.success(); })
        .attribute("type_table", [](DUMP& d) { return d.type_table_host(); })
        .attribute("the_cursor", &DUMP::the_cursor)
        .attribute("the_field", &DUMP::the_field)
        .attribute("the_query", &DUMP::the_query)
        .attribute("the_record", &DUMP::the_record)
        .attribute("the_recordset", &DUMP::the_recordset)
        .attribute("the_select", &DUMP::the_select)
        .attribute("the_string", &DUMP::the_string)
        .routine("make_table_list", [](DUMP& d, DatabaseHost* a) { d.make_table_list(required(a).object()); })
        .routine("new_table_list",
                 [](DUMP& d, DatabaseHost* a) { return &d.keep(d.new_table_list(required(a).object()))->array(); })
        .routine("make_field_list", [](DUMP& d, TableRow* a) { d.make_field_list(required(a)); })
        .routine("new_field_list", [](DUMP& d, TableRow* a) { return &d.keep(d.new_field_list(required(a)))->array(); })
        .routine("drop_table_list", &DUMP::drop_table_list)
        .routine("drop_field_list", &DUMP::drop_field_list)
        .routine("table",
                 [](DUMP& d, std::string name) -> TableRow* {
                     std::shared_ptr<DB_TABLE> table = d.table(name);
                     return table ? d.keep(std::make_unique<TableRow>(std::move(table))) : nullptr;
                 })
        .routine("set_verbose", &DUMP::set_verbose)
        .routine("set_database", [](DUMP& d, DatabaseHost* a) { d.set_database(required(a)); })
        .routine("attach", &DUMP::attach)
        .routine("action", &DUMP::action)
        .routine("db_name", &DUMP::db_name)
        .routine("drop_cache", &DUMP::drop_cache)
        .routine("make_entrylist", &DUMP::make_entrylist)
        .routine("pack_pair", [](DUMP&, std::string a, std::string b) { return DB_UTIL::pack_pair(a, b); })
        .routine("new_select",
                 [](DUMP& d, std::string from, std::string where) {
                     return d.keep(std::make_unique<SelectHost>(DB_UTIL::new_select(from, where)));
                 })
        .routine("new_recordset",
                 [](DUMP& d, QueryHost* query, DatabaseHost* database) {
                     RECORDSET& records = DB_UTIL::new_recordset(required(query).object(), required(database).object());
                     // The query owns its record set, so the host keeps the query.
                     return d.keep(
                         std::make_unique<RecordsetHost>(std::shared_ptr<RECORDSET>(query->shared(), &records)));
                 })
        .routine("field_type", [](DUMP&, std::int32_t code) { return DB_UTIL::field_type(code); })
        .routine("string_type", [](DUMP&) { return DB_UTIL::string_type(); });
}

void register_dump() {
    auto dump = corerun::define<DUMP, DISPLAYABLE>("DUMP");
    add_db_util_features(dump);
    dump.attribute("db", [](DUMP& d) { return d.db_host(); })
        .attribute("script", [](DUMP& d) { return d.script(); })
        .attribute("sql_script_name", &DUMP::sql_script_name)
        .attribute("table_names", [](DUMP& d) { return d.table_names(); })
        .attribute("sel_index", &DUMP::sel_index)
        .attribute("index_tb", [](DUMP& d) { return d.index_tb(); })
        .attribute("select_tables", [](DUMP& d) { return d.select_tables(); })
        .attribute("sel_types", &DUMP::sel_types)
        .attribute("drop_index", &DUMP::drop_index)
        .attribute("drop_table", &DUMP::drop_table)
        .attribute("create_table", &DUMP::create_table)
        .attribute("create_index", &DUMP::create_index)
        .attribute("database_types", [](DUMP& d) { return d.database_types(); })
        .routine("sql_file_descriptions", &filter_list<&DUMP::sql_file_descriptions>)
        .routine("sql_file_masks", &filter_list<&DUMP::sql_file_masks>)
        .routine("rpt_file_descriptions", &filter_list<&DUMP::rpt_file_descriptions>)
        .routine("rpt_file_masks", &filter_list<&DUMP::rpt_file_masks>)
        .routine("make", &DUMP::make)
        .routine("open", &DUMP::open)
        .routine("close", &DUMP::close)
        .routine("valid_database", &DUMP::valid_database)
        .routine("valid_sel_index", &DUMP::valid_sel_index)
        .routine("valid_script_name", &DUMP::valid_script_name)
        .routine("show_selected_table", &DUMP::show_selected_table)
        .routine("indexes_conv", &DUMP::indexes_conv)
        .routine("drop_index_tb", &DUMP::drop_index_tb)
        .routine("make_table_names", &DUMP::make_table_names)
        .routine("write_schema_script", &DUMP::write_schema_script)
        .routine("create_all_scripts", &DUMP::create_all_scripts)
        .routine("create_script", [](DUMP& d, TableRow* table) { d.create_script(required(table)); })
        // Strings cross the table by value, so the changed name comes back as the result.
        .routine("set_folder",
                 [](DUMP&, std::string new_folder, std::string filename) {
                     DUMP::set_folder(void_if_empty(new_folder), filename);
                     return filename;
                 })
        .routine("drop_extension", [](DUMP&, std::string s) { return drop_extension(s); })
        .routine("clear_script_form", &DUMP::clear_script_form)
        .routine("open_sql_script", &DUMP::open_sql_script)
        .routine("execute_sql_script", &DUMP::execute_sql_script)
        .routine("leave_script_form", &DUMP::leave_script_form)
        .routine("save_report", &DUMP::save_report);
}

}  // namespace

void register_host_classes() {
    static const bool registered = [] {
        register_formhost_classes();
        register_rows();
        register_tarn_objects();
        register_dump();
        return true;
    }();
    (void)registered;
}
