/*
 * Does the whole run in the SCRIPT constructor: it reads the options, connects, hands each script
 * file to one SQL_SCRIPT_IO and disconnects. Failed statements and unreadable files end up in
 * failed_, while a connection failure leaves as an exception.
 */
#include "script.h"

#include "odbc/database.h"
#include "key_wait.h"
#include "options_server.h"
#include "sql_script_io.h"

#include <iostream>
#include <string>

namespace {

// The connection string without its "PWD=" entry, so the password is never shown.
std::string without_password(const std::string& connection) {
    std::string shown;
    std::size_t start = 0;
    while (start < connection.size()) {
        std::size_t end = connection.find(';', start);
        // The end lies past the semicolon, so a kept entry brings its own separator:
        // "DSN=t;UID=me;PWD=x;" becomes "DSN=t;UID=me;".
        end = end == std::string::npos ? connection.size() : end + 1;
        const std::string entry = connection.substr(start, end - start);
        if (!entry.starts_with("PWD=")) shown += entry;
        start = end;
    }
    return shown;
}

}  // namespace

SCRIPT::SCRIPT(int argc, const char* const* argv) {
    const OPTIONS_SERVER options(argc, argv);
    // Returning here leaves failed_ false, so showing the usage does not count as a failure.
    if (options.has_error || options.help_key || !options.dsn_key) {
        print_help();
        return;
    }
    const bool echo = options.echo_key;
    // Flushed so that the line is visible while the connection is being made, or if it throws.
    if (echo) std::cout << "Connecting to ODBC ...\n" << std::flush;
    DATABASE database;
    database.connect(*options.dsn_key, options.uid_key.value_or(""), options.pwd_key.value_or(""));
    if (!database.is_connected()) return;
    if (echo) std::cout << "Connected to " << without_password(database.connect_string()) << '\n';
    SQL_SCRIPT_IO script(database, options.separator_key, echo);
    // The vector from value_or is a temporary that the loop keeps alive; without scripts it is
    // empty and nothing runs.
    for (const std::string& name : options.script_key.value_or(std::vector<std::string>{})) script.run_file(name);
    // One read after the loop is enough, because the script object keeps its flag from file to
    // file.
    failed_ = script.failed();
    database.disconnect();
    if (echo) {
        std::cout << "\nDisconnected.\nPress any key to exit ...\n" << std::flush;
        wait_for_key();
    }
}

void SCRIPT::print_help() {
    std::cout << "Usage: sqlbatch [Options]\n"
                 "\n"
                 "[Options]\n"
                 "-DSN:[Name] Data Source name\n"
                 "-UID:[Name] User name\n"
                 "-PWD:[Name] User password\n"
                 "-Script:[ScriptName],...,[ScriptName] Names of SQL scripts\n"
                 "-Sep:[Separator] SQL script separator, default ';'\n"
                 "-Echo Outputs results to standart output\n"
                 "-Help Help\n";
}
