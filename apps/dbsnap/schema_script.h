#pragma once

#include <memory>
#include <vector>

class DB_TABLE;
class SQL_SCRIPT;

// Which statements a schema script holds, for which tables and which kind of target database
// (1 MS Access, 2 MS SQL Server, 3 Informix, 4 Oracle, 5 DB/2).
struct SchemaChoices {
    // Zero-based positions in the table list; positions beyond it are skipped.
    std::vector<int> select_tables;
    int sel_types = 1;
    bool drop_index = false;
    bool drop_table = false;
    bool create_table = false;
    bool create_index = false;
};

// Writes the statements that drop and create the chosen tables and their indexes into a script,
// one statement per line ending with ";", table after table.
class SchemaScript {
public:
    SchemaScript(SQL_SCRIPT& script, std::vector<std::shared_ptr<DB_TABLE>> table_list)
        : script_(script), table_list_(std::move(table_list)) {}

    SchemaChoices& choices() { return choices_; }
    const std::vector<std::shared_ptr<DB_TABLE>>& table_list() const { return table_list_; }

    // Empties the script first.
    void create_all_scripts();
    // Failure 12 naming `create_script` for a table whose own, column or index name holds ";",
    // which would split the statement when the script runs.
    void create_script(DB_TABLE& table);

private:
    SQL_SCRIPT& script_;
    std::vector<std::shared_ptr<DB_TABLE>> table_list_;
    SchemaChoices choices_;
};
