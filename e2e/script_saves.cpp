/*
 * Fills a script with numbered inserts, then saves it to the file.
 */
#include "script_saves.h"

#include "odbc/database.h"
#include "sql/sql_script.h"

bool save_script(const std::string& file, bool overwrite) {
    DATABASE database;
    SQL_SCRIPT script(database, ';');
    // The values run from 0 to 49, so no two statements are alike.
    for (int n = 0; n < 50; ++n) script.add("insert into t values (" + std::to_string(n) + ");");
    return script.save_to_file(file, overwrite);
}
