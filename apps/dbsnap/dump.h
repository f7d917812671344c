#pragma once

#include "db_util.h"
#include "script_host.h"

#include <formhost/displayable.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class DATABASE;

// The explorer: the host object of all six forms. Form 1 lists the tables of the connection
// and, for the selected one, its fields and indexes; form 4 writes schema scripts; form 5 runs
// an SQL script and form 6 shows and saves its report. A failure the library raises in an
// action the forms run is shown with its reason and leaves the action there.
class DUMP : public DB_UTIL, public DISPLAYABLE {
public:
    explicit DUMP(PROJECT_OUTPUT& po);
    ~DUMP() override;

    // Shows the main form until the user leaves it.
    void make();

    void open();
    void close();
    bool valid_database() const;
    bool valid_sel_index() const;
    bool valid_script_name() const { return !sql_script_name.empty(); }

    // The main list's click: the selected table's indexes and fields.
    void show_selected_table();
    void indexes_conv(std::int32_t index);
    void drop_index_tb();
    void make_table_names();

    // Form 4.
    void write_schema_script();
    void create_all_scripts();
    void create_script(TableRow& table);

    // Form 5, from its creation to its end, and form 6.
    void clear_script_form();
    void open_sql_script();
    void execute_sql_script();
    void leave_script_form();
    void save_report();

    // How many saves of a schema script or a report failed, each told in a box.
    int failed_saves() const { return failed_saves_; }

    // Puts the chosen name in place of the name; nothing chosen keeps it.
    static void set_folder(const std::optional<std::string>& new_folder, std::string& filename);

    // The kinds of target database, numbered from 1 as sel_types counts them.
    corerun::Array<std::string>* database_types() { return &database_types_; }
    static const std::vector<std::string>& sql_file_descriptions();
    static const std::vector<std::string>& sql_file_masks();
    static const std::vector<std::string>& rpt_file_descriptions();
    static const std::vector<std::string>& rpt_file_masks();

    // What the forms read and write.
    DATABASE* db() const { return db_ ? &db_->object() : nullptr; }
    DatabaseHost* db_host() const { return db_.get(); }
    ScriptHost* script() const { return script_.get(); }
    std::string sql_script_name;
    corerun::Array<std::string>* table_names() const { return table_names_.get(); }
    std::int32_t sel_index = 0;
    corerun::Array<IndexRow*>* index_tb() const { return index_tb_ ? &index_tb_->array() : nullptr; }
    corerun::Array<std::int32_t>* select_tables() const { return select_tables_.get(); }
    std::int32_t sel_types = 1;
    bool drop_index = false;
    bool drop_table = false;
    bool create_table = false;
    bool create_index = false;

private:
    // The new connection's lists and script, when the person chose a data source.
    void connect_new_database();
    void close_connection();
    // The forms show the new lists and the script now.
    void show_changes();
    // Tells a failed save of the script in a box; answers whether the save succeeded.
    bool tell_failed_save(bool saved);
    // Reads the script file into the script; a file that exists and cannot be read is told in a
    // box, a missing one loads nothing without a word. Answers whether it was read.
    bool load_script();

    std::shared_ptr<DatabaseHost> db_;
    std::unique_ptr<ScriptHost> script_;
    std::unique_ptr<corerun::Array<std::string>> table_names_;
    std::unique_ptr<IndexList> index_tb_;
    std::unique_ptr<corerun::Array<std::int32_t>> select_tables_;
    corerun::Array<std::string> database_types_;
    int failed_saves_ = 0;
};
