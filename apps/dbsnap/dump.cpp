/*
 * Drives the program's forms: it connects to a database, shows its tables with their fields and
 * indexes, and writes, loads and runs SQL scripts. Opening a database fills the table list, from
 * which the names, the selected table's details and the schema scripts are taken. Actions that use
 * the database mostly run inside reporting_failures, which turns a library failure into a box,
 * while file failures are told by tell_failed_save and load_script. After changing what a form
 * shows, an action calls show_changes, since the data alone does not redraw it.
 */
#include "dump.h"

#include "database_checks.h"
#include "failure_box.h"
#include "file_dialogs.h"
#include "file_names.h"
#include "file_failure_box.h"
#include "schema_script.h"

#include "odbc/database.h"
#include "odbc/tarn_failure.h"
#include "tables/db_table.h"
#include "tables/indexes.h"

#include <functional>

namespace {

// The form of the program's form base that each action shows.
constexpr std::int32_t main_form = 1;
constexpr std::int32_t results_form = 6;
constexpr std::int32_t program_icon = 101;

std::vector<std::string> names_list(std::initializer_list<const char*> names) {
    return std::vector<std::string>(names.begin(), names.end());
}

// A failure the library raises in an action is shown with its reason, and the person decides;
// false then.
bool reporting_failures(DUMP& dump, const std::string& routine, const std::function<void()>& action) {
    // Other exceptions pass through. Nothing is rolled back: steps finished before the failure
    // keep their effect.
    try {
        action();
        return true;
    } catch (const TarnFailure& failure) {
        show_failure(dump, routine, failure.what());
        return false;
    }
}

}  // namespace

// The array of database types starts at 1, so "MS Access" is position 1 and "DB/2" position 5.
DUMP::DUMP(PROJECT_OUTPUT& po)
    : DB_UTIL(po), database_types_(1, names_list({"MS Access", "MS SQL Server", "Informix", "Oracle", "DB/2"})) {}

// The forms are closed by now; the connection stays open to the end, as the program leaves it.
DUMP::~DUMP() = default;

void DUMP::make() {
    add_resource_file("VLF1");
    set_icon(program_icon);
    display(main_form);
}

void DUMP::open() {
    reporting_failures(*this, "open", [this] {
        // The old connection goes before the new one is asked for, so a cancelled prompt or a
        // failed connect leaves no database open.
        close_connection();
        sel_index = 0;
        sel_types = 1;
        drop_index_tb();
        drop_field_list();
        retire(std::move(db_));
        db_ = std::make_shared<DatabaseHost>(std::make_shared<DATABASE>());
        try {
            connect_new_database();
        } catch (...) {
            // Redraws the emptied lists before the rethrown failure reaches reporting_failures and
            // its box appears.
            show_changes();
            throw;
        }
        // Ctrl+O runs this too, and an accelerator updates no form by itself.
        show_changes();
    });
}

// A connection that did not come about without a failure, as after a cancelled prompt, returns
// quietly. The script, the names and the selection are replaced only once the tables have been
// read.
void DUMP::connect_new_database() {
    connect_waiting_briefly(*db(), std::nullopt);
    if (!db()->is_connected()) return;
    try {
        db()->drop_database_types();
        make_table_list(*db());
    } catch (const TarnFailure&) {
        // A database that cannot be read is left, not shown as an empty one.
        db()->disconnect();
        // Rethrown so that open can redraw and the reason is still shown.
        throw;
    }
    // The script is bound to the database it was made with, so a new connection needs a new one.
    retire(std::move(script_));
    script_ = std::make_unique<ScriptHost>(db_->shared());
    make_table_names();
    sql_script_name = "script.sql";
    retire(std::move(select_tables_));
    // Starts empty, because positions picked in the earlier database's list would name other
    // tables here.
    select_tables_ = std::make_unique<corerun::Array<std::int32_t>>();
}

void DUMP::close() {
    reporting_failures(*this, "close", [this] { close_connection(); });
}

// The lists are retired, not destroyed, so forms may go on referring to their rows until they are
// redrawn. A sel_index of 0 means no table is selected.
void DUMP::close_connection() {
    if (valid_database()) db()->disconnect();
    drop_table_list();
    drop_field_list();
    drop_index_tb();
    sel_index = 0;
    sel_types = 1;
}

bool DUMP::valid_database() const { return db() && db()->is_connected(); }

// Positions count from 1: with three tables, 1 to 3 are valid, while 0 and 4 are not. Without a
// table list no position is.
bool DUMP::valid_sel_index() const { return tables() && 0 < sel_index && sel_index <= tables()->count(); }

// Does nothing without a valid selection. Indexes and fields are both rebuilt before the redraw,
// so the form shows the two for the same table; a failure in either skips the redraw here.
void DUMP::show_selected_table() {
    if (!valid_sel_index()) return;
    reporting_failures(*this, "show_selected_table", [this] {
        indexes_conv(sel_index);
        // The selected row is the table the list wrote; its position names the same one.
        make_field_list(the_table ? *the_table : tables()->row(sel_index));
        show_changes();
    });
}

// Gives one row per index column, so an index without columns gives none. The index must be a
// valid table position, which show_selected_table checks beforehand.
void DUMP::indexes_conv(std::int32_t index) {
    retire(std::move(index_tb_));
    // Put in place before the indexes are read, so a failure there leaves an empty list and not
    // the previous table's.
    index_tb_ = std::make_unique<IndexList>();
    INDEXES& indexes = tables()->row(index).table().indexes();
    for (int n = 1; n <= indexes.count(); ++n) {
        const INDEX& entry = *indexes.item_no(n);
        const std::vector<std::string>& columns = entry.column_names();
        const std::vector<bool>& ascending = entry.sorting_types();
        for (std::size_t column = 0; column < columns.size(); ++column) {
            // Column names and sort directions are parallel lists, matched by position.
            const std::string sorting = ascending[column] ? "asc" : "desc";
            if (column == 0) {
                index_tb_->add(std::make_unique<IndexRow>(INDEX_TBL(entry.non_unique() ? "not unique" : "unique",
                                                                    entry.qualifier(), entry.name(), columns[0],
                                                                    sorting, entry.filter_conditions())));
            } else {
                // Further columns leave the index's own details void, so these appear once: a
                // unique index IX on A ascending and B descending gives a row with "unique", IX,
                // A, "asc" and then one with just B, "desc".
                index_tb_->add(std::make_unique<IndexRow>(
                    INDEX_TBL(std::nullopt, std::nullopt, std::nullopt, columns[column], sorting, std::nullopt)));
            }
        }
    }
}

void DUMP::drop_index_tb() { retire(std::move(index_tb_)); }

void DUMP::make_table_names() {
    retire(std::move(table_names_));
    std::vector<std::string> names;
    if (tables()) {
        // Rows count from 1 but names from 0, so the name at position 0 belongs to row 1.
        for (std::int32_t n = 1; n <= tables()->count(); ++n) names.push_back(tables()->row(n).name());
    }
    // The list box reports positions from the array's lower bound: 0 keeps them zero-based.
    table_names_ = std::make_unique<corerun::Array<std::string>>(0, std::move(names));
}

void DUMP::write_schema_script() {
    const std::optional<std::string> chosen = ask_save_file("Save SQL script as...", sql_script_name,
                                                             sql_file_descriptions(), sql_file_masks());
    // A cancelled dialog writes nothing, so no earlier file is overwritten unasked.
    if (!chosen) return;
    set_folder(chosen, sql_script_name);
    if (!valid_script_name()) return;
    // The script is built in full before the file is written, so a library failure while building
    // it leaves the file untouched.
    if (!reporting_failures(*this, "write_schema_script", [this] { create_all_scripts(); })) return;
    tell_failed_save(script_->script().save_to_file(sql_script_name, true));
}

void DUMP::create_all_scripts() {
    std::vector<std::shared_ptr<DB_TABLE>> shown;
    if (tables()) {
        for (std::int32_t n = 1; n <= tables()->count(); ++n) shown.push_back(tables()->row(n).shared_table());
    }
    SchemaScript schema(script_->script(), std::move(shown));
    // The values are taken by position, so their order must match the members of choices. A void
    // selection is passed as an empty one.
    schema.choices() = {select_tables_ ? select_tables_->items() : std::vector<std::int32_t>{}, sel_types, drop_index,
                        drop_table, create_table, create_index};
    schema.create_all_scripts();
}

void DUMP::create_script(TableRow& table) {
    // The schema is given this one table and an empty selection, while the type and the drop and
    // create options are the same as in create_all_scripts.
    SchemaScript schema(script_->script(), {table.shared_table()});
    schema.choices() = {{}, sel_types, drop_index, drop_table, create_table, create_index};
    schema.create_script(table.table());
}

void DUMP::clear_script_form() {
    script_->script().clear();
    show_changes();
}

void DUMP::open_sql_script() {
    reporting_failures(*this, "open_sql_script", [this] {
        // A cancelled dialog leaves the name as it was, and the file of that name is then read
        // again.
        set_folder(ask_open_file("Open SQL script", sql_file_descriptions(), sql_file_masks()), sql_script_name);
        script_->script().clear();
        load_script();
        show_changes();
    });
}

void DUMP::execute_sql_script() {
    reporting_failures(*this, "execute_sql_script", [this] {
        SQL_SCRIPT& sql = script_->script();
        sql.clear();
        // The file is read again, so its current text runs.
        if (!load_script()) return;
        // The statements may have changed the schema, so the table list is read anew afterwards.
        // It comes before the names, which are taken from it, and the indexes and fields shown for
        // the old list are dropped.
        sql.execute();
        db()->drop_database_tables();
        make_table_list(*db());
        make_table_names();
        drop_index_tb();
        drop_field_list();
        show_changes();
        display(results_form);
    });
}

void DUMP::leave_script_form() {
    script_->script().clear();
    accept();
}

void DUMP::save_report() {
    // The proposal drops the extension on a copy: a cancelled dialog keeps the name as it was.
    const std::optional<std::string> chosen =
        ask_save_file("Save SQL script execution results as", drop_extension(sql_script_name),
                      rpt_file_descriptions(), rpt_file_masks());
    if (!chosen) return;
    set_folder(chosen, sql_script_name);
    // The form is cancelled only after a successful save, so after a failed one the person can try
    // again.
    if (tell_failed_save(script_->script().save_results(sql_script_name, true))) cancel();
}

// Passes its argument back, so a caller can test the save and report it in one step. When saved is
// false, save_failure must hold a reason, as it is dereferenced.
bool DUMP::tell_failed_save(bool saved) {
    if (saved) return true;
    show_file_failure(sql_script_name, *script_->script().save_failure());
    ++failed_saves_;
    return false;
}

bool DUMP::load_script() {
    SQL_SCRIPT& sql = script_->script();
    if (sql.load_from_file(sql_script_name)) return true;
    // A missing file is not reported in a box; callers learn of it from the false result.
    // Comparing with std::errc matches by meaning, so the system's own code for a missing file
    // counts too.
    if (sql.load_failure()->code() != std::errc::no_such_file_or_directory)
        show_file_failure(sql_script_name, *sql.load_failure());
    return false;
}

// Replaces the whole name with the chosen path, not just its folder; no value, from a cancelled
// dialog, keeps the old one.
void DUMP::set_folder(const std::optional<std::string>& new_folder, std::string& filename) {
    if (new_folder) filename = *new_folder;
}

void DUMP::show_changes() { update(this, true); }

// Descriptions pair with sql_file_masks by position, so both lists need the same length and order.
// Being static, they outlive the references returned.
const std::vector<std::string>& DUMP::sql_file_descriptions() {
    static const std::vector<std::string> descriptions = names_list({"SQL Query Files (*.sql)", "All files (*.*)"});
    return descriptions;
}

const std::vector<std::string>& DUMP::sql_file_masks() {
    static const std::vector<std::string> masks = names_list({"*.sql", "*.*"});
    return masks;
}

// Pairs with rpt_file_masks in the same way.
const std::vector<std::string>& DUMP::rpt_file_descriptions() {
    static const std::vector<std::string> descriptions = names_list({"SQL Report Files (*.rpt)", "All files (*.*)"});
    return descriptions;
}

const std::vector<std::string>& DUMP::rpt_file_masks() {
    static const std::vector<std::string> masks = names_list({"*.rpt", "*.*"});
    return masks;
}
