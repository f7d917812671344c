#include "host_classes.h"

#include "dump.h"

#include <formhost/host_classes.h>

namespace {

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

void register_dump() {
    corerun::define<DUMP, DISPLAYABLE>("DUMP")
        .attribute("table_list", [](DUMP& d) { return d.table_list(); })
        .attribute("field_list", [](DUMP& d) { return d.field_list(); })
        .attribute("the_table", [](DUMP& d) { return d.the_table; }, [](DUMP& d, TableRow* t) { d.the_table = t; })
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
        register_dump();
        return true;
    }();
    (void)registered;
}
